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
