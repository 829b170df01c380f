/*
 * Works out the asset folder once and keeps it: a program at /usr/bin/game gives
 * /usr/share/quorin.
 */
#include "base/resources.h"

namespace quorin {

std::filesystem::path ResourcePath(std::string_view name) {
  static const std::filesystem::path assets = [] {
    std::error_code unknown_place;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", unknown_place);
    return program.parent_path().parent_path() / "share" / "quorin";
  }();
  return assets / name;
}

}  // namespace quorin
