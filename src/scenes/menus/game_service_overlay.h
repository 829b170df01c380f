#pragma once

#include "engine/node.h"
#include "services/game_service.h"

namespace quorin {

class SharedStartups;

/// Shows the game service's screens, when it asks for them, on a panel over the whole of a canvas.
/// While one is shown nothing behind it can be pressed, and the back key closes it.
class GameServiceOverlay : public Component {
 public:
  /// `back_key` is what handles that key the rest of the time.
  GameServiceOverlay(Node& canvas, SharedStartups& back_key);

  void Show(GameCenterUI screen);
  void Close();

 private:
  /// Late, so that the press that closes the screen is not also seen by `back_key_`.
  void OnLateFrame() override;

  SharedStartups& back_key_;
  Handle<Node> shown_;
};

}  // namespace quorin
