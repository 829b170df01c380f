/*
 * Applies the steps of play to a card and converts its form to and from two bytes. A step yields
 * an affine transform if it moves the outline, or none if it sets visibility, and
 * `ApplyTransformation` branches on that. Transforms replace the shape and leave the id, form and
 * side count alone.
 */
#include "model/card.h"

#include <algorithm>
#include <utility>

#include "geometry/euclid.h"

namespace quorin {
namespace {

// These values go into the form bytes, so reordering them would change how stored forms are read.
enum FormKind : std::uint8_t { kButtonKind, kPolygonKind, kStarKind };

}  // namespace

// A flip is its own inverse and is returned unchanged. For visibility any value but 1 counts as
// hidden, so its reverse is 1.
Card::Transformation Card::Transformation::reversed() const {
  if (isVisibility()) return Visible(!Bool());
  // Negated in 64 bits, where even the lowest count cannot overflow.
  return IsRotation() ? Rotate(static_cast<int>(-std::int64_t{value})) : *this;
}

std::optional<AffineTransform> Card::Transformation::AffineTransformation(const Card& card) const {
  if (isVisibility()) return std::nullopt;
  // The flip ignores `value`: it mirrors whatever the count is.
  return IsRotation() ? AffineTransform::Rotation(Angle(card)) : AffineTransform::Scale(-1, 1);
}

// With one side a rotation step is a full turn, which leaves the picture as it was.
Card::Card(Shape shape) : Card(1, Form::button, std::move(shape), true) {}

Card::Card(int sides, Form form, Shape shape, bool visible, Identifier id)
    : id(id), form(form), sides(sides), visible(visible), shape(std::move(shape)) {}

// `n` matters for polygons alone. The bytes 1 and 6 give a hexagon, 1 and 5 give none, and 2 gives
// an octagram with any `n`.
std::optional<Card::Form> Card::FormWithBytes(std::uint8_t kind, std::uint8_t n) {
  switch (kind) {
    case kButtonKind: return Form::button;
    case kPolygonKind: return FormPolygon(n);
    case kStarKind: return Form::octagram;
    default: return std::nullopt;
  }
}

std::optional<Card::Form> Card::FormPolygon(std::uint8_t n) {
  switch (n) {
    case 4: return Form::tetragon;
    case 6: return Form::hexagon;
    case 8: return Form::octagon;
    default: return std::nullopt;
  }
}

double Card::rotationStep() const {
  // A level code can claim that a card has no sides.
  return Euclid::kFullTurn / std::max(sides, 1);
}

// The order matters, since a flip and a rotation do not commute. Visibility steps are passed over,
// and no steps at all give the transform as default-built.
AffineTransform Card::AffineTransformOf(const Steps& steps) const {
  AffineTransform all;
  for (const Transformation& step : steps) {
    if (const auto move = step.AffineTransformation(*this)) all = all.Concatenating(*move);
  }
  return all;
}

Card Card::TransformedBy(const AffineTransform& transform) const {
  return {sides, form, shape.transformedBy(transform), visible, id};
}

Card Card::TransformedBy(const Steps& steps) const {
  Card card = *this;
  card.ApplyTransformations(steps);
  return card;
}

void Card::ApplyTransformations(const Steps& steps) {
  for (const Transformation& step : steps) ApplyTransformation(step);
}

void Card::ApplyTransformation(const Transformation& step) {
  // The angle depends on `sides`, which no step changes, so applying steps one by one agrees with
  // `AffineTransformOf`.
  if (const auto move = step.AffineTransformation(*this)) {
    ApplyAffineTransform(*move);
  } else {
    visible = step.Bool();
  }
}

void Card::ApplyAffineTransform(const AffineTransform& transform) {
  shape = shape.transformedBy(transform);
}

CardFormExtension::FormBytes CardFormExtension::uint8(Card::Form form) {
  switch (form) {
    case Card::Form::tetragon: return {kPolygonKind, 4};
    case Card::Form::hexagon: return {kPolygonKind, 6};
    case Card::Form::octagon: return {kPolygonKind, 8};
    case Card::Form::octagram: return {kStarKind, 8};
    default: return {kButtonKind, 0};
  }
}

}  // namespace quorin
