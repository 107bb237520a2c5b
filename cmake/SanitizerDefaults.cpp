// Linked into every program of the checked build, so that it behaves the same however it is run.

/// Fontconfig keeps offsets in place of pointers, which makes its live data look lost.
/// SDL leaves its D-Bus connection to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
