/*
 * Follows friends' pictures from a local HTTP server through the loader, the cache folder and the
 * texture cache to the rows that show them. A test prepares server answers or cached files, adds
 * rows, and steps until a row has a texture. The count of requests then tells whether a picture
 * was downloaded or reused. Failed downloads and players without an id end in one of the built-in
 * portraits.
 */
#include <future>

#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Platform/Social/CrossFacebook.h"
#include "Platform/Social/GetFBPhotoShow.h"
#include "Platform/Social/ThreadLoadFBImage.h"
#include "Tests/Platform/JavaTest.h"
#include "Tests/Support/LoopbackHttpServer.h"

using namespace engine;
using support::LoopbackHttpServer;

namespace {

constexpr Color kTeal{0, 160, 160};

// Gives the PNG bytes as text, the form in which the server sends them and the cache file is read
// back. The image takes 4 bytes per pixel, so 50 x 50 pixels fill 10,000 bytes.
std::string tealPicture() {
    Image image{50, 50, {}};
    for (int pixel = 0; pixel < image.width * image.height; ++pixel)
        image.rgba.insert(image.rgba.end(), {kTeal.r, kTeal.g, kTeal.b, kOpaque});
    const auto png = image.encodePng();
    return {png.begin(), png.end()};
}

// Must match the loader's own naming, as tests plant files here for it to find; id 1 gives
// "_TmpFBImg_/__FB_IMAGE_1.png".
std::string cacheFile(long long id) {
    return "_TmpFBImg_/__FB_IMAGE_" + std::to_string(id) + ".png";
}

struct Row : FBPhotoBaseLoadItem {
    Node* getShowPos() override { return place; }
    long long getFBID() override { return socialID; }
    int getAccountType() override { return socialID > 0 ? 1 : 3; }
    int getUserID() override { return userID; }

    // Null until a sprite with the photo's tag hangs below the row's node, which makes it the
    // condition to wait for.
    Texture* shown() const {
        auto* photo = dynamic_cast<Sprite*>(place->getChildByTag(TAG_SHOW_PHOTO));
        return photo != nullptr ? photo->getTexture() : nullptr;
    }

    Node* place = nullptr;
    long long socialID = 0;
    int userID = 0;
};

Texture* portrait(int number) {
    return TextureCache::shared().load("image/system_" + std::to_string(number) + ".png");
}

/// The loader of the pictures lives as long as the process, with the folder of its first use and the
/// pictures it has loaded, so the tests that load run in a process of their own.
class FriendPictures : public JavaTest {
protected:
    FriendPictures() {
        CrossFacebook::setGraphAddress(server.url("/"));
        // The limit is high so that a silent download does not end by itself; the test of the
        // silent server lowers it to 50.
        java.setDownloadTimeLimit(600'000);
    }
    ~FriendPictures() override {
        // Releases the handlers that wait in neverAnswer while the server still exists, as members
        // are destroyed only after this body.
        testOver.set_value();
        CrossFacebook::setGraphAddress(gamesGraphAddress);  // it serves the whole process
    }

    // The node must be in place before the row is handed over. Rows stand 100 apart at height 480,
    // the first at x = 100.
    Row& addRow(long long socialID, int userID = 0) {
        Row& row = rows.emplace_back();
        row.place = show(make<Node>());
        row.place->setPosition(100 * static_cast<float>(rows.size()), 480);
        row.socialID = socialID;
        row.userID = userID;
        photos.setPhotoToShow(&row);
        return row;
    }

    bool waitFor(const Row& row) {
        return java.waitUntil([&] { return row.shown() != nullptr; });
    }

    // The handler holds its request until the fixture ends. A future can be taken from the promise
    // only once, so a test may call this for one path only.
    void neverAnswer(const std::string& path) {
        server.handle(path, [over = testOver.get_future().share()](const auto&) {
            over.wait();
            return LoopbackHttpServer::Reply{};
        });
    }

    // Read before the constructor's body replaces the address, so the destructor can put it back.
    const std::string gamesGraphAddress = CrossFacebook::graphAddress();
    std::promise<void> testOver;
    LoopbackHttpServer server;
    GetFBPhotoShow photos{scene(), 0};
    // A deque keeps references to its elements valid when more are appended at the end; tests hold
    // on to earlier rows while adding others.
    std::deque<Row> rows;
};

TEST_F(FriendPictures, APictureTravelsFromTheServerToItsRowAndThenComesFromTheCache) {
    inFreshProcess([&] {
        constexpr long long kFriend = 100'004'000'000'007;
        server.handle("/100004000000007/picture", [&](const auto&) {
            return LoopbackHttpServer::Reply{"", 302, server.url("/teal")};
        });
        server.serve("/teal", tealPicture());
        // Both rows ask before the picture is there, yet they share one download.
        Row &first = addRow(kFriend), &second = addRow(kFriend);
        ASSERT_TRUE(waitFor(first) && waitFor(second));

        const auto frame = picture();
        // The first row stands at 100, 480. A point 37 away on both axes is covered and one 43 to
        // the right is not, so the picture is drawn larger than its own 50 pixels, which would
        // reach only 25.
        EXPECT_TRUE(support::looksLike(frame.at(137, 517), kTeal));
        EXPECT_FALSE(support::looksLike(frame.at(143, 480), kTeal));
        EXPECT_EQ(writable().read(cacheFile(kFriend)), tealPicture());

        // No frame passes between adding this row and looking at it, so a known picture must be
        // set at once.
        EXPECT_EQ(addRow(kFriend).shown(), first.shown());
        photos.setPhotoToShow(&first);
        step(5);
        // Asking again for the same row must not stack a second sprite on the first.
        EXPECT_EQ(first.place->getChildren().size(), 1U);
        EXPECT_EQ(photos.findPhotoTextureFromMap(kFriend), first.shown());
        // One request met the redirect and one fetched the picture; the later rows added none.
        EXPECT_EQ(server.requests().size(), 2U);
    });
}

TEST_F(FriendPictures, AFileOfAnEarlierRunSparesTheDownloadUnlessItIsDamaged) {
    inFreshProcess([&] {
        expectError("Cannot decode");
        // The files must exist before the first row asks. The whole one is used as it is, while
        // the damaged one is fetched and overwritten, which makes the single request.
        writable().write(cacheFile(1), tealPicture());
        writable().write(cacheFile(2), "damaged");
        server.serve("/2/picture", tealPicture());
        const Row &whole = addRow(1), &damaged = addRow(2);
        ASSERT_TRUE(waitFor(whole) && waitFor(damaged));

        EXPECT_EQ(whole.shown()->width(), 50);
        EXPECT_EQ(writable().read(cacheFile(2)), tealPicture());
        EXPECT_EQ(server.requests().size(), 1U);
    });
}

TEST_F(FriendPictures, BadDownloadsHoldUpNoOtherAndAreNeitherCachedNorRepeated) {
    inFreshProcess([&] {
        expectError("Cannot decode");
        neverAnswer("/1/picture");
        server.serve("/2/picture", "<html>no picture</html>");
        server.serve("/4/picture", tealPicture());
        // Id 1 is requested here and again by its row, but must be sent only once.
        ThreadLoadFBImage::share()->getImage(1);
        const Row &silent = addRow(1), &garbled = addRow(2, 1), &missing = addRow(3, 2), &good = addRow(4);
        ASSERT_TRUE(waitFor(good) && waitFor(garbled) && waitFor(missing));

        EXPECT_EQ(silent.shown(), nullptr);
        EXPECT_TRUE(ThreadLoadFBImage::share()->isExistWaitLoad(1));
        // User id 1 leads to portrait 2 and user id 2 to portrait 3, so each failed row falls back
        // by its own user id.
        EXPECT_EQ(garbled.shown(), portrait(2));
        EXPECT_EQ(missing.shown(), portrait(3));
        EXPECT_FALSE(writable().contains(cacheFile(2)) || writable().contains(cacheFile(3)));

        ASSERT_TRUE(waitFor(addRow(2)));
        // Ids 1 to 4 were each sent once, although 1 and 2 were asked for twice.
        EXPECT_EQ(timesLogged("Send MultiThreadLoadImage"), 4);
    });
}

TEST_F(FriendPictures, ASilentServerIsGivenUp) {
    inFreshProcess([&] {
        neverAnswer("/1/picture");
        java.setDownloadTimeLimit(50);
        const Row& row = addRow(1);
        ASSERT_TRUE(waitFor(row));
        EXPECT_EQ(row.shown(), portrait(1));
    });
}

TEST_F(FriendPictures, PlayersWithoutAnIdGetAPortraitByTheirUserId) {
    show(make<ColorLayer>(ColorAlpha{255, 250, 240}));
    // For ids from 0 up the number is the remainder by 4 plus 1: 7 gives 3 + 1 = 4. For -5 the
    // remainder in C++ is -1, which would give 0, but portrait 1 is expected.
    for (const auto& [userID, number] : {std::pair{4, 1}, {1, 2}, {6, 3}, {7, 4}, {-5, 1}}) {
        const Row& row = addRow(0, userID);
        step(3);
        EXPECT_EQ(row.shown(), portrait(number)) << userID;
        // Portraits are found under negative keys, apart from the positive ids of friends.
        EXPECT_EQ(photos.findPhotoTextureFromMap(-number), portrait(number));
    }
    savePicture("portraits");
}

TEST_F(FriendPictures, RowsOfAShowThatIsGoneAreLeftAlone) {
    Row row;
    row.place = show(make<Node>());
    // The show is a temporary that ends with this statement, so the row's request outlives it.
    GetFBPhotoShow(scene()).setPhotoToShow(&row);
    stepSeconds(1);
    EXPECT_EQ(row.shown(), nullptr);
}

TEST_F(FriendPictures, TheBlockingGettersSaveOnlyWhenAsked) {
    server.serve("/5/picture", tealPicture());
    const auto fetch = [&](const std::string& id, bool save) {
        return CrossFacebook::GetUserPicture(id, writable().path("faces"), "p", ".png", save);
    };
    EXPECT_EQ(fetch("6", true), nullptr);
    // Put into the address unchecked, this id could resolve to the picture served for 5, so it
    // must yield nothing.
    EXPECT_EQ(fetch("/../5", true), nullptr);
    EXPECT_NE(fetch("5", false), nullptr);
    EXPECT_FALSE(writable().contains("faces/p5.png"));
    EXPECT_NE(fetch("5", true), nullptr);
    EXPECT_NE(TextureCache::shared().find("5"), nullptr);
    EXPECT_NE(fetch("5", true), nullptr);
    // Five calls made three requests, so two were answered without the server.
    EXPECT_EQ(server.requests().size(), 3U);
}

}  // namespace
