package com.wexmoor.quillfen;

import android.content.Context;
import com.wexmoor.engine.EngineActivity;
import java.io.File;
import platform.util.NetworkUtil;

/** The game's main activity: where the Java side's life begins and ends. */
public final class Quillfen extends EngineActivity {
    private Quillfen(File filesDir) {
        super(filesDir);
    }

    static void onCreate(String writableDirectory) {
        Quillfen activity = new Quillfen(new File(writableDirectory));
        activity.becomeCurrent();
        activity.passAppContext(activity);
        NetworkUtil.setReporting(true);
    }

    /** Once this returns, no download calls into the native side any more. */
    static void onDestroy() {
        NetworkUtil.setReporting(false);
    }

    private native void passAppContext(Context context);
}
