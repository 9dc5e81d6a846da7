package android.content;

import java.io.File;

/** What the Java side knows of the running application. The native signatures fix this class's name. */
public class Context {
    private final File filesDir;

    public Context(File filesDir) {
        this.filesDir = filesDir;
    }

    /** The game's writable directory. */
    public File getFilesDir() {
        return filesDir;
    }
}
