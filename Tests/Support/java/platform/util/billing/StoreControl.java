package platform.util.billing;

/** Lets tests choose how purchases end. */
final class StoreControl {
    private static final JNIGetBilling.Outcome FIRST_OUTCOME = JNIGetBilling.outcome;

    /** The outcomes stand in the order of the native result codes. */
    static void setOutcome(int code) {
        JNIGetBilling.outcome = JNIGetBilling.Outcome.values()[code];
    }

    static void reset() {
        JNIGetBilling.outcome = FIRST_OUTCOME;
    }
}
