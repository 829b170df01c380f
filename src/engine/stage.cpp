/*
 * Runs the callbacks of components phase by phase, in the order in which they entered. A component
 * also waits among the newcomers for its first frame, and `OnFrame` and `OnLateFrame` pass it over
 * until then. Destroyed components stay listed until `Sweep`, so a walk under way keeps its place.
 */
#include "engine/stage.h"

#include <utility>

// Callbacks add components while these lists are walked, hence the loops over indices.

namespace quorin {

void Stage::Enter(Component& component) {
  components_.push_back(&component);
  newcomers_.push_back({&component});
  if (!building_) component.Create();
}

void Stage::Build(const std::function<void()>& wire) {
  const std::size_t first = newcomers_.size();
  building_ = true;
  wire();
  building_ = false;

  // Components added by the `Create` calls below land past `end`; `building_` is false by then, so
  // `Enter` creates them itself.
  const std::size_t end = newcomers_.size();
  for (std::size_t i = first; i < end; ++i) {
    newcomers_[i].was_active_when_built = newcomers_[i].component->IsActive();
  }
  for (std::size_t i = first; i < end; ++i) newcomers_[i].component->Create();
}

void Stage::RunFirstFrames() {
  // One first frame may wake a component that the walk has already passed.
  for (bool ran_any = true; std::exchange(ran_any, false);) {
    for (std::size_t i = 0; i < newcomers_.size(); ++i) {
      // A copy, because a callback that adds a component may move the list's storage.
      const auto [component, was_active_when_built] = newcomers_[i];
      if (component->had_first_frame_ || component->destroyed()) continue;
      // One that was active when built gets its first frame even if it has been deactivated since;
      // others stay in the list until they are active.
      if (!was_active_when_built && !component->IsActive()) continue;
      component->had_first_frame_ = ran_any = true;
      component->OnFirstFrame();
    }
  }
}

void Stage::RunFrames(float delta_time) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.had_first_frame_ && component.IsActive()) component.OnFrame(delta_time);
  }
}

void Stage::RunRoutines(float delta_time) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->routines_.empty()) components_[i]->AdvanceRoutines(delta_time);
  }
}

void Stage::RunLateFrames() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.had_first_frame_ && component.IsActive()) component.OnLateFrame();
  }
}

void Stage::Sweep() {
  // Both lists are cleared of destroyed components before the buried ones are freed, since the
  // tests read the components themselves.
  std::erase_if(newcomers_, [](const Newcomer& newcomer) {
    return newcomer.component->had_first_frame_ || newcomer.component->destroyed();
  });
  std::erase_if(components_, [](const Component* component) { return component->destroyed(); });
  buried_components_.clear();
  buried_nodes_.clear();
}

void Stage::Close() {
  // Every quit callback comes before the first tree is taken down, so none finds the nodes already
  // destroyed by this call.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->destroyed()) components_[i]->OnQuit();
  }
  scene_root_.DestroyChildren();
  lasting_root_.DestroyChildren();
  Sweep();
}

}  // namespace quorin
