package platform.util.facebook;

/** Lets tests report what a real social network would. */
final class SocialControl {
    static void reportLogin() {
        JNIFBDelegate.doCPluseLoginSuccess();
    }

    static void reportInvitation(String idLines) {
        JNIFBDelegate.doCPluseInviteFriend(0, idLines.lines().toArray(String[]::new));
    }
}
