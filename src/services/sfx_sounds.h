#pragma once

#include <optional>
#include <vector>

#include "engine/platform/audio.h"
#include "services/sfx.h"
#include "services/singleton_component.h"

namespace quorin {

/// The loaded clips and music. It knows nothing of the player's switches: `Sfx` does. Whatever
/// could not be loaded is silent.
class SfxSounds final : public SingletonComponent<SfxSounds> {
 public:
  static constexpr const char* kName = "SfxSounds";

  explicit SfxSounds(Node& node);

  std::optional<AudioClip> ClipForSound(SFX sound) const;
  void PlayAudioClip(std::optional<AudioClip> clip);
  void Play(SFX sound) { PlayAudioClip(ClipForSound(sound)); }

  /// Pauses the music, or lets it go on from where it was.
  void MusicEnabled(bool enabled);

  /// Volumes run from 0 to 1.
  float effects_volume() const { return effects_volume_; }
  void set_effects_volume(float volume) { effects_volume_ = volume; }
  float music_volume() const { return music_volume_; }
  void set_music_volume(float volume);

 private:
  static constexpr float kVolume = 0.75f;

  Audio& audio_;
  std::vector<std::optional<AudioClip>> clips_;
  bool has_music_ = false;
  float effects_volume_ = kVolume;
  float music_volume_ = kVolume;
};

}  // namespace quorin
