#pragma once

#include <optional>
#include <string_view>

#include "geometry/path.h"

namespace quorin::SvgFont {

/// A plain decimal such as "-12.5", whatever the locale: no exponent, no unit, no white space.
std::optional<float> ParseNumber(std::string_view text);

/// One contour for each sub-path. Understands the absolute commands M, L, C and Z with spaces or
/// line breaks between all tokens; any other token is logged and skipped.
PathSet ParseSvgPathData(std::string_view data);

}  // namespace quorin::SvgFont
