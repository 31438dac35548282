// Keeps what the system's libraries leave behind when SDL quits out of the leak report.

// A graphics driver that stays loaded still points at its own blocks.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
