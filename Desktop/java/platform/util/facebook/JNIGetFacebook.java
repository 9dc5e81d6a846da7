package platform.util.facebook;

import com.wexmoor.engine.Log;
import com.wexmoor.engine.MainThread;

/**
 * The social network as the desktop has it: nobody is logged in, and log-ins, posts and invitations report
 * their failure in the next frame.
 */
public final class JNIGetFacebook {
    private static final int LOGGED_OUT = 0;

    /** The custom story that is being put together, as it will be logged. */
    private static final StringBuilder story = new StringBuilder();

    private JNIGetFacebook() {}

    public static void login() {
        MainThread.post(() -> JNIFBDelegate.doCPluseLoginError("There is no social network here"));
    }

    public static void logout() {
        MainThread.post(JNIFBDelegate::doCPluseLogout);
    }

    public static int getState() {
        return LOGGED_OUT;
    }

    public static String getUserUID() {
        return "";
    }

    public static String getUserName() {
        return "";
    }

    public static int getFriendCount() {
        return 0;
    }

    public static String getFriendNameByIndex(int index) {
        return "";
    }

    public static String getFriendUIDByIndex(int index) {
        return "";
    }

    public static void InviteFriend(String title, String message) {
        Log.info("Invitation (not sent): " + title + " | " + message);
        MainThread.post(() -> JNIFBDelegate.doCPluseInviteFriend(JNIFBDelegate.FAILED, new String[0]));
    }

    public static void PostMyWall(
            String title, String link, String caption, String description, String picture) {
        failToPost(String.join(" | ", title, link, caption, description, picture));
    }

    public static void publishMsgOnSelfWall() {
        failToPost("a message");
    }

    public static void testOpenGraph() {
        failToPost("a test story");
    }

    public static void clearCustomStoriesObject() {
        story.setLength(0);
    }

    public static void initCustomStoriesObjectWithType(String type) {
        setCustomStoriesObjectType(type);
    }

    public static void setCustomStoriesObjectActionTypeCode(String text) {
        setCustomStoriesObjectData("action", text);
    }

    public static void setCustomStoriesObjectName(String text) {
        setCustomStoriesObjectData("name", text);
    }

    public static void setCustomStoriesObjectType(String text) {
        setCustomStoriesObjectData("type", text);
    }

    public static void setCustomStoriesObjectID(String text) {
        setCustomStoriesObjectData("id", text);
    }

    public static void setCustomStoriesObjectTitle(String text) {
        setCustomStoriesObjectData("title", text);
    }

    public static void setCustomStoriesObjectUrl(String text) {
        setCustomStoriesObjectData("url", text);
    }

    public static void setCustomStoriesObjectDescription(String text) {
        setCustomStoriesObjectData("description", text);
    }

    public static void setCustomStoriesObjectImagePath(String text) {
        setCustomStoriesObjectData("image", text);
    }

    public static void setCustomStoriesPhotoData(byte[] photo) {
        setCustomStoriesObjectData("photo", photo.length + " bytes");
    }

    public static void setCustomStoriesObjectData(String key, String value) {
        story.append(key).append('=').append(value).append(';');
    }

    public static void publishCustomStories() {
        failToPost(story.toString());
    }

    private static void failToPost(String post) {
        Log.info("Wall post (not sent): " + post);
        MainThread.post(() -> JNIFBDelegate.doCPlusePostMyWall(JNIFBDelegate.FAILED));
    }
}
