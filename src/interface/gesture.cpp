/*
 * Tracks one drag by its start and its last two samples, stamped with the engine's time. A Turn
 * call from outside fixes the direction and the scroll position from which Drag measures, so it
 * has to come before Drag.
 */
#include "interface/gesture.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace quorin {
namespace {

/// Two samples of one frame have the same time.
constexpr float kShortestStep = 0.0001f;

}  // namespace

HVMovingState::HVMovingState(Vec2 start_location)
    : type_(HVState::Begin),
      start_location_(start_location),
      previous_{start_location, Engine::Current().time()},
      current_(previous_) {}

void HVMovingState::SetCurrent(Vec2 point) {
  previous_ = std::exchange(current_, {point, Engine::Current().time()});
}

void HVMovingState::TurnHorizontal(float scroll_position) {
  type_ = HVState::Horizontal;
  start_scroll_position_ = scroll_position;
}

void HVMovingState::TurnVertical(const IMovablePresentationNode& page) {
  type_ = HVState::Vertical;
  start_scroll_position_ = page.scrollPosition().y;
}

Vec2 HVMovingState::velocity() const {
  // The floor keeps two samples of one frame from dividing by zero: a move of 0.5 then counts as
  // 5000 per second.
  return deltaMovement() / std::max(deltaTime(), kShortestStep);
}

void HVMovingState::Drag(IMovablePresentationNode& page) const {
  // The translation points back to the start, so a finger that has risen by 2 takes a scroll
  // position of 3 to 5.
  page.RubberBandedScrollPosition(start_scroll_position_ - translation().y);
}

void HVMovingState::Release(IMovablePresentationNode& page) const {
  page.CompleteGesture({0, velocity().y});
}

}  // namespace quorin
