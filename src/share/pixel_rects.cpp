/*
 * Cuts a part out of a picture, finds rectangles of one colour and draws outlines. The search
 * follows edges: a pixel where two edges start gives a width and a height, and walking back from
 * the opposite corner confirms them. Both the search and the drawing test each position against
 * the image first, so a place outside it counts as another colour or is skipped.
 */
#include "share/pixel_rects.h"

#include <algorithm>

#include "imaging/byte_color.h"

namespace quorin::ImageLoadExtension {
namespace {

bool Contains(const Image& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

bool Has(const Image& image, int x, int y, Color32 color) {
  return Contains(image, x, y) && ByteColorExtension::sameRGB(image.at(x, y), color);
}

/// How many pixels of `color` follow one another from (x, y) in steps of (dx, dy).
int Run(const Image& image, int x, int y, int dx, int dy, Color32 color) {
  // Stays zero when (x, y) itself has another colour. The side of the image ends a run too.
  int length = 0;
  while (Has(image, x + length * dx, y + length * dy, color)) ++length;
  return length;
}

/// The rectangle spanned by the two edges that start at (x, y).
PixelRect findRectCorner(const Image& image, int x, int y, Color32 color) {
  return {x, y, Run(image, x, y, 1, 0, color), Run(image, x, y, 0, 1, color)};
}

/// Whether the other two edges of `rect` meet in the corner diagonal to its first.
bool isDiagonal(const Image& image, PixelRect rect, Color32 color) {
  // The last pixel lies inside the rectangle, hence the minus one: 4 by 3 at (2, 1) ends at (5,
  // 3).
  const int right = rect.x + rect.width - 1;
  const int bottom = rect.y + rect.height - 1;
  // Longer runs pass as well, since the colour may go on to the left of the rectangle or above it.
  return Run(image, right, bottom, -1, 0, color) >= rect.width &&
         Run(image, right, bottom, 0, -1, color) >= rect.height;
}

}  // namespace

Image GetPixelsInRect(const Image& image, PixelRect rect) {
  // Clipping can make the part smaller than `rect`: x = -5 and width 20 on a picture 10 wide leave
  // columns 0 to 9.
  const int left = std::max(rect.x, 0);
  const int top = std::max(rect.y, 0);
  const int right = std::min(rect.x + rect.width, image.width);
  const int bottom = std::min(rect.y + rect.height, image.height);
  if (left >= right || top >= bottom) return {};

  Image part(right - left, bottom - top);
  for (int y = 0; y < part.height; ++y) {
    std::copy_n(&image.at(left, top + y), part.width, &part.at(0, y));
  }
  return part;
}

bool isCorner(const Image& image, int x, int y, Color32 color) {
  const auto has = [&](int dx, int dy) { return Has(image, x + dx, y + dy, color); };
  // The neighbours to the left and above must differ, so a filled rectangle yields one corner and
  // not one for each pixel. The right and lower ones must match, so both sides are at least two
  // pixels long.
  return has(0, 0) && has(1, 0) && has(0, 1) && !has(-1, 0) && !has(0, -1);
}

std::optional<PixelRect> GetRect(const Image& image, int x, int y, Color32 color) {
  if (!isCorner(image, x, y, color)) return std::nullopt;
  const PixelRect rect = findRectCorner(image, x, y, color);
  if (!isDiagonal(image, rect, color)) return std::nullopt;
  return rect;
}

std::vector<PixelRect> findRects(const Image& image, Color32 color) {
  std::vector<PixelRect> rects;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (const auto rect = GetRect(image, x, y, color)) rects.push_back(*rect);
    }
  }
  return rects;
}

void draw(Image& image, int x, int y, Color32 color) {
  if (Contains(image, x, y)) image.at(x, y) = color;
}

void drawRect(Image& image, PixelRect rect, Color32 color) {
  for (int x = rect.x; x < rect.x + rect.width; ++x) {
    for (const int y : {rect.y, rect.y + rect.height - 1}) draw(image, x, y, color);
  }
  // The corners are painted a second time, which changes nothing because `draw` replaces a pixel
  // and does not blend.
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    for (const int x : {rect.x, rect.x + rect.width - 1}) draw(image, x, y, color);
  }
}

void drawRects(Image& image, const std::vector<PixelRect>& rects, Color32 color) {
  for (const PixelRect rect : rects) drawRect(image, rect, color);
}

}  // namespace quorin::ImageLoadExtension
