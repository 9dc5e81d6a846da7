package platform.util.facebook;

/** The social network's results. Call these on the main thread. */
final class JNIFBDelegate {
    /** The result number of a post or an invitation that did not happen. */
    static final int FAILED = -1;

    private JNIFBDelegate() {}

    static native void doCPluseLoginSuccess();

    static native void doCPluseLoginError(String message);

    static native void doCPluseLogout();

    static native void doCPlusePostMyWall(int result);

    static native void doCPluseInviteFriend(int result, String[] ids);
}
