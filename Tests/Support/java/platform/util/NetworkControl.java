package platform.util;

/** Lets tests set the browser and the network. */
final class NetworkControl {
    static void setOpener(String program) {
        Browser.opener = program;
    }

    static void setConnected(boolean connected) {
        NetworkUtil.networkTest = () -> connected;
    }

    static void setTimeLimit(int millis) {
        NetworkUtil.timeLimitMillis = millis;
    }
}
