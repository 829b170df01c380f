#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quorin {

/// A random 128-bit identifier. The default one is all zeros.
struct Identifier {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  static Identifier New();

  /// Lower-case hexadecimal digits, grouped 8-4-4-4-12.
  std::string ToString() const;

  bool operator==(const Identifier&) const = default;
};

}  // namespace quorin

template <>
struct std::hash<quorin::Identifier> {
  std::size_t operator()(const quorin::Identifier& id) const { return id.high ^ id.low; }
};
