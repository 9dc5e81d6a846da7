package platform.util;

import com.wexmoor.engine.Log;
import java.io.File;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.charset.StandardCharsets;
import java.util.Locale;

/** Opens web addresses in the user's browser. */
public final class Browser {
    /** The program that is given the address as its one argument; no shell sees it. Tests replace it. */
    static volatile String opener = "xdg-open";

    private Browser() {}

    /** Refuses anything but http and https. Runs {@code whenDone} in any case, on any thread. */
    public static void open(String address, Runnable whenDone) {
        if (!isWebAddress(address)) {
            Log.warning("The browser opens only http and https addresses");
            whenDone.run();
            return;
        }
        try {
            new ProcessBuilder(opener, escape(address))
                    .redirectInput(new File("/dev/null"))
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start()
                    .onExit()
                    .thenRun(whenDone);
        } catch (IOException error) {
            Log.warning("Cannot open the browser: " + error.getMessage());
            whenDone.run();
        }
    }

    static boolean isWebAddress(String address) {
        String lowerCase = address.toLowerCase(Locale.ROOT);
        return lowerCase.startsWith("http://") || lowerCase.startsWith("https://");
    }

    /** Percent-encodes all but visible ASCII, which reaches the program whatever the locale. */
    private static String escape(String address) {
        StringBuilder escaped = new StringBuilder();
        for (byte unit : address.getBytes(StandardCharsets.UTF_8)) {
            if (unit > ' ' && unit <= '~') {
                escaped.append((char) unit);
            } else {
                escaped.append(String.format("%%%02X", unit));
            }
        }
        return escaped.toString();
    }
}
