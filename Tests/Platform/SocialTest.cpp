/*
 * Checks what the social layer reports to its listener and what it writes to the log. Posts,
 * invitations and log-ins start on the native side or are simulated on the Java side. Outcomes of
 * native calls wait for a step, so expectations can be set between the call and the frame that
 * delivers it.
 */
#include "Platform/JNI/JNIMethod.h"
#include "Platform/JavaClasses.h"
#include "Platform/Social/CrossFacebook.h"
#include "Tests/Platform/JavaTest.h"

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kFailed = -1;

struct Listener : FBDelegate {
    MOCK_METHOD(void, loginSuccess, (), (override));
    MOCK_METHOD(void, loginError, (const std::string&), (override));
    MOCK_METHOD(void, logout, (), (override));
    MOCK_METHOD(void, InviteFriend, (int, const std::vector<std::string>&), (override));
    MOCK_METHOD(void, PostMyWall, (int), (override));
};

class Social : public JavaTest {
protected:
    Social() { CrossFacebook::setDelegate(listener.get()); }

    // A strict mock fails on a call that nobody expects, so reports that come too early or too
    // often show up without further checks.
    std::unique_ptr<Listener> listener = std::make_unique<testing::StrictMock<Listener>>();
};

TEST_F(Social, NothingIsReportedAsASuccess) {
    CrossFacebook::PostMyWall(kHardText, "link", "caption", "description", "picture");
    CrossFacebook::PostSelfWall("", "", "");
    CrossFacebook::PostFriendWall("", "", "");
    CrossFacebook::testOpenGraph();
    CrossFacebook::InviteFriend("title", "message");
    CrossFacebook::login();
    CrossFacebook::logout();
    EXPECT_TRUE(logged(kHardText + " | link | caption | description | picture"));
    EXPECT_TRUE(logged("title | message"));

    // Set only after the calls above, so a report made inside one of them would fail. The four are
    // the three wall posts and testOpenGraph.
    EXPECT_CALL(*listener, PostMyWall(kFailed)).Times(4);
    EXPECT_CALL(*listener, InviteFriend(kFailed, IsEmpty()));
    EXPECT_CALL(*listener, loginError(_));
    EXPECT_CALL(*listener, logout());
    step();

    EXPECT_EQ(CrossFacebook::getState() + CrossFacebook::getFriendCount(), 0);
    EXPECT_EQ(CrossFacebook::getUserUID() + CrossFacebook::getUserName() +
                  CrossFacebook::getFriendNameByIndex(0) + CrossFacebook::getFriendUIDByIndex(0),
              "");
}

TEST_F(Social, ResultsReachTheListenerForAsLongAsItLives) {
    std::vector<std::string> ids{kHardText};
    for (int id = 0; id < 100; ++id)  // more than the local references that an entry point is granted
        ids.push_back(std::to_string(id));
    EXPECT_CALL(*listener, InviteFriend(0, ids));
    EXPECT_CALL(*listener, loginSuccess());
    java.reportInvitation(ids);
    java.reportSocialLogin();

    // The outcome of this post is still on its way when the listener is destroyed, and must then
    // go nowhere.
    CrossFacebook::PostMyWall("", "", "", "", "");
    // Destroying the mock also verifies it: the invitation and the log-in must have arrived by
    // now, without a step.
    listener.reset();
    step();
    java.reportInvitation(ids);
}

TEST_F(Social, ACustomStoryLeavesOutItsEmptyTexts) {
    CrossFBOpenGraphObject object;
    object.setType("kart");
    // The second value for "b" is ignored, and the data comes out in order of its keys, so "a"
    // precedes "b" though it was set later.
    object.setData("b", "first");
    object.setData("b", "second");
    object.setData("a", "1");
    CrossFacebook::publishCustomStories("win", "race", object);

    // The five characters return in the log as "photo=5 bytes", which shows that the file was read
    // and not just named.
    const std::string photo = writable().write("photo.png", "12345");
    object.setID("7");
    object.setTitle("T");
    object.setURL("U");
    object.setDescription("D");
    object.setImagePath(photo);
    CrossFacebook::publishCustomStories("win", "race", object);

    // The first post has no id, title, address, description or image, and their names are missing
    // from its line altogether.
    const std::string start = "Wall post (not sent): action=win;name=race;type=kart;";
    EXPECT_THAT(linesOf("Wall post"), ElementsAre(start + "photo=0 bytes;a=1;b=first;",
                                                  start + "id=7;title=T;url=U;description=D;image=" + photo +
                                                      ";photo=5 bytes;a=1;b=first;"));
    EXPECT_CALL(*listener, PostMyWall(kFailed)).Times(2);
    step();

    // The one setter that no native operation uses.
    JNILib::callWithTexts(javaClass::kSocial, "setCustomStoriesObjectType", kHardText);
    JNILib::callWithTexts(javaClass::kSocial, "publishCustomStories");
    EXPECT_TRUE(logged("type=" + kHardText));
}

}  // namespace
