/*
 * Draws the shapes of AllShapeNames twice each, at rest and highlighted, on one sheet per colour
 * scheme, and judges them by the pixels of a screenshot. AddSheet returns the buttons as normal,
 * pressed, normal, pressed, and the test depends on that order when it walks the joined list in
 * steps of two. What is checked is that a button stands out from its background and that pressing
 * it changes the picture, not which shape is drawn.
 */
#include <cstdlib>
#include <glm/common.hpp>

#include "drawing/shape_extension.h"
#include "imaging/image_files.h"
#include "interface/scene_kit.h"
#include "outlines/primitives.h"
#include "support/rendered_test.h"

namespace quorin {
namespace {

constexpr int kColumns = 7;
constexpr Vec2 kCell{2.5f, 1.9f};

/// Every shape, normal and pressed side by side, each with its name.
std::vector<const Node*> AddSheet(Node& sheet, const ColorScheme& scheme) {
  ShapeExtension::AddPolygones(sheet, PathSet{Pathes::Rect({18, 10})}, scheme.backgroundColor, -1);
  std::vector<const Node*> buttons;
  for (int i = 0; const ShapeName shape : AllShapeNames()) {
    // The division is one of integers, so a new row begins after seven shapes. For i = 8 the
    // column is 1 - 3 = -2 and the row 2.1 - 1 = 1.1, which gives the place (-5, 2.09).
    const Vec2 center = kCell * Vec2(i % kColumns - 3, 2.1f - i / kColumns);
    ++i;
    for (const float side : {-0.58f, 0.58f}) {
      ButtonShaper& button = AddButton(sheet, "Button", shape, {}, center + Vec2(side, 0));
      if (side > 0) button.Highlighted();
      buttons.push_back(&button.node());
    }
    Text& name = AddText(sheet, "Name");
    name.set_text(std::string(ToString(shape)));
    name.node().position = Vec3(center - Vec2(0, 0.8f), 0);
    name.node().set_size({kCell.x, 0.35f});
  }
  SetButtonsScheme(sheet, scheme);
  NodeHelpers::tintChildrenText(sheet, scheme.outlineColor);
  return buttons;
}

// Takes the red channel of a square of 2 * reach + 1 pixels a side, row by row, so two results of
// the same reach can be compared element by element.
std::vector<std::uint8_t> PixelsAround(const Image& image, glm::ivec2 center, int reach) {
  std::vector<std::uint8_t> reds;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) reds.push_back(image.at(center.x + x, center.y + y).r);
  }
  return reds;
}

using ButtonSheetTest = RenderedTest;

// With QUORIN_BUTTON_SHEET set, the picture is saved under that name.
TEST_F(ButtonSheetTest, EveryShapeIsSeenAndLooksDifferentWhenPressed) {
  // Two sheets of 18 by 10 units stand one above the other, so the window has about the
  // proportions of 18 to 20.
  driver().Resize({1778, 2000});
  std::vector<const Node*> buttons;
  Open([&](Scene& scene) {
    StartScene(scene);
    buttons = AddSheet(scene.Add("Light", {0, 5}), ColorScheme::defaultScheme);
    for (const Node* dark : AddSheet(scene.Add("Dark", {0, -5}), ColorScheme::hexagonScheme)) {
      buttons.push_back(dark);
    }
  });
  const Image image = driver().Shot();
  if (const char* const file = std::getenv("QUORIN_BUTTON_SHEET")) {
    EXPECT_FALSE(WritePng(file, image));
  }

  const auto pixels = [&](const Node* button) {
    return PixelsAround(image, glm::round(At(*button)), 55);
  };
  for (std::size_t i = 0; i < buttons.size(); i += 2) {
    SCOPED_TRACE(ToString(buttons[i]->Get<ButtonShaper>()->buttonShape));
    const auto normal = pixels(buttons[i]);
    const auto [darkest, lightest] = std::ranges::minmax(normal);
    EXPECT_GT(lightest - darkest, 150);
    EXPECT_TRUE(normal != pixels(buttons[i + 1]));
  }
}

}  // namespace
}  // namespace quorin
