package com.wexmoor.engine;

import android.content.Context;
import java.io.File;

/** The base of an application's main activity, which serves as its context. */
public class EngineActivity extends Context {
    private static volatile Context current;

    protected EngineActivity(File filesDir) {
        super(filesDir);
    }

    /** Null until the activity has started. */
    public static Context getContext() {
        return current;
    }

    protected final void becomeCurrent() {
        current = this;
    }
}
