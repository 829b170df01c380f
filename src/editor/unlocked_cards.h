#pragma once

#include <vector>

#include "catalogue/the_game.h"
#include "services/records.h"

namespace quorin {

/// The cards that the player has earned for the editor.
inline std::vector<Card> UnlockedCards() {
  return TheGame::avaliablesCards(
      [](const Chapter& chapter) { return Records::Instance()->allSolved(chapter); });
}

}  // namespace quorin
