#pragma once

#include <functional>
#include <vector>

#include "base/ordered_map.h"
#include "catalogue/chapter.h"
#include "geometry/vector.h"
#include "model/card.h"

/// How the chapters make up the game.
namespace quorin::TheGame {

/// The six main chapters in play order. The settings store an index into this list.
const std::vector<Chapter>& chapters();

/// The lines of the chapter tree, from each chapter to those listed for it. They are only a
/// picture: `Chapter::keysToUnlock` decides what opens.
const OrderedMap<Chapter, std::vector<Chapter>>& tree();

/// The centres of the tree's buttons, in button diameters.
const OrderedMap<Chapter, Vec2>& treePositions();

const OrderedMap<Chapter, Card::Form>& chapterForm();

/// The pieces that the editor offers a player who has completed the chapters for which `all_solved`
/// holds: visible cards with new ids.
std::vector<Card> avaliablesCards(const std::function<bool(const Chapter&)>& all_solved);

}  // namespace quorin::TheGame
