#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/image_picker.h"

namespace quorin {

/// Makes no sound, and remembers what would have been heard.
class RecordedAudio : public Audio {
 public:
  /// The clips played so far, each by its file's name without the extension.
  std::vector<std::string> played;
  float music_volume = 1;

  std::optional<AudioClip> LoadClip(const std::filesystem::path& file) override {
    if (!std::filesystem::exists(file)) return std::nullopt;
    clips_.push_back(file.stem());
    return static_cast<AudioClip>(clips_.size() - 1);
  }
  void PlayClip(AudioClip clip, float) override {
    played.push_back(clips_.at(static_cast<int>(clip)));
  }
  bool LoadMusic(const std::filesystem::path& file) override {
    return std::filesystem::exists(file);
  }
  void PlayMusic() override { music_playing_ = true; }
  void PauseMusic() override { music_playing_ = false; }
  bool IsMusicPlaying() const override { return music_playing_; }
  void SetMusicVolume(float volume) override { music_volume = volume; }

 private:
  std::vector<std::string> clips_;
  bool music_playing_ = false;
};

/// Answers at once with the file it was given beforehand; without one the pick is cancelled.
class ScriptedPicker : public ImagePicker {
 public:
  std::optional<std::filesystem::path> next_answer;

  void Open(const std::filesystem::path&) override {}
  std::optional<Answer> Poll() override { return Answer{std::exchange(next_answer, std::nullopt)}; }
};

/// Opens nothing, and remembers what was asked of it.
class RecordedDevice : public Device {
 public:
  std::vector<std::string> links;
  int haptic_ticks = 0;

  void OpenLink(const std::string& address) override { links.push_back(address); }
  void HapticTick() override { ++haptic_ticks; }
};

}  // namespace quorin
