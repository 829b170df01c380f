#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/save_file.h"

namespace quorin {

/// Keeps lists of strings as compact JSON arrays, each in a `SaveFile`. Failures are logged.
class JsonFileDataprovider {
 public:
  using Strings = std::vector<std::string>;

  /// Empty for a file that is missing, unreadable or no JSON array. Entries that are not strings
  /// are left out.
  Strings Load(const std::filesystem::path& path);

  /// Whether the file now holds `data`. If not, it is as it was.
  bool Save(const Strings& data, const std::filesystem::path& path);

 private:
  SaveFile& FileAt(const std::filesystem::path& path);

  std::map<std::filesystem::path, SaveFile> files_;
};

}  // namespace quorin
