#pragma once

#include "interface/button_shaper.h"

namespace quorin {

/// A question that covers the screen, with OK and Cancel. Its listeners decide what follows, hiding
/// it included. `AddAskNode` builds one.
class AskNode : public Component {
 public:
  /// Whatever the scheme of the screen behind it.
  static constexpr ColorScheme kScheme = ColorScheme::whiteOnBlack;

  struct Parts {
    /// The backdrop, one unit wide and high.
    Node& square;
    ButtonShaper& cancelButton;
    ButtonShaper& okButton;
  };

  /// Binds the taps of both buttons.
  AskNode(Node& node, Parts parts);

  Event<> onOk;
  Event<> onCancel;

  void okTap();
  void cancelTap();

 private:
  void OnEnable() override;
  void OnLateFrame() override;

  Parts parts_;
};

}  // namespace quorin
