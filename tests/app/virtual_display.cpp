/*
 * Starts an Xvfb server as a child process, learns its display number from the child's output and
 * opens an Xlib connection to it. The queries then look at the server from outside, as a desktop
 * would: they read a pixel, walk the top-level windows, read window properties and send a close
 * request. All of them share that one connection, which lives from constructor to destructor.
 */
#include "app/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "platform/owned.h"
#include "support/eventually.h"

namespace quorin {

VirtualDisplay::VirtualDisplay()
    : server_(ChildProcess::Start(
          {"Xvfb", "-displayfd", "1", "-wr", "-noreset", "-screen", "0", "640x480x24"})) {
  if (server_) {
    // With -displayfd 1 the server picks a free number and writes it, followed by a newline, to
    // its standard output. Waiting for the newline matters, since otherwise the "1" of "12" could
    // be taken for the whole number.
    Eventually([&] { return server_->Poll() || server_->output().ends_with('\n'); });
    name_ = ":" + server_->output().substr(0, server_->output().find('\n'));
    display_ = XOpenDisplay(name_.c_str());
  }
  if (!display_) throw std::runtime_error("Xvfb does not start");
  // A window may be gone by the time it is asked about.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// The body runs before the members are destroyed, so the connection is closed while server_ still
// exists.
VirtualDisplay::~VirtualDisplay() { XCloseDisplay(display_); }

unsigned long VirtualDisplay::CenterPixel() const {
  // Fetches a single pixel, at (320, 240) on the 640x480 screen. The 24-bit depth is what makes
  // its value readable as 0xRRGGBB.
  XImage* const image =
      XGetImage(display_, DefaultRootWindow(display_), DisplayWidth(display_, 0) / 2,
                DisplayHeight(display_, 0) / 2, 1, 1, AllPlanes, ZPixmap);
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

std::optional<VirtualDisplay::WindowId> VirtualDisplay::FindWindow(const std::string& title) const {
  WindowId root, parent, *windows = nullptr;
  unsigned count = 0;
  // Lists only the direct children of the root. That is enough because no window manager puts
  // frames around the windows.
  XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &windows, &count);
  const Owned<WindowId, XFree> list(windows);
  for (const WindowId window : std::span(windows, count)) {
    XTextProperty name{};
    // Windows without a name are passed over, so an untitled helper window does not end the
    // search.
    if (!XGetWMName(display_, window, &name)) continue;
    const Owned<unsigned char, XFree> text(name.value);
    if (title == reinterpret_cast<const char*>(text.get())) return window;
  }
  return std::nullopt;
}

std::string VirtualDisplay::ClassOf(WindowId window) const {
  XClassHint hint{};
  if (!XGetClassHint(display_, window, &hint)) return {};
  // Xlib allocates both strings and the caller has to free both, although only the class is
  // wanted. The returned std::string is copied before they are freed.
  const Owned<char, XFree> name(hint.res_name), window_class(hint.res_class);
  return window_class.get();
}

bool VirtualDisplay::HasIcon(WindowId window) const {
  int count = 0;
  const Owned<Atom, XFree> properties(XListProperties(display_, window, &count));
  // A window holds a property at most once, so the count is 0 or 1. Without properties the list is
  // null with a count of 0, and the range is empty.
  return std::count(properties.get(), properties.get() + count,
                    XInternAtom(display_, "_NET_WM_ICON", False));
}

// Follows the WM_DELETE_WINDOW convention: the program is told of the wish and decides itself what
// to do. The window is not destroyed from here.
void VirtualDisplay::AskToClose(WindowId window) const {
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = window,
                           .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  XSendEvent(display_, window, False, NoEventMask, &event);
  // Nothing waits for a reply, so without the flush the event could stay in Xlib's output buffer.
  XFlush(display_);
}

}  // namespace quorin
