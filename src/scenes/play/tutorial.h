#pragma once

#include <string>

#include "gameplay/model.h"
#include "interface/line_arrow.h"
#include "scenes/play/play_nodes.h"
#include "scenes/play/tutorial_node.h"

namespace quorin {

/// The hints of the first three levels. In any other level it does nothing.
class Tutorial : public Component {
 public:
  Tutorial(Node& node, const PlayNodes& nodes, const Model& model)
      : Component(node), nodes_(nodes), model_(model) {}

  /// Shows the first hint after `waitTime`. The tray must be loaded.
  void runTutorial(float waitTime);
  /// For after every change of the board.
  void tutorialUpdate();
  void removeTutorial();

 private:
  TutorialNode::Steps tutorialStepsGet();
  Routine UpdateLater(float waitTime);

  void tutorialx01();
  void showRingOnFirstMinicard(const Node& minicard);
  void showSelectCardHint();
  void showRotateHint();
  void showRuleHint() { ShowTitle("Black+Black"); }
  void showHowMuch() { ShowTitle("How much you need?"); }
  void ShowTitle(const std::string& key);
  /// `tip` and `size` are in world units, so the hint keeps to the board in a window of any shape.
  Node& AddTextNote(const std::string& key, std::function<Vec2()> tip, Vec2 size,
                    LineArrow::ArrowDirection direction);

  PlayNodes nodes_;
  const Model& model_;
  Handle<TutorialNode> tutorial_node_;
};

}  // namespace quorin
