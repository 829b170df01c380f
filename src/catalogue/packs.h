#pragma once

#include "catalogue/level_pack.h"

namespace quorin {

// In these packs every level is played with elements of one figure.
const LevelPack& TutorialPack();
const LevelPack& TetragonPack();
const LevelPack& Hexagon18Pack();
const LevelPack& Hexagon36Pack();
const LevelPack& OctagramPack();

// In these every level brings its own six cards, copies of a few outlines.
const LevelPack& TetragonSamePack();
const LevelPack& HexagonSamePack();
const LevelPack& OctagramSamePack();

/// The levels of the developers' test chapter.
const LevelPack& GeneratedPack();

}  // namespace quorin
