#pragma once

#include <cmath>

#include "geometry/vector.h"
#include "share/pixel_rects.h"

namespace quorin {

/// Where things lie on a card, in pixels. From the top: the header, the band with the QR code, the
/// board in the very middle, and the tray. A reader finds the code by the same rule, at any size.
struct CardLayout {
  /// The margin and the header's emblems, as parts of the width.
  static constexpr float qrPadding = 0.05f;
  static constexpr float qrHeight = 0.15f;

  /// The code's side, as a part of its band.
  static constexpr float kCodeInBand = 0.7f;

  CardLayout(float width, float height) : width(width), height(height) {}

  /// A square in the middle of the band.
  PixelRect SquareInBand(int side) const {
    const float half = side / 2.0f;
    const float left = std::ceil(width / 2 - half);
    const float from_bottom = std::ceil(height - header - band / 2 - half);
    return {static_cast<int>(left), static_cast<int>(height - from_bottom) - side, side, side};
  }

  PixelRect CodeSquare() const { return SquareInBand(static_cast<int>(kCodeInBand * band)); }

  float width;
  float height;
  float board = std::nearbyint(width * (1 - 4 * qrPadding));  ///< Its diameter.
  float emblem = width * qrHeight;                            ///< Its diameter.
  float header = width * (qrPadding + 0.85f * qrHeight);      ///< Its height.
  float band = (height - board) / 2 - header;  ///< Its height; not positive on a squat picture.

  /// Of the right emblem, from the centre of the card with y up.
  Vec2 emblem_centre = Vec2(width, height) / 2.0f - (width * qrPadding + emblem / 2);
};

}  // namespace quorin
