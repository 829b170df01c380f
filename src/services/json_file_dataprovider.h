#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/save_file.h"

namespace quorin {

/// Keeps lists of strings as compact JSON arrays, each in a `SaveFile`. Failures are logged.
class JsonFileDataprovider {
 public:
  using Strings = std::vector<std::string>;
  /// The list to write, made out of the list on the disk: none when there is no file, or one that
  /// cannot be read or holds anything but a list of strings, which is then kept aside.
  using Merge = std::function<Strings(const std::optional<Strings>& present)>;

  /// Empty for a file that is missing, unreadable or no JSON array. Entries that are not strings
  /// are left out.
  Strings Load(const std::filesystem::path& path);

  /// Whether the file now holds the list that `merge` made. If not, it is as it was.
  bool Save(const Merge& merge, const std::filesystem::path& path);
  /// The same for a list that replaces whatever is there.
  bool Save(const Strings& data, const std::filesystem::path& path);

 private:
  SaveFile& FileAt(const std::filesystem::path& path);

  std::map<std::filesystem::path, SaveFile> files_;
};

}  // namespace quorin
