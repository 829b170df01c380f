#include "scenes/common/language_button.h"

#include "engine/shapes.h"
#include "geometry/path_transforms.h"
#include "geometry/polygons.h"
#include "interface/locale_text.h"

namespace quorin {
namespace {

constexpr float kFontSize = 0.36f;
constexpr float kMarkWidth = 0.22f;
/// From the caption to the centre of a mark.
constexpr float kMarkDistance = 1.5f * kMarkWidth;
/// What the caption leaves free at each end, so that the marks stay on the button.
constexpr float kMargin = kMarkDistance + kMarkWidth / 2;
constexpr int kMarkOrder = 10;

Node& AddMark(Node& button, std::string name) {
  Node& mark = button.AddChild(std::move(name));
  auto& diamond = mark.Add<FilledPolygon>();
  diamond.set_points(Pathes::ToVector2(Pathes::Polygon(4, kMarkWidth / 2.0, {}, 90.0)));
  diamond.sorting_order = kMarkOrder;
  return mark;
}

/// Which end of the button the caption keeps to: -1 the left, 1 the right, 0 neither.
int SideOf(LanguageButton::Align align) { return static_cast<int>(align) - 1; }

}  // namespace

LanguageButton::LanguageButton(Node& node, std::string code, Align align)
    : Component(node),
      code_(std::move(code)),
      align_(align),
      text_(node.AddChild("Text").Add<Text>()),
      checkbox_(AddMark(node, "CheckboxL")),
      checkbox2_(AddMark(node, "CheckboxR")) {
  text_.node().anchors = Anchors{};
  text_.font_size = kFontSize;
  text_.margins = {.left = kMargin, .right = kMargin};
  text_.align = align == Align::left    ? TextAlign::kLeft
                : align == Align::right ? TextAlign::kRight
                                        : TextAlign::kCenter;
  text_.language = code_;
  text_.right_to_left = IsRightToLeft(code_);
  SetEnabled(false);
}

void LanguageButton::SetEnabled(bool selected) {
  text_.bold = selected;
  checkbox_.set_active(selected);
  checkbox2_.set_active(selected);
}

void LanguageButton::Layout() {
  const float half_caption = text_.RenderedWidth() / 2;
  const float middle = SideOf(align_) * (node().size().x / 2 - kMargin - half_caption);
  checkbox_.position.x = middle - half_caption - kMarkDistance;
  checkbox2_.position.x = middle + half_caption + kMarkDistance;
}

void LanguageButton::OnLateFrame() {
  if (isSelected()) Layout();
}

}  // namespace quorin
