// Linked into every program of the dev preset.

// Mesa keeps allocations until exit. Once it is unloaded LeakSanitizer cannot see who holds them, so it stays loaded.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The window system starts D-Bus, which loses a block of its own on the way out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
