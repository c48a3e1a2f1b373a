// Linked into every program of the sanitizer build, and into nothing else.

/// Keeps libraries loaded: the GL driver never frees its globals, and unloading it would make leaks of them.
extern "C" int dlclose(void* /*library*/) {  // NOLINT
    return 0;
}

/// SDL never shuts down the D-Bus library, which it uses under X11, and that keeps a buffer.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT
    return "leak:libdbus-1.so";
}

/// When a library's thread-local block starts 16 bytes into a page, this compiler's runtime takes the two words before
/// it for the block's bounds, as an old C library laid them out. In the runtime's own allocator those words are its
/// header, so the leak check at the program's end scans from a small address and dies: "Tracer caught signal 11".
/// Nothing is lost without the guess, as the C library's own table of the blocks keeps them and what they hold
/// reachable.
extern "C" const char* __asan_default_options() {  // NOLINT
    return "intercept_tls_get_addr=0";
}
