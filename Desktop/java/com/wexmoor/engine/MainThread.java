package com.wexmoor.engine;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** Carries work to the engine's main thread, the only one that may touch the screens. */
public final class MainThread {
    private static final Queue<Runnable> pending = new ConcurrentLinkedQueue<>();
    /** Raised after a task is added; the engine reads it every frame, and calls in only when it is up. */
    private static volatile boolean posted;

    private MainThread() {}

    /** Has the task run in a later frame. Any thread may call this. */
    public static void post(Runnable task) {
        pending.add(task);
        posted = true;
    }

    /** The engine calls this in a frame that finds tasks posted. What the tasks post waits for the next one. */
    static void runPending() {
        // Lowered before the count is taken: a task added after that raises it again for the next frame.
        posted = false;
        for (int count = pending.size(); count > 0; --count) {
            pending.remove().run();
        }
    }
}
