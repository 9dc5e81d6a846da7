package it.partytrack.sdk;

import android.content.Context;
import com.wexmoor.engine.Log;

/** Install tracking. The desktop only logs the calls, and sends nothing anywhere. */
public final class Track {
    private Track() {}

    public static void start(Context context, int applicationId, String key) {
        Log.info("Install tracking (off): start");
    }

    public static void event(int id) {
        Log.info("Install tracking (off): event " + id);
    }

    public static void payment(String item, float price, String currency, int count) {
        Log.info("Install tracking (off): " + count + " x " + item + " for " + price + " " + currency);
    }
}
