// Settings that the sanitizers ask the program for.

extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// Mesa's driver keeps a few blocks in globals of its own. Once it is unloaded they look like leaks,
// from a module that has no name left to suppress them by; so no library is ever unloaded.
int dlclose(void* /*library*/) { return 0; }
}
