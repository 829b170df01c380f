/*
 * Plays sound effects and switches the music as two stored settings allow, both on by default. If
 * there is no SfxSounds instance, requests for sound are dropped but the settings are still
 * stored.
 */
#include "services/sfx.h"

#include "engine/engine.h"
#include "services/sfx_sounds.h"

namespace quorin::Sfx {
namespace {

constexpr std::string_view EffectsEnabledKey = "EffectsEnabled";
constexpr std::string_view MusicEnabledKey = "MusicEnabled";

}  // namespace

SfxSounds* sfxSounds() { return SfxSounds::Instance(); }

void Play(SFX sound) {
  if (!EffectsEnabled()) return;
  if (SfxSounds* const sounds = sfxSounds()) sounds->Play(sound);
}

bool EffectsEnabled() { return GetBool(EffectsEnabledKey, true); }

void set_EffectsEnabled(bool enabled) { SetBool(EffectsEnabledKey, enabled); }

bool MusicEnabled() { return GetBool(MusicEnabledKey, true); }

void set_MusicEnabled(bool enabled) {
  // Stored first, because UpdateBackgroundMusic reads the setting back.
  SetBool(MusicEnabledKey, enabled);
  UpdateBackgroundMusic();
}

void UpdateBackgroundMusic() {
  if (SfxSounds* const sounds = sfxSounds()) sounds->MusicEnabled(MusicEnabled());
}

bool GetBool(std::string_view key, bool fallback) {
  // The settings are integers: a fallback of true becomes 1, and any stored number other than 1
  // reads as off.
  return Engine::Current().preferences().GetInt(key, fallback) == 1;
}

void SetBool(std::string_view key, bool value) {
  Engine::Current().preferences().SetInt(key, value);
}

}  // namespace quorin::Sfx
