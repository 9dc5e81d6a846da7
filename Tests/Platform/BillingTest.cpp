/*
 * Buys through the shared store with the real Java side running and checks what comes back. The
 * fixture installs one callback that copies each outcome into a list; a test starts a purchase,
 * steps frames and then reads that list, the log or the message boxes.
 */
#include "Platform/Billing/AndroidBilling.h"
#include "Tests/Platform/JavaTest.h"

namespace {

class Billing : public JavaTest {
protected:
    struct Result {
        int code;
        std::string product, transaction;
    };

    Billing() {
        store.setCallback([this](int code, const auto& product, const auto& transaction, const auto&) {
            results.push_back({code, product, transaction});
        });
    }

    CrossBilling& store = *CrossBilling::shared();
    std::vector<Result> results;
};

// The key, once given, stays for the rest of the process.
TEST_F(Billing, WithoutAKeyTheProductIsRegisteredButNotBought) {
    inFreshProcess([this] {
        store.purchaseByProductID("pack1", 3);
        step(2);
        EXPECT_THAT(linesOf("Store"), testing::ElementsAre("Store: offers pack1 of type 3"));
        ASSERT_EQ(messageBoxes().size(), 1U);
        EXPECT_EQ(messageBoxes()[0].title, "開發者提醒");
        EXPECT_TRUE(results.empty());
    });
}

TEST_F(Billing, EachOutcomeArrivesInALaterFrameWithAFreshTransaction) {
    store.startEnvironment();
    store.setIsTestMode(true);
    store.setPublicKey("the-key");
    // The completed purchase comes twice so that the first two transactions can be compared with
    // each other further down.
    for (const int code : {CrossBilling::kCompleted, CrossBilling::kCompleted, CrossBilling::kFailed,
                           CrossBilling::kRestored}) {
        const std::size_t before = results.size();
        java.setStoreOutcome(code);
        store.purchaseByProductID(kHardText, 0);
        // Nothing may arrive inside the purchase call itself; the outcome needs the frame that
        // follows.
        EXPECT_EQ(results.size(), before);
        step();
        ASSERT_EQ(results.size(), before + 1);
        EXPECT_EQ(results.back().code, code);
        EXPECT_EQ(results.back().product, kHardText);
        EXPECT_EQ(results.back().transaction.empty(), code == CrossBilling::kFailed);
    }
    EXPECT_NE(results[0].transaction, results[1].transaction);
    EXPECT_FALSE(logged("the-key"));

    // An outcome that finds no callback must pass quietly, and the store must still close
    // afterwards.
    store.setCallback(nullptr);
    store.purchaseByProductID("unheard", 0);
    step();
    AndroidBilling::shared()->destroy();
    EXPECT_TRUE(logged("Store: closed"));
}

}  // namespace
