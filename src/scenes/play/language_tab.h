#pragma once

#include <functional>

#include "engine/scene.h"

namespace quorin {

/// The language grid with a button that closes it, one screen to the right of the level. The camera
/// looks there for as long as the tab lives.
class LanguageTab : public Component {
 public:
  LanguageTab(Node& node, std::function<void()> on_close);

 private:
  void OnFrame(float) override { Layout(); }
  void OnDestroy() override;
  void Layout();
};

}  // namespace quorin
