package platform.util;

/** Answers in every type that the call layer knows. */
final class Echo {
    private final String greeting;

    Echo(String greeting) {
        this.greeting = greeting;
    }

    String greet(String name) {
        return greeting + name;
    }

    static byte of(byte value) { return value; }
    static char of(char value) { return value; }
    static boolean of(boolean value) { return value; }
    static short of(short value) { return value; }
    static int of(int value) { return value; }
    static long of(long value) { return value; }
    static float of(float value) { return value; }
    static double of(double value) { return value; }
    static String of(String value) { return value; }
    static byte[] of(byte[] value) { return value; }

    static int codePoints(String text) {
        return text.codePointCount(0, text.length());
    }

    static Object fail() {
        throw new IllegalStateException("called");
    }
}
