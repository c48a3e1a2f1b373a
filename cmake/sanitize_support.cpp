// Linked into every program of the sanitizer build, and into nothing else.

/// Keeps libraries loaded: the GL driver never frees its globals, and unloading it would make leaks of them.
extern "C" int dlclose(void* /*library*/) {  // NOLINT
    return 0;
}

/// SDL never shuts down the D-Bus library, which it uses under X11, and that keeps a buffer.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT
    return "leak:libdbus-1.so";
}
