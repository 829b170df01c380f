#pragma once

#include <memory>
#include <string>

#include "gameplay/model.h"
#include "imaging/image.h"

namespace quorin {

/// A puzzle as it is passed on. The picture on its card and its level code both come from these
/// fields, so the two cannot disagree.
struct Puzzle {
  /// What its card is called in the gallery.
  static constexpr const char* kFileName = "QuorinCard.png";

  /// The board as the moves so far leave it, once whatever is turning or fading has come to rest.
  static Puzzle OnBoard(const Model& model);

  /// The board to reach.
  Map Target() const { return start.TransformedBy(solution); }
  /// False while no card is shown, or those shown cancel out.
  bool HasPicture() const;

  std::string LevelCode() const;
  /// The card with the QR code, or null when it could not be made.
  std::shared_ptr<const Image> RenderCard() const;

  /// Every card hidden and unturned.
  Map start;
  StepsById solution;
  ColorScheme scheme;
};

}  // namespace quorin
