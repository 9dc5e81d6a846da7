package com.wexmoor.engine;

import java.lang.reflect.Field;
import java.util.Queue;

/** Lets a test start without the work that an earlier one left for the main thread. */
final class MainThreadControl {
    static void reset() throws ReflectiveOperationException {
        Field pending = MainThread.class.getDeclaredField("pending");
        pending.setAccessible(true);
        ((Queue<?>) pending.get(null)).clear();
    }
}
