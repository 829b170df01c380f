#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorin {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// 16-bit numbers in a chosen byte order, whatever the machine's own.
namespace BitConverterEndian {

inline constexpr bool isBigEndianSystem = std::endian::native == std::endian::big;
inline constexpr bool isLittleEndianSystem = !isBigEndianSystem;

/// A signed value converts to its two's complement.
constexpr std::array<std::uint8_t, 2> GetBytes(std::uint16_t value, std::endian order) {
  const auto high = static_cast<std::uint8_t>(value >> 8);
  const auto low = static_cast<std::uint8_t>(value);
  return order == std::endian::big ? std::array{high, low} : std::array{low, high};
}

/// None unless both bytes lie within `bytes`.
constexpr std::optional<std::uint16_t> readUInt16(ByteView bytes, std::size_t index,
                                                  std::endian order) {
  if (index + 1 >= bytes.size()) return std::nullopt;
  const int first = bytes[index];
  const int second = bytes[index + 1];
  return order == std::endian::big ? first << 8 | second : second << 8 | first;
}

constexpr std::optional<std::int16_t> readInt16(ByteView bytes, std::size_t index,
                                                std::endian order) {
  return readUInt16(bytes, index, order);
}

template <class T>
std::vector<T> reversed(const std::vector<T>& items) {
  return {items.rbegin(), items.rend()};
}

}  // namespace BitConverterEndian
}  // namespace quorin
