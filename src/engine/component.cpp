/*
 * Runs a component's life cycle: creation, changes of activity, routines and destruction. Changes
 * of activity pass through one check that compares the present state with the last one announced,
 * so enable and disable calls alternate.
 */
#include "engine/component.h"

#include "engine/engine.h"

namespace quorin {

Engine& Component::engine() { return Engine::Current(); }

Camera& Component::camera() { return engine().scene().camera(); }

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  AnnounceActivity();
}

bool Component::IsActive() const { return enabled_ && !destroyed() && node_.active_in_scene(); }

void Component::Destroy() {
  if (destroyed()) return;
  node_.Release(*this);
  Retire();
}

void Component::StartRoutine(Routine routine) {
  if (destroyed()) return;
  // Held by pointer, so this reference survives if the routine starts another one and the vector
  // grows.
  RunningRoutine& running = *routines_.emplace_back(
      std::make_unique<RunningRoutine>(std::move(routine), node_.stage().frame()));
  if (running.routine.Advance(0)) running.over = true;
}

void Component::StopAllRoutines() {
  // Only marked: the caller may be one of them.
  for (const auto& running : routines_) running->over = true;
}

void Component::Keep(Subscription subscription) {
  if (!destroyed()) subscriptions_.push_back(std::move(subscription));
}

void Component::Create() {
  if (destroyed()) return;
  OnCreate();
  created_ = true;
  AnnounceActivity();
}

void Component::AnnounceActivity() {
  if (!created_ || announced_active_ == IsActive()) return;
  announced_active_ = !announced_active_;
  announced_active_ ? OnEnable() : OnDisable();
}

void Component::AdvanceRoutines(float delta_time) {
  // Indexed and rechecked at each step, as a routine may add others or deactivate its component.
  for (std::size_t i = 0; i < routines_.size() && IsActive(); ++i) {
    RunningRoutine& running = *routines_[i];
    // A routine started in this frame has already run to its first wait.
    if (running.over || running.start_frame == node_.stage().frame()) continue;
    if (running.routine.Advance(delta_time)) running.over = true;
  }
  std::erase_if(routines_, [](const auto& running) { return running->over; });
}

void Component::Retire() {
  if (destroyed()) return;
  // Marked first, so that IsActive turns false and OnDisable precedes OnDestroy.
  MarkDestroyed();
  subscriptions_.clear();
  AnnounceActivity();
  if (created_) OnDestroy();
}

}  // namespace quorin
