// Linked into every sanitized program that uses the platform. Mesa, D-Bus and Fontconfig keep a few
// tables for the life of the process; any other leak still fails the run.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// A driver that has been unloaded has no name left to be known by, so none is.
extern "C" int dlclose(void*) { return 0; }

// The sanitizer guesses the extent of a driver's thread-local block from its address. Now and then
// it guesses wrong, and the leak check at exit then crashes on memory that was never there.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
