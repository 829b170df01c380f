/*
 * Plays clips and one piece of music through SDL_mixer. `sounds_` exists only if the audio device
 * opened, and every method checks it, so without a device the calls do nothing. Clips are kept by
 * index for the life of the object, while loading music replaces the previous piece.
 */
#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "platform/owned.h"

namespace quorin {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kAnyGroup = -1;
constexpr int kForever = -1;
/// Far more than the longest loop takes.
constexpr std::uint64_t kMaxSoundFileBytes = 64 << 20;
// SDL_mixer then frees the source itself, even if loading fails.
constexpr int kFreeSource = 1;

int MixerVolume(float volume) {
  // Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool Loaded(const void* sound, const std::filesystem::path& file) {
  if (!sound) Log("Cannot load {}: {}", file.string(), Mix_GetError());
  return sound != nullptr;
}

/// The file's bytes, for SDL_mixer to read from memory: it would wait for a pipe, or read a
/// device without end.
std::optional<std::string> ReadSound(const std::filesystem::path& file) {
  std::error_code error;
  std::string bytes = ReadFile(file, error, kMaxSoundFileBytes);
  if (!error) return bytes;
  Log("Cannot load {}: {}", file.string(), error.message());
  return std::nullopt;
}

// The source points into `bytes` without copying, so they must outlive it. The limit of 64 MiB
// lies well within an int.
SDL_RWops* FromMemory(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

struct MixerAudio::Sounds {
  std::vector<Owned<Mix_Chunk, Mix_FreeChunk>> clips;
  /// The music is read from these while it plays, so they go after it.
  std::string music_bytes;
  Owned<Mix_Music, Mix_FreeMusic> music;
};

MixerAudio::MixerAudio() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
    Log("There is no audio device, so the game is silent ({})", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  sounds_ = std::make_unique<Sounds>();
}

MixerAudio::~MixerAudio() {
  if (!sounds_) return;
  // Chunks and music must be freed while the mixer is still open.
  sounds_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioClip> MixerAudio::LoadClip(const std::filesystem::path& file) {
  if (!sounds_) return std::nullopt;
  const std::optional<std::string> bytes = ReadSound(file);
  if (!bytes) return std::nullopt;
  // A clip is decoded in full here, so `bytes` may go when the method returns.
  Owned<Mix_Chunk, Mix_FreeChunk> clip(Mix_LoadWAV_RW(FromMemory(*bytes), kFreeSource));
  if (!Loaded(clip.get(), file)) return std::nullopt;
  sounds_->clips.push_back(std::move(clip));
  // Clips are only ever appended, so an index stays valid.
  return static_cast<AudioClip>(sounds_->clips.size() - 1);
}

void MixerAudio::PlayClip(AudioClip clip, float volume) {
  if (!sounds_) return;
  int channel = Mix_GroupAvailable(kAnyGroup);
  // With all channels busy the oldest clip gives way; 0 covers the case where none is playing any
  // more.
  if (channel < 0) channel = std::max(Mix_GroupOldest(kAnyGroup), 0);
  // Volume belongs to the channel and would otherwise carry over from its last clip.
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, sounds_->clips.at(static_cast<int>(clip)).get(), 0);
}

bool MixerAudio::LoadMusic(const std::filesystem::path& file) {
  if (!sounds_) return false;
  // The old music reads from `music_bytes`, so it has to go before they are replaced. If loading
  // then fails, there is no music.
  sounds_->music.reset();
  std::optional<std::string> bytes = ReadSound(file);
  if (!bytes) return false;
  sounds_->music_bytes = *std::move(bytes);
  // Made from the member, not the local string, because moving a string may change where its bytes
  // lie.
  sounds_->music.reset(Mix_LoadMUS_RW(FromMemory(sounds_->music_bytes), kFreeSource));
  return Loaded(sounds_->music.get(), file);
}

void MixerAudio::PlayMusic() {
  if (!sounds_ || !sounds_->music) return;
  // Paused music still counts as playing, so it is not restarted but resumes where it stopped.
  if (!Mix_PlayingMusic()) Mix_PlayMusic(sounds_->music.get(), kForever);
  Mix_ResumeMusic();
}

void MixerAudio::PauseMusic() {
  if (sounds_) Mix_PauseMusic();
}

bool MixerAudio::IsMusicPlaying() const {
  return sounds_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudio::SetMusicVolume(float volume) {
  if (sounds_) Mix_VolumeMusic(MixerVolume(volume));
}

}  // namespace quorin
