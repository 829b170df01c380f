/*
 * Draws small scenes through the real renderer and checks the pixels of the captured image. Tests
 * give places in world units, and PixelAt turns them into pixels. Unless a test sets a background,
 * shapes lie on black, so the expected values can be worked out from colour and alpha alone. Some
 * tests look at what the drawing costs as well: the number of batches and of textures held.
 */
#include <gmock/gmock.h>

#include "drawing/shape_extension.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/veil.h"
#include "support/rendered_test.h"

namespace quorin {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The corners run anticlockwise around the origin; half is half the length of a side.
Contour Square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

class Rendering : public RenderedTest {
 protected:
  Color32 PixelAt(const Image& shot, Vec2 world) {
    const glm::ivec2 pixel(At(world));
    return shot.at(pixel.x, pixel.y);
  }

  Sprite& AddSprite(Image image, float pixels_per_unit) {
    Sprite& sprite = scene().Add("Sprite").Add<Sprite>();
    // The sprite holds the image by a shared pointer, so a test can replace it and see what
    // becomes of the texture.
    sprite.image = std::make_shared<Image>(std::move(image));
    sprite.pixels_per_unit = pixels_per_unit;
    return sprite;
  }
};

TEST_F(Rendering, AnEvenOddFillHasItsHole) {
  scene().camera().background = kBlue;
  ShapeExtension::AddPolygones(scene().Add("Ring", {3, 2}), Contours{Square(2), Square(1)}, kRed,
                               0);
  const Image shot = driver().Shot();
  // 1.5 above the middle of the ring, between the inner edge at 1 and the outer one at 2.
  EXPECT_EQ(PixelAt(shot, {3, 3.5f}), ToColor32(kRed));
  EXPECT_EQ(PixelAt(shot, {3, 2}), ToColor32(kBlue));
  EXPECT_EQ(PixelAt(shot, {3, -3.5f}), ToColor32(kBlue)) << "the picture is upside down";
}

TEST_F(Rendering, SortingOrderComesBeforeTreeOrder) {
  // Added first but with the higher order, so it ends on top. The other two share an order, and
  // there the later one covers the earlier.
  ShapeExtension::AddFastPolygone(scene().root(), Square(1), kRed, 1);
  ShapeExtension::AddFastPolygone(scene().root(), Square(3), kWhite, 0);
  ShapeExtension::AddFastPolygone(scene().root(), Square(2), kBlue, 0);
  const Image shot = driver().Shot();
  EXPECT_EQ(PixelAt(shot, {0, 0}), ToColor32(kRed));
  EXPECT_EQ(PixelAt(shot, {1.5f, 0}), ToColor32(kBlue));
  EXPECT_EQ(PixelAt(shot, {2.5f, 0}), ToColor32(kWhite));
}

// Translucent, so that a sample covered twice shows as well as one that is missed.
TEST_F(Rendering, TrianglesMeetWithoutASeamOnACardSizedCapture) {
  driver().Resize({1920, 3414});
  // 37 corners at 0.17 radians reach 6.12, almost the full turn of 6.28. With a radius of 9 the
  // disc covers the whole picture.
  Contour disc;
  for (int i = 0; i < 37; ++i)
    disc.push_back(9.0f * Vec2(std::cos(i * 0.17f), std::sin(i * 0.17f)));
  ShapeExtension::AddPolygones(scene().root(), Contours{disc}, kWhite.WithAlpha(0.4f), 0);
  const Image shot = driver().Shot();
  // 0.4 of 255 is 102. A pixel covered twice would be brighter and one left out black, so the
  // count must be that of all the pixels.
  EXPECT_EQ(std::ranges::count(shot.pixels, Color32{102, 102, 102, 255}), 1920 * 3414);
}

TEST_F(Rendering, OpaqueAndTranslucentShapesByTurnsBlendRightInAFewCalls) {
  for (int i = 0; i < 250; ++i) {
    // The first two pairs are larger, so at x = 3 only they are seen, while all 250 lie over the
    // middle.
    ShapeExtension::AddFastPolygone(scene().root(), Square(i < 2 ? 4 : 2), kRed, 0);
    ShapeExtension::AddFastPolygone(scene().root(), Square(i < 2 ? 4 : 2), kBlue.WithAlpha(0.4f),
                                    0);
  }
  // There are 500 shapes, so opaque and translucent ones must share batches without losing their
  // order.
  EXPECT_LE(engine().Draw().batches().size(), 10u);
  const Image shot = driver().Shot();
  // The last red hides what is below it, and the blue over it gives 0.6 of 255 = 153 red and 0.4
  // of 255 = 102 blue.
  EXPECT_EQ(PixelAt(shot, {3, 0}), (Color32{153, 0, 102, 255}));
  EXPECT_EQ(PixelAt(shot, {0, 0}), (Color32{153, 0, 102, 255}));
}

TEST_F(Rendering, AVeilLooksLikeAFillOfTheWholeScreenOverShapesAndOverImages) {
  constexpr Color kMist{0.2f, 0.9f, 0.5f, 0.7f};
  scene().camera().background = kBlue;
  ShapeExtension::AddFastPolygone(scene().root(), Square(3), kRed, -2);
  ShapeExtension::AddFastPolygone(scene().root(), Square(4), kWhite.WithAlpha(0.4f), -1);
  ShapeExtension::AddFastPolygone(scene().root(), Square(0.5f), kRed, 2);
  // Large enough to cover the view, and in the same order as the veil, so the two can change
  // places. The small red square at order 2 must stay above both.
  FilledPolygon& fill = ShapeExtension::AddFastPolygone(scene().root(), Square(20), kClear, 1);
  Veil& veil = scene().root().Add<Veil>();
  veil.sorting_order = 1;

  for (const bool with_image : {false, true}) {
    if (with_image) AddSprite(Image(4, 4, ToColor32(kBlue)), 1);
    // One of the two has the colour while the other is clear. The swap below exchanges them
    // between the two shots.
    fill.color = kMist, veil.color = kClear;
    const Image filled = driver().Shot();
    std::swap(fill.color, veil.color);
    const auto alike = [](Color32 a, Color32 b) {
      // The channels become int before they are subtracted, so a negative difference does not
      // wrap. Two levels are left for rounding.
      return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 2;
    };
    EXPECT_TRUE(std::ranges::equal(driver().Shot().pixels, filled.pixels, alike)) << with_image;
  }
}

TEST_F(Rendering, SlantedEdgesAreSmooth) {
  // Upright edges could fall exactly between pixels and leave no grey, hence the turn by ten
  // degrees.
  ShapeExtension::AddFastPolygone(scene().root(), Square(2), kWhite, 0).node().rotation.z = 10;
  const auto is_grey = [](Color32 pixel) { return pixel.r > 0 && pixel.r < 255; };
  EXPECT_GT(std::ranges::count_if(driver().Shot().pixels, is_grey), 500);
}

TEST_F(Rendering, AShrunkenSpriteAveragesItsPixelsAndClearOnesLendNoColour) {
  // The clear pixels are green on purpose: averaging colours without regard to alpha would let the
  // green show.
  Image stripes(512, 512, {0, 255, 0, 0});
  // The width is a multiple of four, so the red pixels form columns. One in four is red, and 255 /
  // 4 is about 64.
  for (std::size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = {255, 0, 0, 255};
  AddSprite(std::move(stripes), 777);
  const Image shot = driver().Shot();
  for (float x = -0.2f; x < 0.2f; x += 0.02f) {
    EXPECT_NEAR(PixelAt(shot, {x, 0}).r, 64, 3);
    EXPECT_EQ(PixelAt(shot, {x, 0}).g, 0);
  }
}

TEST_F(Rendering, TextReachesTheScreenPixelForPixel) {
  // The place is off the pixel grid on purpose. If the text were not snapped to it, filtering
  // would change the levels.
  Text& text = scene().Add("Label", {0.013f, 0.027f}).Add<Text>();
  text.node().set_size({4, 1});
  text.set_text("Quorin");
  const auto levels = [](const Image& image, std::uint8_t Color32::*channel) {
    std::vector<int> lit;
    for (const Color32& pixel : image.pixels) {
      if (pixel.*channel > 0) lit.push_back(pixel.*channel);
    }
    return lit;
  };
  // White text on black shows its alpha as red. Both lists leave out the zeros and run row by row,
  // so they agree only if no pixel was blended with its neighbour.
  EXPECT_EQ(levels(driver().Shot(), &Color32::r), levels(*text.Shaped().image, &Color32::a));
}

TEST_F(Rendering, ATextureLastsAsLongAsItsImage) {
  Sprite& sprite = AddSprite(Image(4, 4, ToColor32(kRed)), 1);
  // Draws the red image first, so that it has a texture to be given up.
  driver().Run(0.05f);
  sprite.image = std::make_shared<Image>(4, 4, ToColor32(kBlue));
  EXPECT_EQ(PixelAt(driver().Shot(), {0, 0}), ToColor32(kBlue));
  EXPECT_EQ(graphics().renderer.texture_count(), 1u);

  sprite.Destroy();
  // Lets frames pass after the sprite is gone, and then no texture may be left.
  driver().Run(0.05f);
  EXPECT_EQ(graphics().renderer.texture_count(), 0u);
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace quorin
