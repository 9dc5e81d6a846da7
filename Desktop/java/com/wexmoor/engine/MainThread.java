package com.wexmoor.engine;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** Carries work to the engine's main thread, the only one that may touch the screens. */
public final class MainThread {
    private static final Queue<Runnable> pending = new ConcurrentLinkedQueue<>();

    private MainThread() {}

    /** Has the task run in a later frame. Any thread may call this. */
    public static void post(Runnable task) {
        pending.add(task);
    }

    /** The engine calls this once a frame. What the tasks post waits for the next one. */
    static void runPending() {
        for (int count = pending.size(); count > 0; --count) {
            pending.remove().run();
        }
    }
}
