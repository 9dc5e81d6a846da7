package com.tapjoy;

import com.wexmoor.engine.Log;
import com.wexmoor.engine.MainThread;

/** The offer wall. The desktop sends nothing anywhere, and so reports that it could not connect. */
public final class TapjoyAndroid {
    public void connect(String applicationId, String secretKey) {
        Log.info("Offer wall (off): connect");
        MainThread.post(this::onConnectFail);
    }

    native void onConnectSuccess();

    native void onConnectFail();
}
