#pragma once

#include <random>

#include "base/files.h"
#include "base/resources.h"
#include "catalogue/the_game.h"
#include "outlines/svg_map.h"
#include "share/binary_level.h"
#include "share/qr_card_builder.h"

namespace quorin {

/// A puzzle as the editor hands it over: distinct palette pieces for as long as there are any, the
/// first and most others shown and turned.
struct SamplePuzzle {
  SamplePuzzle(Card::Form form, int card_count, const ColorScheme& scheme) : scheme(scheme) {
    std::vector<Card> palette = TheGame::avaliablesCards([](const Chapter&) { return true; });
    std::erase_if(palette, [&](const Card& card) { return card.form != form; });
    std::minstd_rand random(card_count);
    for (int i = 0; i < card_count; ++i) {
      Card& card = start.cards.emplace_back(palette[i % palette.size()].copyWithNewId());
      card.visible = false;
      if (i % 5 == 4) continue;
      moves[card.id] = {Card::Transformation::Visible(true),
                        Card::Transformation::Rotate(static_cast<int>(random() % 15) - 7)};
    }
  }

  Map Target() const { return start.TransformedBy(moves); }
  std::string Code() const { return BinaryLevel::encode64(start, moves, scheme); }

  Image Export(Renderer& renderer) const {
    return QRCardBuilder(kExportCardSize, Target(), start, scheme, Code()).RenderWithQR(renderer);
  }

  Map start{Level::standardSize};
  StepsById moves;
  ColorScheme scheme;
};

/// What the game does at start-up.
inline void LoadNameLogo() {
  std::error_code error;
  SvgMap::quorinNameSvg = ReadFile(ResourcePath("QuorinName.svg"), error, kMaxSmallFileBytes);
}

}  // namespace quorin
