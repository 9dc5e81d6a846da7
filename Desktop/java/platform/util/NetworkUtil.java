package platform.util;

import com.wexmoor.engine.Log;
import java.io.IOException;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.net.URL;
import java.util.Collections;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.concurrent.TimeUnit;
import java.util.function.BooleanSupplier;

/** The network test and the downloads of pictures. */
public final class NetworkUtil {
    private static final int LARGEST_PICTURE_BYTES = 2 << 20;

    // Tests replace these two.
    static volatile int timeLimitMillis = 20_000;
    static volatile BooleanSupplier networkTest = NetworkUtil::hasInterfaceUp;

    private static boolean reporting;

    private NetworkUtil() {}

    public static boolean isConnectNet() {
        return networkTest.getAsBoolean();
    }

    public static void openURL(String address) {
        Browser.open(address, () -> Log.info("The browser is done"));
    }

    /** Blocks. Null when the download fails. */
    public static byte[] loadImageByURL(String address) {
        return startDownload(address).join();
    }

    /** Always reports within the time limit, and with no bytes when the download has failed. */
    public static void sendMultThreadLoadImageByURL(String address) {
        startDownload(address).thenAccept(bytes -> report(address, bytes != null ? bytes : new byte[0]));
    }

    public static synchronized void setReporting(boolean on) {
        reporting = on;
    }

    private static synchronized void report(String address, byte[] bytes) {
        if (!reporting) return;
        if (bytes.length == 0) Log.warning("Cannot download " + address);
        doCPluseMultiLoadFinish(address, bytes);
    }

    /** Loopback counts, since the servers may well run on this machine. */
    private static boolean hasInterfaceUp() {
        try {
            for (NetworkInterface candidate : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (candidate.isUp()) return true;
            }
        } catch (SocketException error) {
            Log.warning("Cannot list the network interfaces: " + error.getMessage());
        }
        return false;
    }

    /** Each download has a thread of its own, so that a slow one holds up no other. */
    private static CompletableFuture<byte[]> startDownload(String address) {
        int limit = timeLimitMillis;
        Executor ownThread = task -> {
            Thread thread = new Thread(task, "download");
            thread.setDaemon(true);
            thread.start();
        };
        return CompletableFuture.supplyAsync(() -> download(address, limit), ownThread)
                .exceptionally(error -> null)
                .completeOnTimeout(null, limit, TimeUnit.MILLISECONDS);
    }

    private static byte[] download(String address, int limitMillis) {
        if (!Browser.isWebAddress(address)) return null;
        try {
            HttpURLConnection connection = (HttpURLConnection) new URL(address).openConnection();
            connection.setConnectTimeout(limitMillis);
            connection.setReadTimeout(limitMillis);
            try (InputStream body = connection.getInputStream()) {
                if (connection.getResponseCode() != HttpURLConnection.HTTP_OK) return null;
                byte[] bytes = body.readNBytes(LARGEST_PICTURE_BYTES);
                boolean whole = body.read() < 0 && bytes.length >= connection.getContentLengthLong();
                return whole ? bytes : null;
            } finally {
                connection.disconnect();
            }
        } catch (IOException error) {
            return null;
        }
    }

    static native void doCPluseMultiLoadFinish(String address, byte[] bytes);
}
