#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/path.h"
#include "geometry/vector.h"

namespace quorin {

/// What the game reads of an SVG document: its size and its paths.
struct SvgDocument {
  struct Element {
    /// Throws `std::runtime_error` if there is no such attribute.
    const std::string& Attribute(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> attributes;
  };

  /// `default_size` stands in for a size that is not a pair of plain numbers. None for a text
  /// without a root element; throws `std::runtime_error` for one that is malformed or has no size.
  static std::optional<SvgDocument> Parse(std::string_view text, Vec2 default_size);

  /// What the path data draws, around the centre of the document, y up.
  PathSet Outline(std::string_view data) const;

  Vec2 size{0};
  /// In document order.
  std::vector<Element> paths;
};

}  // namespace quorin
