package platform.util.billing;

import com.wexmoor.engine.Log;
import com.wexmoor.engine.MainThread;
import java.util.HashSet;
import java.util.Set;
import java.util.UUID;

/** The desktop's store, in which every registered product is free. Results arrive in the next frame. */
public final class JNIGetBilling {
    enum Outcome { COMPLETED, FAILED, RESTORED }

    /** How the purchase of a registered product ends. Tests change it. */
    static Outcome outcome = Outcome.COMPLETED;

    private static final Set<String> products = new HashSet<>();

    private JNIGetBilling() {}

    public static void setPublicKey(String key) {
        Log.info("Store: has its public key");
    }

    public static void startEnvironment() {
        Log.info("Store: started");
    }

    public static void setIsTestMode(boolean testMode) {
        Log.info("Store: test mode " + testMode);
    }

    public static void addProductItem(String product, int type) {
        products.add(product);
        Log.info("Store: offers " + product + " of type " + type);
    }

    public static void purchase(String product) {
        Outcome result = products.contains(product) ? outcome : Outcome.FAILED;
        String transaction = UUID.randomUUID().toString();
        Log.info("Store: purchase of " + product + " " + result);
        MainThread.post(() -> {
            switch (result) {
                case COMPLETED -> doCPluseCompleteTrans(product, transaction);
                case FAILED -> doCPluseFailedTrans(product, "");
                case RESTORED -> doCPluseRestoreTrans(product, transaction);
            }
        });
    }

    public static void destory() {
        products.clear();
        Log.info("Store: closed");
    }

    private static native void doCPluseCompleteTrans(String product, String transaction);

    private static native void doCPluseFailedTrans(String product, String transaction);

    private static native void doCPluseRestoreTrans(String product, String transaction);
}
