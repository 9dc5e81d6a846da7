package com.Inmobi;

import com.wexmoor.engine.Log;

/** Advertising. The desktop only logs the call, and sends nothing anywhere. */
public final class InmobiAndroid {
    private InmobiAndroid() {}

    public static void init(String key) {
        Log.info("Advertising (off): start");
    }
}
