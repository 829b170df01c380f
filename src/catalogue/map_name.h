#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/path.h"
#include "model/centroid_matrix.h"
#include "model/level.h"

namespace quorin {

/// How many of a target's cards cover each cell of `grid`. Both last as long as the program.
struct TargetImprint {
  const CentroidMatrix& grid;
  const CentroidMatrix::Imprint& counts;
};

/// The address of a level: a level table and a number in it, counted from 1.
struct MapName {
  std::string name;
  int n = 0;

  static constexpr const char* DESCRIPTION_FORMAT = "MapName.{0}.{1}";

  // Players' progress files hold these names, so they can never change.
  static constexpr const char* tutorialName = "tutorial";
  static constexpr const char* tetragonName = "tetragon";
  static constexpr const char* tetragonSameName = "tetragonSame";
  static constexpr const char* hexagonName = "hexagon";
  static constexpr const char* hexagon36Name = "hexagon36";
  static constexpr const char* hexagonSameName = "hexagonSame";
  static constexpr const char* octagramOf8name = "octagramOf8";
  static constexpr const char* octagramSameName = "octagramSame";
  static constexpr const char* generatedName = "generated";

  static MapName tutorial(int n) { return {tutorialName, n}; }
  static MapName tetragon(int n) { return {tetragonName, n}; }
  static MapName tetragonSame(int n) { return {tetragonSameName, n}; }
  static MapName hexagon(int n) { return {hexagonName, n}; }
  static MapName hexagon36(int n) { return {hexagon36Name, n}; }
  static MapName hexagonSame(int n) { return {hexagonSameName, n}; }
  static MapName octagramOf8(int n) { return {octagramOf8name, n}; }
  static MapName octagramSame(int n) { return {octagramSameName, n}; }
  static MapName generated(int n) { return {generatedName, n}; }

  /// The inverse of `AsKey`; whatever follows a second colon is ignored.
  /// Throws `std::invalid_argument` for a malformed key.
  static MapName FromKey(std::string_view key);

  /// The address as the progress file stores it: "octagramOf8:12".
  std::string AsKey() const;

  /// "MapName.tetragon.3"
  std::string ToString() const;

  /// The level at this address, or one of the fallback board if no table has this name.
  /// Throws `std::out_of_range` for a number that the table refuses.
  Level level() const;

  /// None for a table without a grid.
  std::optional<TargetImprint> Imprint() const;

  /// The target's silhouette as the cells of its grid. None for a table without a grid.
  std::optional<PathSet> CentroidXor() const;

  bool operator==(const MapName&) const = default;
};

}  // namespace quorin

template <>
struct std::hash<quorin::MapName> {
  std::size_t operator()(const quorin::MapName& address) const {
    return std::hash<std::string>()(address.name) * 31 + static_cast<std::size_t>(address.n);
  }
};
