#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/color_scheme.h"

namespace quorin {

/// A colour-vision mode.
struct Sight {
  static constexpr std::string_view regularName = "sight-regular";
  static constexpr std::string_view blackOnWhiteName = "sight-blackOnWhite";
  static constexpr std::string_view whiteOnBlackName = "sight-whiteOnBlack";

  static const Sight regular;
  static const Sight blackOnWhite;
  static const Sight whiteOnBlack;

  /// The modes in the order in which the player pages through them.
  static std::array<Sight, 3> list() { return {regular, whiteOnBlack, blackOnWhite}; }

  /// The mode of exactly that name, or else `regular`.
  static Sight Named(std::string_view name) {
    for (const Sight& sight : list()) {
      if (sight.name == name) return sight;
    }
    return regular;
  }

  bool operator==(const Sight&) const = default;

  /// What the settings store, and the key of the mode's label.
  std::string_view name = regularName;
  /// Takes the place of a screen's own scheme.
  std::optional<ColorScheme> scheme;
};

inline constexpr Sight Sight::regular{regularName, std::nullopt};
inline constexpr Sight Sight::blackOnWhite{blackOnWhiteName, ColorScheme::blackOnWhite};
inline constexpr Sight Sight::whiteOnBlack{whiteOnBlackName, ColorScheme::whiteOnBlack};

}  // namespace quorin
