#pragma once

#include <functional>

#include "engine/scene.h"
#include "gameplay/model.h"

namespace quorin {

class ButtonShaper;

/// The pause strip: a row of buttons from the top left, with restart and settings at the top right.
/// It is shown and hidden through its node.
class PauseNode : public Component {
 public:
  /// What the buttons do; each also plays the tap sound. One without a handler is hidden.
  struct Handlers {
    std::function<void()> pack, tree, prev, next, restart, settings;
  };

  explicit PauseNode(Node& node);

  /// Called once.
  void Bind(Handlers handlers);
  /// Hides the arrows that lead nowhere from this level.
  void Load(const Model& model);
  void Redraw(const ColorScheme& scheme);

 private:
  Node& row_;
  ButtonShaper& pack_;
  ButtonShaper& tree_;
  ButtonShaper& prev_;
  ButtonShaper& next_;
  ButtonShaper& restart_;
  ButtonShaper& settings_;
};

/// Adds the strip, "PauseNode", hidden.
PauseNode& AddPauseNode(Scene& scene);

}  // namespace quorin
