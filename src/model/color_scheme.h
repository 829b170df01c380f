#pragma once

#include "base/color.h"
#include "model/color_ex.h"

namespace quorin {

/// The four colours in which a screen is drawn.
struct ColorScheme {
  static const ColorScheme defaultScheme;
  static const ColorScheme blackOnWhite;
  static const ColorScheme whiteOnBlack;
  static const ColorScheme hexagonScheme;
  static const ColorScheme octagram4Scheme;
  static const ColorScheme octagram8Scheme;
  static const ColorScheme violetScheme;

  static constexpr Color octagram4bg = ColorEx::Hex(0xFFEFB0);
  static constexpr Color octagram4outline = ColorEx::Hex(0xEEA216);
  static constexpr Color octagram8outline = ColorEx::Hex(0xD65362);

  /// The usual scheme of two colours: a highlight is the outline, darkened.
  static constexpr ColorScheme Of(Color background, Color outline, Color selection = kWhite) {
    return {background, outline, selection, quorin::Lerp(outline, kBlack, 0.3f)};
  }

  /// Blends colour by colour; `t` is clamped to [0, 1].
  static ColorScheme Lerp(const ColorScheme& a, const ColorScheme& b, float t);

  /// Some warm scheme.
  static ColorScheme Random();
  static ColorScheme mvBlue();

  bool operator==(const ColorScheme&) const = default;

  Color backgroundColor;
  /// Every stroke, text and silhouette.
  Color outlineColor;
  /// The dashes around the selected card.
  Color selectionColor;
  /// The outline of a pressed cell.
  Color highlightedOutlineColor;
};

inline constexpr ColorScheme ColorScheme::defaultScheme{
    ColorEx::Hex(0xF2E1C5), ColorEx::Hex(0x222222), kWhite,
    quorin::Lerp(ColorEx::Hex(0x222222), kWhite, 0.15f)};
inline constexpr ColorScheme ColorScheme::blackOnWhite{
    kWhite, kBlack, {0.65f, 0.65f, 0.7f, 1}, ColorEx::Hex(0x333333)};
inline constexpr ColorScheme ColorScheme::whiteOnBlack{kBlack, kWhite, ColorEx::Hex(0x999999),
                                                       ColorEx::Hex(0xCCCCCC)};
inline constexpr ColorScheme ColorScheme::hexagonScheme =
    Of(defaultScheme.outlineColor, defaultScheme.backgroundColor);
inline constexpr ColorScheme ColorScheme::octagram4Scheme =
    Of(octagram4bg, octagram4outline, {1, 1, 0.936f, 1});
inline constexpr ColorScheme ColorScheme::octagram8Scheme =
    Of(quorin::Lerp(octagram8outline, kWhite, 0.8f), octagram8outline);
inline constexpr ColorScheme ColorScheme::violetScheme =
    Of(ColorEx::Hex(0x161616), {0.5927458f, 0.1792898f, 0.745283f, 1});

}  // namespace quorin
