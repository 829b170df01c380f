#pragma once

#include <string>

namespace quorin {

/// Tells one build of a version from another.
struct BuildRecord {
  /// The record of this program, from CMake's `QUORIN_BUILD_NUMBER`.
  static BuildRecord Build();

  std::string buildNumber = "1";
};

/// The project's version, such as "1.0.0".
std::string ApplicationVersion();

}  // namespace quorin
