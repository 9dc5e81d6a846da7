package platform.util.powersetting;

/** Lets tests set the free storage. */
final class StorageControl {
    static void setFree(int mebibytes) {
        PowerSetting.freeBytes = () -> (long) mebibytes << 20;
    }
}
