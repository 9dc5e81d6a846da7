// Linked into every sanitized program, so that it behaves the same however it is started.

extern "C" {

// The leak check misreads the thread-local storage of libraries loaded at run time (the JVM), and crashes.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:print_suppressions=0";
}

// What other people's libraries keep until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"  // links its caches by offsets, which the checker cannot follow
           "leak:libdbus-1.so\n"
           "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n";
}

// Libraries with threads of their own (Pango's font loader, the JVM, the HTTP server) or with state that they
// share between threads under locks of their own (SDL's pixel formats, which pictures decoded side by side
// use), built without the race check, which therefore cannot see those locks.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libjvm.so\n"
           "called_from_lib:libjimage.so\n"
           "called_from_lib:libcpp-httplib.so\n"
           "called_from_lib:libSDL2-2.0.so\n";
}

// Libraries stay loaded, or all that the graphics driver holds in its globals would count as leaked.
int dlclose(void*) {
    return 0;
}
}
