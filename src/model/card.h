#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/identifier.h"
#include "geometry/affine_transform.h"
#include "model/shape.h"

namespace quorin {

/// One flat piece on a board: a puzzle piece, or a picture or frame that is drawn the same way.
/// Its outline is in board units about the board's centre, y up.
struct Card {
  enum class Form { button, tetragon, hexagon, octagon, octagram, circle };

  enum class TransformationType { visible, flipSide, rotate };

  /// One move of the player, or one step in setting up a level.
  struct Transformation {
    static constexpr Transformation Visible(bool visible) {
      return {TransformationType::visible, visible};
    }
    /// Counter-clockwise about the board's centre, in steps of `Card::rotationStep`.
    static constexpr Transformation Rotate(int side) { return {TransformationType::rotate, side}; }
    /// Mirrors about the board's vertical axis.
    static constexpr Transformation FlipSide(int side) {
      return {TransformationType::flipSide, side};
    }

    bool Bool() const { return value == 1; }
    bool isVisibility() const { return type == TransformationType::visible; }
    bool IsRotation() const { return type == TransformationType::rotate; }

    /// The step that undoes this one.
    Transformation reversed() const;

    /// `value` rotation steps of `card`, in radians.
    double Angle(const Card& card) const { return card.rotationStep() * value; }

    /// How the step moves the outline of `card`; none if it only shows or hides it.
    std::optional<AffineTransform> AffineTransformation(const Card& card) const;

    bool operator==(const Transformation&) const = default;

    TransformationType type = TransformationType::visible;
    int value = 0;
  };

  /// Applied first to last.
  using Steps = std::vector<Transformation>;

  Card() = default;
  /// A visible picture that does not turn.
  explicit Card(Shape shape);
  Card(int sides, Form form, Shape shape, bool visible, Identifier id = Identifier::New());

  /// The form behind the two bytes of `CardFormExtension::uint8`, if they name one.
  static std::optional<Form> FormWithBytes(std::uint8_t kind, std::uint8_t n);
  static std::optional<Form> FormPolygon(std::uint8_t n);

  Card duplicate() const { return *this; }
  Card copyWithNewId() const { return {sides, form, shape, visible}; }

  /// The angle of one step, in radians.
  double rotationStep() const;

  /// All that `steps` do to this card's outline, as one transform.
  AffineTransform AffineTransformOf(const Steps& steps) const;

  Card TransformedBy(const AffineTransform& transform) const;
  Card TransformedBy(const Steps& steps) const;
  void ApplyTransformations(const Steps& steps);

  bool operator==(const Card&) const = default;

  /// Kept by every transformed copy.
  Identifier id;
  Form form = Form::button;
  /// Rotation steps in a full turn.
  int sides = 1;
  bool visible = false;
  Shape shape;

 private:
  void ApplyTransformation(const Transformation& step);
  void ApplyAffineTransform(const AffineTransform& transform);
};

/// One entry of the play history.
struct TransformationInfo {
  Identifier cardId;
  Card::Transformation transformation;

  bool operator==(const TransformationInfo&) const = default;
};

namespace CardFormExtension {

struct FormBytes {
  std::uint8_t kind = 0;
  std::uint8_t corners = 0;

  bool operator==(const FormBytes&) const = default;
};

/// The form as a level code stores it. A circle is stored as a button.
FormBytes uint8(Card::Form form);

}  // namespace CardFormExtension
}  // namespace quorin
