package platform.util;

import java.util.function.BooleanSupplier;

/** Lets tests set the browser and the network. */
final class NetworkControl {
    private static final BooleanSupplier FIRST_TEST = NetworkUtil.networkTest;
    private static final int FIRST_TIME_LIMIT = NetworkUtil.timeLimitMillis;

    static void setOpener(String program) {
        Browser.opener = program;
    }

    static void setConnected(boolean connected) {
        NetworkUtil.networkTest = () -> connected;
    }

    static void setTimeLimit(int millis) {
        NetworkUtil.timeLimitMillis = millis;
    }

    /** The machine's own network and time limit again. Every test sets its own browser. */
    static void reset() {
        NetworkUtil.networkTest = FIRST_TEST;
        NetworkUtil.timeLimitMillis = FIRST_TIME_LIMIT;
    }
}
