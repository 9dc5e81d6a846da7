package platform.util.powersetting;

import java.util.function.LongSupplier;

/** Lets tests set the free storage. */
final class StorageControl {
    private static final LongSupplier FIRST_FREE_BYTES = PowerSetting.freeBytes;

    static void setFree(int mebibytes) {
        PowerSetting.freeBytes = () -> (long) mebibytes << 20;
    }

    static void reset() {
        PowerSetting.freeBytes = FIRST_FREE_BYTES;
    }
}
