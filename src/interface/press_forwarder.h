#pragma once

#include <vector>

#include "interface/button_event.h"

namespace quorin {

/// For a surface that takes the presses of the buttons on it, as it must also see them turn into
/// drags. Those buttons' colliders lie at `Depth::kCovered`.
class PressForwarder {
 public:
  /// The buttons on the children of `surface`, then those on and below `page`, if there is one.
  static std::vector<ButtonEvent*> Candidates(const Node& surface, const Node* page);

  /// Presses the first active candidate under the pointer.
  void Down(const std::vector<ButtonEvent*>& candidates, const PointerEvent& pointer);
  void Up(const PointerEvent& pointer);
  /// Lets go without a tap.
  void Cancel();

 private:
  Handle<ButtonEvent> redirect_button_;
};

}  // namespace quorin
