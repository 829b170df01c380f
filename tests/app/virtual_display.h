#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/child_process.h"

struct _XDisplay;

namespace quorin {

/// An X server of the test's own, with a white screen and no window manager.
class VirtualDisplay {
 public:
  using WindowId = unsigned long;

  /// Throws if Xvfb does not start.
  VirtualDisplay();
  ~VirtualDisplay();

  /// The value for DISPLAY.
  const std::string& name() const { return name_; }

  /// The colour in the middle of the screen, as 0xRRGGBB.
  unsigned long CenterPixel() const;
  std::optional<WindowId> FindWindow(const std::string& title) const;
  /// The class by which a desktop matches the window with its entry.
  std::string ClassOf(WindowId window) const;
  bool HasIcon(WindowId window) const;
  /// Does what a window's close button does.
  void AskToClose(WindowId window) const;

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  _XDisplay* display_ = nullptr;
};

}  // namespace quorin
