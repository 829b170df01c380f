// Preloaded into a program, this ends it at its picture number $LAST_PICTURE, and prints the
// microseconds since the epoch and the most kilobytes of memory that it has held.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap =
      reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static int pictures_left = std::atoi(std::getenv("LAST_PICTURE"));
  swap(window);
  if (--pictures_left > 0) return;

  glFinish();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%ld %ld\n", now / std::chrono::microseconds(1), usage.ru_maxrss);
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}
