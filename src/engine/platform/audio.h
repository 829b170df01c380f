#pragma once

#include <filesystem>
#include <optional>

namespace quorin {

/// A loaded sound effect. It stays valid for as long as the `Audio` that loaded it.
enum class AudioClip : int {};

/// One music loop and any number of overlapping effects. Volumes run from 0 to 1. Without an audio
/// device nothing loads and nothing is heard.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual std::optional<AudioClip> LoadClip(const std::filesystem::path& file) = 0;
  virtual void PlayClip(AudioClip clip, float volume) = 0;

  virtual bool LoadMusic(const std::filesystem::path& file) = 0;
  /// Starts the loop, or resumes it where it was paused.
  virtual void PlayMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace quorin
