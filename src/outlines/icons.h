#pragma once

#include "geometry/path.h"

/// The drawn icons of the round buttons. Each is filled, and lies in a square of side `diameter`
/// around the origin.
namespace quorin::Pathes {

/// A music note, slashed when off.
PathSet NoteIcon(bool isOn, float diameter);
/// A loudspeaker with its waves, or slashed and without them when off.
PathSet SpeakerIcon(bool isOn, float diameter);
PathSet Heart(float diameter);
/// An arrow to the left whose tail bends back under it.
PathSet undo(float diameter);
/// An arrow to the left whose tail turns down.
PathSet undo2(float diameter);
/// The community's speech bubble. It floats a little above the centre.
PathSet Discord(float d);
/// The store's wheel.
PathSet Steam(float d);
/// The wishlist: a heart with the store's wheel cut out of it.
PathSet SteamHeart(float d);
PathSet Globe(float diameter);

/// Share: an arrow that leaves a tray.
PathSet exportPath(float diameter);
/// Restart: two arrows that chase each other.
PathSet resetPath(float diameter);
PathSet LeaderboardCup(float diameter);
PathSet Achievements(float diameter);
PathSet StarPath(float diameter);
PathSet EnvelopePath(float diameter);
PathSet TrashPath(float diameter);
PathSet PowerOff(float diameter);
/// Language: letters of two scripts.
PathSet Letter(float diameter);
/// A graduation cap.
PathSet Tutorial(float diameter);
PathSet BackArrow(float diameter);

}  // namespace quorin::Pathes
