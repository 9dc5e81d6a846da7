/*
 * Plays log-ins through a web page whose visits and answers the Java side simulates. The fixture
 * opens the layer with itself as the delegate and keeps each result as one line of text. A result
 * should come once per log-in, after which the layer is gone.
 */
#include "Engine/Files/Base64.h"
#include "Tests/Platform/JavaTest.h"
#include "WzSDK/KIVLoginLayer/KIVLoginLayer.h"
#include "WzSDK/WebView/WZWebviewNode.h"

using engine::make;
using testing::ElementsAre;

namespace {

constexpr const char* kFinalPage = "https://h.invalid/zared_adera/?token=secret";

class WebLogin : public JavaTest, public KIVLoginLayerDelg {
protected:
    void open() { layer = show(make<KIVLoginLayer>(KIVLoginLayer::pageAddress(), this)); }

    void loginResult(const std::string& result, const std::string& member, const std::string& provider,
                     const std::string& openID) override {
        results.push_back(result + "|" + member + "|" + provider + "|" + openID);
    }

    // Does not keep the layer alive, so it turns empty when the layer is gone and tests can ask
    // for that.
    engine::WeakRef<KIVLoginLayer> layer;
    std::vector<std::string> results;
};

TEST_F(WebLogin, OnTheDesktopThePageClosesAndTheLogInIsCancelled) {
    open();
    step(3);
    EXPECT_THAT(results, ElementsAre("CancelLogin|0||"));
    EXPECT_FALSE(layer);
    EXPECT_TRUE(logged("Web view at 0, 0 of 640 x 960, flag 1"));
    EXPECT_TRUE(logged("Web view removed"));
}

TEST_F(WebLogin, BlocksTouchesUntilTheFinalAnswerAndLogsNoSecret) {
    struct Below : engine::Layer {
        // Counts the touch and claims it, as the result is true from the first one on.
        bool onTouchBegan(const engine::Touch&) override { return ++touches > 0; }
        int touches = 0;
    };
    auto* below = show(make<Below>());
    // Even with this priority the layer below must get nothing while the log-in is open.
    below->setTouchPriority(-1000);
    below->setTouchEnabled(true);

    java.keepPagesOpen();
    open();
    java.visitPage("https://h.invalid/news", "secret");
    tap({100, 100});
    EXPECT_TRUE(layer);
    EXPECT_EQ(below->touches, 0);

    java.answerWebLogin("AccountVerifyOK", kHardText, "secret-id");
    java.closePage();  // too late
    tap({100, 100});
    // One result only: the closing that follows the answer adds no cancellation.
    EXPECT_THAT(results, ElementsAre("AccountVerifyOK|" + kHardText + "|Google|secret-id"));
    EXPECT_EQ(below->touches, 1);
    EXPECT_FALSE(logged("secret"));
    // These 9 bytes encode to 12 characters without padding, so they would begin any encoded
    // answer that starts this way.
    EXPECT_FALSE(logged(engine::base64::encode(R"({"KivUID")")));
}

TEST_F(WebLogin, AnswersOfEveryShapeEndTheLogIn) {
    expectError("not Base64");
    const std::string verified = engine::base64::encode(R"({"response": "AccountVerifyOK", "KivUID": 12})");
    // An empty JSON object counts as an answer with empty fields, while a body that is not Base64,
    // or not JSON once decoded, gives KeyVerifyErr.
    const struct {
        std::string query, body, result;
    } cases[] = {
        {"?OpenID=x&LoginID=2", verified, "AccountVerifyOK|12|Facebook|x"},
        {"?OpenID=x&LoginID=5", verified, "AccountVerifyOK|12||x"},
        {"?LoginID=4&OpenID=x", verified, "AccountVerifyOK|12||"},
        {"", engine::base64::encode("{}"), "|||"},
        {"?OpenID=x", "<html>", "KeyVerifyErr|||"},
        {"?OpenID=x", engine::base64::encode("AccountVerifyOK"), "KeyVerifyErr|||"},
    };
    java.keepPagesOpen();
    for (const auto& [query, body, result] : cases) {
        results.clear();
        open();
        java.visitPage("https://h.invalid/" + query);
        java.visitPage(kFinalPage, body);
        step();
        EXPECT_THAT(results, ElementsAre(result));
        EXPECT_FALSE(layer);
    }
}

TEST_F(WebLogin, AWebViewLiesOverItsNodeInWindowPixels) {
    engine::Director::shared().setFrameSize({1000, 480});  // half size, with bars of 340 at the sides
    auto* parent = show(make<engine::Node>());
    parent->setPosition(20, 60);
    // The node's centre is at 220, 360 and its size 101 x 200. Its left edge is 169.5, so 340 +
    // 84.75 gives 424; its top is 460, which is 500 below the upper edge of 960 and gives 250.
    // Halves are cut off, so the width is 50.
    parent->addChild(make<WZWebviewNode>("https://h.invalid/", 200, 300, 101, 200, 7));
    EXPECT_THAT(linesOf("Web view"),
                ElementsAre("Web view scaled by 0.5, 0.5", "Web view at 424, 250 of 50 x 100, flag 7",
                            "Web view opens https://h.invalid/"));
}

}  // namespace
