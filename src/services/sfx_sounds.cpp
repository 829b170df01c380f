/*
 * Loads a clip for each sound effect and one music track at construction, then plays them on
 * request. A sound's number picks its clip, and an absent clip travels on as an empty optional
 * that makes no sound. An effect takes its volume when it is played, while the music's volume goes
 * to the platform as soon as it is set.
 */
#include "services/sfx_sounds.h"

#include "base/log.h"
#include "base/resources.h"

namespace quorin {
namespace {

/// In the order of `SFX`.
constexpr std::string_view kClipNames[] = {"buttonTap",
                                           "start",
                                           "cardArrive",
                                           "cardStayVisible",
                                           "cardStayHidden",
                                           "finishContours",
                                           "flipCardAnimation",
                                           "rotateCard",
                                           "cardShowAnimation",
                                           "cardHideAnimation",
                                           "cardDragStart",
                                           "cardDragEnd",
                                           "locked"};
// Only the count is checked: two names in the wrong order would compile and swap their sounds.
static_assert(std::size(kClipNames) == static_cast<std::size_t>(SFX::locked) + 1);

}  // namespace

SfxSounds::SfxSounds(Node& node) : SingletonComponent(node), audio_(engine().platform().audio) {
  const std::filesystem::path folder = ResourcePath("sounds");
  // Without the folder `clips_` stays empty and `has_music_` false, so later requests play
  // nothing.
  if (std::error_code error; !std::filesystem::is_directory(folder, error)) {
    Log("SfxSounds Resource.Load fail");
    return;
  }
  for (const std::string_view name : kClipNames) {
    // A clip that gives none still takes its place, or the later sounds would each play a
    // neighbour's clip.
    clips_.push_back(audio_.LoadClip(folder / fmt::format("{}.ogg", name)));
  }
  has_music_ = audio_.LoadMusic(folder / "music.ogg");
  audio_.SetMusicVolume(music_volume_);
}

std::optional<AudioClip> SfxSounds::ClipForSound(SFX sound) const {
  const auto index = static_cast<std::size_t>(sound);
  return index < clips_.size() ? clips_[index] : std::nullopt;
}

void SfxSounds::PlayAudioClip(std::optional<AudioClip> clip) {
  if (clip) audio_.PlayClip(*clip, effects_volume_);
}

void SfxSounds::set_music_volume(float volume) {
  music_volume_ = volume;
  audio_.SetMusicVolume(volume);
}

void SfxSounds::MusicEnabled(bool enabled) {
  // Compared with the platform's own state, so asking twice for the same thing does nothing.
  if (!has_music_ || enabled == audio_.IsMusicPlaying()) return;
  enabled ? audio_.PlayMusic() : audio_.PauseMusic();
}

}  // namespace quorin
