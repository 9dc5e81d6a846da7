package com.wexmoor.engine;

/** The engine's log, from any thread. Keys and whatever logs a player in stay out of it. */
public final class Log {
    private Log() {}

    public static native void info(String line);

    public static native void warning(String line);
}
