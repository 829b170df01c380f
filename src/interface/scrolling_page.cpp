/*
 * Moves a list behind its window, by finger, by wheel and by itself. Every change of position goes
 * through set_scrollPosition, which also tells the derived page. When a gesture ends, a list
 * within its range glides and one beyond it bounces back; a glide that meets an end turns into a
 * bounce with the velocity it has left. The moves run as actions on one runner, so
 * StopDeceleration ends either kind.
 */
#include "interface/scrolling_page.h"

#include <glm/common.hpp>

#include "interface/node_helpers.h"
#include "interface/scroll_physics.h"

namespace quorin {
namespace {

constexpr char kDecelerateKey[] = "decelerateKey";
constexpr char kBounceKey[] = "bounceKey";

constexpr float kShortestRange = 0.1f;
constexpr float kRubberBandCoefficient = 0.3f;
constexpr float kLongestWheelPull = 1.5f;
constexpr float kDecelerationRate = 0.998f;
constexpr float kGlideThreshold = 0.02f;
constexpr Spring kSpring{.mass = 1, .stiffness = 100, .dampingRatio = 1};
constexpr float kBounceThreshold = 0.01f;

}  // namespace

// Members are initialised in the order of their declaration, which must keep view_port_ ahead of
// content_, its child.
ScrollingPage::ScrollingPage(Node& node)
    : PresentationNodeBase(node),
      skaction_(node.Require<SKActionBehaviour>()),
      view_port_(node.AddChild("ViewPort")),
      draw_container_(node.AddChild("DrawContainer")),
      content_(view_port_.AddChild("ListNode")) {}

void ScrollingPage::set_scrollPosition(Vec2 position) {
  content_.position = Vec3(position, 0);
  DidScroll();
}

void ScrollingPage::RubberBandedScrollPosition(float offset) {
  set_scrollPosition({0, RubberBand::Clamp(offset, kRubberBandCoefficient, view_port_size_.y,
                                           {0, concentOffsetSize().y})});
}

void ScrollingPage::ScrollBy(float distance) {
  // The limit applies before the resistance. In a window of 3, a pull of 1.5 shows as about 0.39,
  // so the wheel can't move the list further than that beyond an end.
  RubberBandedScrollPosition(glm::clamp(scrollPosition().y + distance, -kLongestWheelPull,
                                        concentOffsetSize().y + kLongestWheelPull));
}

void ScrollingPage::CompleteGesture(Vec2 velocity) {
  ClampsExtensions::contentOffsetInBounds(scrollPosition(), contentOffsetBounds())
      ? decelerate(velocity)
      : Bounce(velocity);
}

bool ScrollingPage::ShowsButtonsAt(Vec2 screen) const {
  // Rows lie below the viewport's origin, at negative y, hence the sign.
  const float depth = -NodeHelpers::Local(view_port_, screen).y;
  return depth >= 0 && depth <= view_port_size_.y;
}

void ScrollingPage::decelerate(Vec2 velocity) {
  const Deceleration glide{scrollPosition(), velocity, kDecelerationRate, kGlideThreshold};
  const std::optional<Vec2> crossing = VectorDistance::GetIntersection(
      contentOffsetBounds(), {glide.initialValue, glide.destination()});
  // Up to the crossing if there is one, otherwise until the glide has all but stopped.
  const float duration =
      (crossing ? glide.Duration(*crossing) : std::nullopt).value_or(glide.duration());

  // The captures are copies, because the action runs on after this function has returned.
  const auto step = [=, this](float alpha) { set_scrollPosition(glide.Value(duration * alpha)); };
  const auto finish = [=, this] {
    // Passing on the velocity at the crossing avoids a visible jerk where the spring takes over.
    if (crossing) Bounce(glide.Velocity(duration));
  };
  skaction_.Run(SKAction::Sequence({SKAction::Animate(duration, step), SKAction::Run(finish)}),
                kDecelerateKey);
}

void ScrollingPage::Bounce(Vec2 velocity) {
  const Vec2 rest = ClampsExtensions::Clamped(scrollPosition(), contentOffsetBounds());
  const SpringTimingParameters spring(kSpring, scrollPosition() - rest, velocity, kBounceThreshold);
  const auto step = [=, this](float alpha) {
    // The spring's duration ends within its threshold, not at rest, so the last step sets the
    // exact place.
    set_scrollPosition(alpha == 1 ? rest : rest + spring.ValueAtTime(spring.duration() * alpha));
  };
  skaction_.Run(SKAction::Animate(spring.duration(), step), kBounceKey);
}

Vec2 ScrollingPage::concentOffsetSize() const {
  // A list of 2 in a window of 3 would give -1, and bounds whose far end lies before their start.
  // The lower limit keeps the range positive on both axes.
  return glm::max(ContentSize() - view_port_size_, kShortestRange);
}

bool ScrollingPage::SetWindow(Vec2 size, float top) {
  // Returning early lets a layout that changes nothing leave a glide or bounce running.
  if (size == view_port_size_ && top == view_port_.position.y) return false;
  view_port_size_ = size;
  view_port_.position.y = top;
  // A glide or bounce under way is heading for a place of the old range.
  StopDeceleration();
  // The range depends on view_port_size_, so this must follow its update. DidScroll is called only
  // if the position has to move; for other changes the caller has the result true to go by.
  const Vec2 inside = ClampsExtensions::Clamped(scrollPosition(), contentOffsetBounds());
  if (inside != scrollPosition()) set_scrollPosition(inside);
  return true;
}

}  // namespace quorin
