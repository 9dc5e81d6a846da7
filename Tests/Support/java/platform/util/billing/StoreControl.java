package platform.util.billing;

/** Lets tests choose how purchases end. */
final class StoreControl {
    /** The outcomes stand in the order of the native result codes. */
    static void setOutcome(int code) {
        JNIGetBilling.outcome = JNIGetBilling.Outcome.values()[code];
    }
}
