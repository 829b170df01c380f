/*
 * Shows the hints of the tutorial levels and replaces them as the player moves. `runTutorial` puts
 * the steps for the level into a node, and each `tutorialUpdate` then asks that node for the step
 * that matches the length of the model's history. Rings and arrows are listed in the node's
 * `gameObjects`, so the next step clears them, while titles stay on the canvas until
 * `removeTutorial` empties it.
 */
#include "scenes/play/tutorial.h"

#include <utility>

#include "geometry/euclid.h"
#include "interface/node_helpers.h"
#include "interface/ringing_shape.h"
#include "interface/scene_kit.h"
#include "scenes/play/frame.h"
#include "scenes/play/map_node.h"
#include "scenes/play/minicards.h"

namespace quorin {
namespace {

using enum LineArrow::ArrowDirection;

constexpr std::size_t kHintedMoves = 10;
constexpr float kStepDelay = 0.1f;
constexpr float kFontSize = 0.34f;
constexpr Vec2 kTapHintSize{3.4f, 1.25f};
/// Ends short of the undo button.
constexpr Vec2 kRotateHintSize{5.3f, 2.3f};
constexpr Vec2 kTitleSize{8.4f, 0.8f};
constexpr Vec2 kTitlePlace{0, 4.4f};

std::string HintName(const std::string& key) { return "Hint" + key; }

}  // namespace

void Tutorial::runTutorial(float waitTime) {
  TutorialNode::Steps steps = tutorialStepsGet();
  // Without steps no node is made, and `tutorialUpdate` then finds an empty handle and does
  // nothing.
  if (steps.empty()) return;
  tutorial_node_ = &node().AddChild("tutorialNode").Add<TutorialNode>(std::move(steps));
  StartRoutine(UpdateLater(waitTime));
}

TutorialNode::Steps Tutorial::tutorialStepsGet() {
  if (model_.levelId().chapter != Chapter::tutorial) return {};
  switch (model_.levelId().n) {
    // Ten copies of one step, so that the board is looked at afresh after each move while the
    // history holds fewer than ten.
    case 1: return TutorialNode::Steps(kHintedMoves, [this] { tutorialx01(); });
    case 2: return {[this] { showRuleHint(); }};
    case 3: return {[this] { showHowMuch(); }};
    default: return {};
  }
}

Routine Tutorial::UpdateLater(float waitTime) {
  co_await Seconds(waitTime);
  // This adds `kStepDelay` of its own, so the hint comes 0.1 after `waitTime`.
  tutorialUpdate();
}

void Tutorial::tutorialUpdate() {
  if (tutorial_node_ && !model_.completed())
    tutorial_node_->step(kStepDelay, model_.history().size());
}

void Tutorial::removeTutorial() {
  if (tutorial_node_) {
    // The hints hang under the canvas and the tray, not under the tutorial node, so destroying
    // that node alone would leave the ring in the tray.
    tutorial_node_->Clear();
    tutorial_node_->node().Destroy();
  }
  nodes_.canvas.DestroyChildren();
}

void Tutorial::tutorialx01() {
  // Only the first card counts. If it is visible, the hint is to turn it; if it is found in the
  // tray, the hint is to tap it there; otherwise nothing is shown.
  const std::optional<Card> card = ListExtensions::firstS(model_.transformedMap().cards);
  if (!card) return;
  if (card->visible) {
    showRotateHint();
    nodes_.mapNode.tutorialShakeCard(card->id);
  } else if (const Minicard* const minicard = nodes_.minicards.Find(card->id)) {
    showRingOnFirstMinicard(minicard->node());
    showSelectCardHint();
  }
}

void Tutorial::showRingOnFirstMinicard(const Node& minicard) {
  Node& tap = nodes_.minicards.node().AddChild("tutorialNodeTap", Vec2(minicard.position));
  tutorial_node_->gameObjects.push_back(&tap);
  RingingShape& rings = tap.Add<RingingShape>();
  rings.ringsCount = 5;
  rings.lifeTime = 3;
  rings.offsetTime = 1.99f;
  rings.thickness = 0.02f;
  rings.extraScale = 0.66f;
  rings.order = 10;
  rings.scheme = model_.scheme;
  rings.scheme.outlineColor = Lerp(model_.scheme.outlineColor, model_.scheme.backgroundColor, 0.8f);
  rings.SetPath(FrameOf(Card::Form::circle, 1.33f * Minicards::minicardDiameter));
}

void Tutorial::showSelectCardHint() {
  // A function and not a fixed point, so each call of `hint.follow` reads where the tray is at
  // that time.
  const auto above_tray = [&tray = nodes_.minicards.node()] {
    return Vec2(tray.world_position()) + Vec2(0, Minicards::minicardDiameter / 2);
  };
  tutorial_node_->gameObjects.push_back(
      &AddTextNote("TapOnCard", above_tray, kTapHintSize, Bottom));
}

void Tutorial::showRotateHint() {
  // This is three quarters of the radius from the centre: 3 on a board 8 across.
  const Vec2 tip = Euclid::AtCircleDeg(Vec2(0), -45, 0.375f * nodes_.mapNode.renderDiameter());
  tutorial_node_->gameObjects.push_back(&AddTextNote(
      "RotateTutorialMobile", [tip] { return tip; }, kRotateHintSize, TopLeft));
}

// A title stays for the whole level.
void Tutorial::ShowTitle(const std::string& key) {
  // The step runs again if the history becomes empty once more, and the name keeps it from adding
  // a second title.
  if (nodes_.canvas.Child(HintName(key))) return;
  AddTextNote(
      key, [] { return kTitlePlace; }, kTitleSize, Title);
}

Node& Tutorial::AddTextNote(const std::string& key, std::function<Vec2()> tip, Vec2 size,
                            LineArrow::ArrowDirection direction) {
  Text& text = AddLocalizedText(nodes_.canvas, key, Anchors());
  text.font_size = kFontSize;
  text.node().name = HintName(key);
  LineArrow& hint = text.node().Add<LineArrow>();
  hint.direction = direction;
  hint.scheme = model_.scheme;
  hint.isDirty = true;
  // Place and size become fractions of the visible area, measured on each call. With 16 by 10
  // visible, a tip at (4, -2.5) gives (0.75, 0.25), and a box of 3.4 by 1.25 becomes 0.2125 by
  // 0.125.
  hint.follow = [&hint, tip = std::move(tip), size] {
    const Vec2 visible = NodeHelpers::myOrthographicSize();
    hint.boxSize = size / visible;
    return tip() / visible + 0.5f;
  };
  return text.node();
}

}  // namespace quorin
