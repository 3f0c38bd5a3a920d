// Settings that the sanitizers ask the program for.

extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// SDL talks to D-Bus, which keeps a table for as long as the program runs.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// Mesa's driver keeps a few blocks in globals of its own. Once it is unloaded they look like leaks,
// from a module that has no name left to suppress them by; so no library is ever unloaded.
int dlclose(void* /*library*/) { return 0; }
}
