#include "model/card_form.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/polygons.h"

namespace quorin::CardFormExtension {
namespace {

using Form = Card::Form;

/// The octagram counts as one of its two squares.
int Corners(Form form) {
  switch (form) {
    case Form::button: return 10;
    case Form::tetragon:
    case Form::octagram: return 4;
    case Form::hexagon: return 6;
    case Form::octagon: return 8;
    default: return 72;
  }
}

/// The circumradius of the regular polygon whose inscribed circle has radius `r`.
float radiusOfOutsribed(float r, int corners) {
  const float half_side = r * static_cast<float>(std::tan(std::numbers::pi / corners));
  return std::sqrt(r * r + half_side * half_side);
}

}  // namespace

float OutRadiusToInscribeCircle(Form form, float r) {
  return form == Form::circle ? r : radiusOfOutsribed(r, Corners(form));
}

PathSet Path(Form form, float diameter) {
  if (form == Form::octagram) return {Pathes::octogram(diameter)};
  return Pathes::Polygon(Corners(form), diameter / 2, {}, form == Form::button ? 0.0f : 90.0f);
}

RimWidths TwoLines(Form, float d, float min_thickness) {
  // In proportion to a line of 0.14 on the board of the play screen, which is 7.5 across.
  const float unit = std::max(d * 0.14f / 7.5f, min_thickness);
  return {1.5f * unit, 3 * unit, 3 * unit};
}

Map buttonMap(Form form, float d, float line_width_out, float spacer, float line_width_inner,
              const ColorScheme& scheme) {
  const auto rim = [&](float diameter, float width) {
    return Card(Shape(scheme.outlineColor, kClear, Path(form, diameter), width));
  };
  const float inner_d = d - line_width_out - 2 * spacer - line_width_inner;
  return {d + 2, {rim(d, line_width_out), rim(inner_d, line_width_inner)}};
}

Map buttonMap(Form form, float d) {
  constexpr float kHairline = 0.001f;
  const auto [outer, gap, inner] = TwoLines(form, d, kHairline);
  return buttonMap(form, d, outer, gap, inner, ColorScheme::defaultScheme);
}

}  // namespace quorin::CardFormExtension
