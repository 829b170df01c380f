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

 private:
  Audio& audio_;
  std::vector<std::optional<AudioClip>> clips_;
  bool has_music_ = false;
};

}  // namespace quorin
