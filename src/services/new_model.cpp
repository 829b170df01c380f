/*
 * Builds models whose sight comes from MySettings and whose card sounds and ticks go to Sfx and
 * Haptic, by giving each the same context object.
 */
#include "services/new_model.h"

#include "services/haptic.h"
#include "services/my_settings.h"
#include "services/sfx.h"

namespace quorin {
namespace {

class ServicesContext final : public PlayerContext {
 public:
  // Looked up on each call, so a sight chosen after the model was built is returned too.
  Sight sight() const override { return MySettings::sight(); }
  void PlayCardSound() override { Sfx::Play(SFX::cardShowAnimation); }
  void GiveHapticTick() override { Haptic::Feedback(HapticIntensity::Light); }
};

// It has no state, so one serves every model of every run.
constinit ServicesContext player;

}  // namespace

std::shared_ptr<Model> NewModel(Level level, LevelIdentifier id) {
  return std::make_shared<Model>(std::move(level), std::move(id), player);
}

std::shared_ptr<Model> NewModel(const LevelIdentifier& id) {
  std::optional<Level> level = id.GetLevel();
  // Moving the level into the other overload avoids a copy.
  return level ? NewModel(std::move(*level), id) : nullptr;
}

std::shared_ptr<MutableModel> NewMutableModel(Level level, LevelIdentifier id) {
  return std::make_shared<MutableModel>(std::move(level), std::move(id), player);
}

}  // namespace quorin
