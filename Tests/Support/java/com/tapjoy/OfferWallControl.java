package com.tapjoy;

/** Lets tests report what a real offer wall would. */
final class OfferWallControl {
    static void reportConnected() {
        new TapjoyAndroid().onConnectSuccess();
    }
}
