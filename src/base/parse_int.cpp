/*
 * Trims white space, then lets `std::from_chars` read the number.
 */
#include "base/parse_int.h"

#include <charconv>

namespace quorin {

std::optional<int> ParseInt(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kSpace);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
  // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // "12x" stops early; a number too large for `int` sets `error`.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace quorin
