package com.hasoffers;

import com.wexmoor.engine.Log;

/** Conversion tracking. The desktop only logs the call, and sends nothing anywhere. */
public final class HasoffersAndroid {
    public void connect(String advertiserId, String key) {
        Log.info("Conversion tracking (off): connect");
    }
}
