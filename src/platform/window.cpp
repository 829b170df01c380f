/*
 * Starts SDL's video, creates a window with an OpenGL ES 3 context, and reports its state and
 * size. Construction keeps to that order: video, then one or two attempts at window and context,
 * then the icon and the swap interval. If video or context cannot be had, a `PlatformError`
 * carries SDL's own message and what was already created is released.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

#include "base/files.h"
#include "base/resources.h"
#include "imaging/image_files.h"
#include "platform/owned.h"
#include "platform/platform_error.h"

namespace quorin {
namespace {

constexpr const char* kTitle = "Quorin";

bool StartOffscreenVideo() {
  // The override priority beats an SDL_VIDEODRIVER set in the environment; the plain hints for the
  // desktop give way to one.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads the events into which SDL would turn Ctrl-C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool StartDesktopVideo() {
  // Left to itself SDL falls back to drivers that show nothing, and the game would run unseen.
  const bool has_wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  // SDL tries the drivers from left to right, so X11 is still the second choice on a Wayland
  // desktop.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, has_wayland ? "wayland,x11" : "x11");
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Nothing is ever typed, and an input method would swallow the keys.
  SDL_StopTextInput();
  return true;
}

void SetIcon(SDL_Window* window) {
  std::error_code missing;
  std::optional<Image> icon =
      DecodePng(ReadFile(ResourcePath("icon.png"), missing, kMaxImageFileBytes));
  if (!icon) return;
  // The surface only borrows the pixels, so `icon` has to outlive it. SDL copies the picture when
  // the icon is set, and both may go afterwards.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                         icon->width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window, surface.get());
}

struct Video {
  explicit Video(bool offscreen) {
    if (offscreen ? StartOffscreenVideo() : StartDesktopVideo()) return;
    throw PlatformError(
        fmt::format("there is no display to open a window on ({})", SDL_GetError()));
  }
  // Ends all of SDL, not just its video, so anything else that uses SDL has to be finished by
  // then.
  ~Video() { SDL_Quit(); }
};

}  // namespace

struct Window::Sdl {
  explicit Sdl(bool offscreen) : video(offscreen) {}

  bool Open(PixelSize size, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    // The attributes above count only for windows created after them, so an attempt with other
    // samples needs a new window, not just a new context.
    window.reset(SDL_CreateWindow(
        kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
  }

  // Declared in order of creation, because destruction runs backwards: the context goes first,
  // then its window, and SDL last.
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

Window::Window(PixelSize size) : Window(size, false) {}

// SDL ties a context to a window, so there is one of a single pixel. It is built in place at the
// caller, as the class can be neither copied nor moved.
Window Window::Offscreen() { return Window({1, 1}, true); }

Window::Window(PixelSize size, bool offscreen)
    : offscreen_(offscreen), sdl_(std::make_unique<Sdl>(offscreen)) {
  // Rough edges are better than no game.
  const bool is_open = (!offscreen && sdl_->Open(size, kSamples)) || sdl_->Open(size, 0);
  if (!is_open) {
    throw PlatformError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
  }
  if (!offscreen) SetIcon(sdl_->window.get());
  // Acts on the current context, which `Open` has just made this one. It asks `Swap` to wait for
  // the display's refresh.
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

bool Window::IsMinimized() const {
  return SDL_GetWindowFlags(sdl_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

PixelSize Window::pixel_size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(sdl_->window.get(), &size.width, &size.height);
  return size;
}

float Window::pixel_density() const {
  int width = 0;
  SDL_GetWindowSize(sdl_->window.get(), &width, nullptr);
  // A drawable 2880 wide in a window 1440 wide gives 2. The lower bound of 1 keeps a width of zero
  // from dividing.
  return static_cast<float>(pixel_size().width) / std::max(width, 1);
}

void Window::Swap() { SDL_GL_SwapWindow(sdl_->window.get()); }

}  // namespace quorin
