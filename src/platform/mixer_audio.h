#pragma once

#include <memory>

#include "engine/platform/audio.h"

namespace quorin {

/// Sound through SDL_mixer. Without an audio device it logs one line and stays silent.
class MixerAudio : public Audio {
 public:
  MixerAudio();
  ~MixerAudio() override;

  std::optional<AudioClip> LoadClip(const std::filesystem::path& file) override;
  /// With every channel busy, the oldest sound gives way.
  void PlayClip(AudioClip clip, float volume) override;

  bool LoadMusic(const std::filesystem::path& file) override;
  void PlayMusic() override;
  void PauseMusic() override;
  bool IsMusicPlaying() const override;
  void SetMusicVolume(float volume) override;

 private:
  struct Sounds;

  /// None without a device.
  std::unique_ptr<Sounds> sounds_;
};

}  // namespace quorin
