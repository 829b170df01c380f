#pragma once

#include <optional>
#include <vector>

#include "imaging/image.h"

namespace quorin {

/// A rectangle of pixels, placed by its top left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

namespace ImageLoadExtension {

/// The part of `rect` that lies within `image`, which may be nothing.
Image GetPixelsInRect(const Image& image, PixelRect rect);

/// Whether two edges of `color` start at this pixel, one to the right and one down.
bool isCorner(const Image& image, int x, int y, Color32 color);

/// The rectangle of `color`, outlined or filled, whose top left corner is this pixel.
std::optional<PixelRect> GetRect(const Image& image, int x, int y, Color32 color);

/// Every such rectangle, in reading order.
std::vector<PixelRect> findRects(const Image& image, Color32 color);

/// These draw a pixel or one-pixel outlines, and leave out what falls outside `image`.
void draw(Image& image, int x, int y, Color32 color);
void drawRect(Image& image, PixelRect rect, Color32 color);
void drawRects(Image& image, const std::vector<PixelRect>& rects, Color32 color);

}  // namespace ImageLoadExtension
}  // namespace quorin
