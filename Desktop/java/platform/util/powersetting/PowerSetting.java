package platform.util.powersetting;

import com.wexmoor.engine.EngineActivity;
import com.wexmoor.engine.Log;
import java.util.function.LongSupplier;

/** The screen's sleep, which the desktop leaves to the user, and the free storage. */
public final class PowerSetting {
    private static final int BYTES_IN_MEBIBYTE = 1 << 20;

    /** Tests replace it. */
    static LongSupplier freeBytes = () -> EngineActivity.getContext().getFilesDir().getUsableSpace();

    private PowerSetting() {}

    public static void setAvoidSleep(boolean avoid) {
        Log.info("Avoid sleep: " + avoid);
    }

    /** Whole MiB, capped so that the game can add to it without overflow. */
    public static int getDeviceAvailableSize() {
        return (int) Math.min(freeBytes.getAsLong() / BYTES_IN_MEBIBYTE, Integer.MAX_VALUE / 2);
    }
}
