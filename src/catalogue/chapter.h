#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/map_name.h"
#include "model/card.h"
#include "model/color_scheme.h"
#include "model/map.h"

namespace quorin {

/// A group of levels, named by its id. Any id is accepted: a lookup that has no answer for it logs
/// an "Undefined" line and falls back to a default.
struct Chapter {
  std::string value;

  static constexpr const char* DESCRIPTION_FORMAT = "Chapter({0})";

  static const Chapter tutorial, tetragon, tetragonSame, hexagon, hexagon36, hexagonSame, octagram8,
      octagramSame, editor, test, heartHex, heartOcta;

  /// "Chapter(tetragon)"
  std::string ToString() const;

  /// The chapters that must be complete before this one opens.
  std::vector<Chapter> keysToUnlock() const;

  ColorScheme scheme() const;

  /// The form of the chapter's cards; `button` if it has no levels.
  Card::Form form() const;

  /// The addresses of its levels, in order. The list lasts as long as the program.
  const std::vector<MapName>& mapNames() const;

  /// None for the last chapter of the play order, and for one that is not in it.
  std::optional<Chapter> nextChapter() const;

  /// The chapter's emblem at size `d`, card by card. The hearts' emblems are empty.
  Map Asterism(float d) const;

  /// The emblem as one even-odd outline, built once for each size and then kept.
  const PathSet& AsterismXorPath(float d) const;

  /// `AsterismXorPath` as a board of one card.
  Map AsterismXor(float d) const;

  bool operator==(const Chapter&) const = default;
};

// Inline, so that they are ready before the statics of any file that can name them.
inline const Chapter Chapter::tutorial{"tutorial"};
inline const Chapter Chapter::tetragon{"tetragon"};
inline const Chapter Chapter::tetragonSame{"tetragonSame"};
inline const Chapter Chapter::hexagon{"hexagon"};
inline const Chapter Chapter::hexagon36{"hexagon36"};
inline const Chapter Chapter::hexagonSame{"hexagonSame"};
inline const Chapter Chapter::octagram8{"octagram8"};
inline const Chapter Chapter::octagramSame{"octagramSame"};
inline const Chapter Chapter::editor{"editor"};
inline const Chapter Chapter::test{"test"};
inline const Chapter Chapter::heartHex{"heartHex"};
inline const Chapter Chapter::heartOcta{"heartOcta"};

}  // namespace quorin

template <>
struct std::hash<quorin::Chapter> {
  std::size_t operator()(const quorin::Chapter& chapter) const {
    return std::hash<std::string>()(chapter.value);
  }
};
