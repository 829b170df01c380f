/*
 * Joins the level writer and reader to Base64, so that a puzzle can travel as text and come back
 * as a level.
 */
#include "share/binary_level.h"

#include "base/base64.h"
#include "share/binary_level_reader.h"
#include "share/binary_level_writer.h"

namespace quorin::BinaryLevel {

Bytes encode(const Map& started_map, const StepsById& transformations, const ColorScheme& scheme) {
  BinaryLevelWriter writer(started_map, transformations, scheme);
  writer.build();
  return writer.dataAsArray();
}

std::string encode64(const Map& started_map, const StepsById& transformations,
                     const ColorScheme& scheme) {
  return Base64Helper::Encode(encode(started_map, transformations, scheme));
}

std::optional<Level> decode(std::string_view text) {
  const std::optional<Bytes> bytes = Base64Helper::TryParse(text);
  // Text that does not parse, or parses to no bytes, ends here and never reaches the reader or its
  // log lines.
  if (!bytes || bytes->empty()) return std::nullopt;
  return BinaryLevelReader(*bytes).build();
}

}  // namespace quorin::BinaryLevel
