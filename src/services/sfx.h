#pragma once

#include <string_view>

namespace quorin {

class SfxSounds;

enum class SFX {
  buttonTap,
  start,
  cardArrive,
  cardStayVisible,
  cardStayHidden,
  finishContours,
  flipCardAnimation,
  rotateCard,
  cardShowAnimation,
  cardHideAnimation,
  cardDragStart,
  cardDragEnd,
  locked,
};

/// Sound effects and music, and the player's switch for each.
namespace Sfx {

/// The clips and the music, loaded on first use. Null only while the engine is being torn down.
SfxSounds* sfxSounds();

/// Silent while the effects are switched off. Effects overlap.
void Play(SFX sound);
inline void ButtonTap() { Play(SFX::buttonTap); }

bool EffectsEnabled();
void set_EffectsEnabled(bool enabled);

bool MusicEnabled();
/// Pauses or resumes the music at once.
void set_MusicEnabled(bool enabled);

/// Makes the music follow its switch, loading the sounds first if nothing has yet.
void UpdateBackgroundMusic();
inline void Start() { UpdateBackgroundMusic(); }

/// A switch among the preferences: 1 is on, any other number off.
bool GetBool(std::string_view key, bool fallback);
void SetBool(std::string_view key, bool value);

}  // namespace Sfx
}  // namespace quorin
