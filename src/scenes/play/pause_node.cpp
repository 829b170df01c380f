/*
 * Builds the strip's buttons, ties the given handlers to them and hides those that have no use.
 * `Bind` and `Load` never switch a button on, so neither undoes what the other has hidden.
 */
#include "scenes/play/pause_node.h"

#include <utility>

#include "interface/button_shaper.h"
#include "interface/scene_kit.h"
#include "scenes/play/button_backing.h"
#include "services/sfx.h"

namespace quorin {
namespace {

constexpr float kRowHeight = 1.07f;
// 1.2 * 1.07 = 1.284, so the button at place 4 stands 5.136 to the right of the first.
constexpr float kPitch = 1.2f * kRowHeight;

ButtonShaper& AddToRow(Node& row, int place, std::string name, ShapeName shape) {
  return AddButton(row, std::move(name), shape, {}, {kPitch * place, 0});
}

// Listeners are added, not replaced, so binding a button twice would play the sound and run the
// handler twice per tap.
void BindButton(ButtonShaper& button, std::function<void()> handler) {
  if (!handler) return button.node().set_active(false);
  button.events().tapAction.AddListener(Sfx::ButtonTap);
  button.events().tapAction.AddListener(std::move(handler));
}

}  // namespace

PauseNode::PauseNode(Node& node)
    : Component(node),
      row_(node.AddChild("Row")),
      pack_(AddToRow(row_, 0, "PackButton", ShapeName::levelpack)),
      tree_(AddToRow(row_, 1, "TreeButton", ShapeName::tree)),
      prev_(AddToRow(row_, 4, "PrevButton", ShapeName::prev)),
      next_(AddToRow(row_, 5, "NextButton", ShapeName::next)),
      restart_(AddPinnedButton(node, "RestartButton", ShapeName::restartSolid, Edge::kTopRight)),
      settings_(
          AddPinnedButton(node, "SettingsButton", ShapeName::settings, Edge::kTopRight, {}, 1)) {
  // These two get no handler from `Bind`, so no references to them are kept. They fill places 2
  // and 3, between the tree button and the arrows.
  AddToRow(row_, 2, "SoundButton", ShapeName::sound);
  AddToRow(row_, 3, "MusicButton", ShapeName::music);
  row_.set_size(Vec2(kRowHeight));
  Pin(row_, Edge::kTopLeft);
  // The back key opens the strip also between two levels, when the screen has the outline colour.
  ButtonBacking::AddBelow(node);
}

void PauseNode::Bind(Handlers handlers) {
  BindButton(pack_, std::move(handlers.pack));
  BindButton(tree_, std::move(handlers.tree));
  BindButton(prev_, std::move(handlers.prev));
  BindButton(next_, std::move(handlers.next));
  BindButton(restart_, std::move(handlers.restart));
  BindButton(settings_, std::move(handlers.settings));
}

void PauseNode::Load(const Model& model) {
  if (!model.nextMapName()) next_.node().set_active(false);
  if (model.prevMapName()) return;
  prev_.node().set_active(false);
  // With no previous level, the next arrow moves from place 5 to place 4, so that no gap is left
  // after the music button. If both arrows are hidden, the move has no visible effect.
  next_.node().position = prev_.node().position;
}

void PauseNode::Redraw(const ColorScheme& scheme) { SetButtonsScheme(node(), scheme); }

PauseNode& AddPauseNode(Scene& scene) {
  PauseNode& strip = scene.Add("PauseNode").Add<PauseNode>();
  strip.node().set_active(false);
  return strip;
}

}  // namespace quorin
