/*
 * Reads and writes lists of strings as JSON arrays, through one SaveFile per path. Loading is
 * lenient: failures end as an empty list, and a mixed array still yields its strings. Saving is
 * strict: the merge is shown the present list only if every entry is a string, since writing back
 * a partial one would lose the rest.
 */
#include "services/json_file_dataprovider.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/log.h"

namespace quorin {
namespace {

using Json = nlohmann::json;
using Strings = JsonFileDataprovider::Strings;

struct Parsed {
  Strings strings;
  /// Whether they were all that the list held.
  bool complete;
};

/// The strings of a JSON array, of which null counts as an empty one. None if `text` holds any
/// other JSON; throws if it is no JSON.
std::optional<Parsed> Parse(std::string_view text) {
  const Json stored = Json::parse(text);
  if (!stored.is_array() && !stored.is_null()) return std::nullopt;
  Parsed parsed;
  // A stored null has no entries to visit and a size of 0, so it ends as an empty list that is
  // complete.
  for (const Json& entry : stored) {
    if (entry.is_string()) parsed.strings.push_back(entry.get<std::string>());
  }
  // For an array of one string and one number this compares 1 with 2, so the list is incomplete:
  // loading still uses it, saving does not.
  parsed.complete = parsed.strings.size() == stored.size();
  return parsed;
}

/// Throws for a file that is missing, unreadable or no JSON array.
Strings LoadData(const SaveFile& file) {
  const std::string name = file.path().string();
  try {
    if (const std::optional<std::string> text = file.Read()) {
      std::optional<Parsed> parsed = Parse(*text);
      if (!parsed) throw std::runtime_error(name + " is no list");
      if (!parsed->complete) {
        Log("Failed to load data due to: {} holds entries that are no strings", name);
      }
      return std::move(parsed->strings);
    }
  } catch (const std::exception& failure) {
    Log("Failed to load data due to: {}", failure.what());
    throw;
  }
  // Reached only when Read found no file, as the block above otherwise returns or throws.
  throw std::runtime_error(name + " does not exist!");
}

std::string Text(const Strings& data) {
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw in the
  // middle of a save.
  return Json(data).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool SaveData(const JsonFileDataprovider::Merge& merge, SaveFile& file) {
  const std::error_code error = file.Write([&](auto present) -> std::optional<std::string> {
    if (!present) return Text(merge(std::nullopt));
    try {
      const std::optional<Parsed> parsed = Parse(*present);
      if (parsed && parsed->complete) return Text(merge(parsed->strings));
    } catch (const Json::exception&) {
    }
    // None tells SaveFile that the content is not understood. It then calls again with nothing
    // present and sets the old file aside.
    return std::nullopt;
  });
  if (error) Log("Unable to save data due to: {}: {}", file.path().string(), error.message());
  return !error;
}

}  // namespace

Strings JsonFileDataprovider::Load(const std::filesystem::path& path) {
  try {
    return LoadData(FileAt(path));
  } catch (const std::exception& failure) {
    LogLine(failure.what());
    return {};
  }
}

bool JsonFileDataprovider::Save(const Merge& merge, const std::filesystem::path& path) {
  return SaveData(merge, FileAt(path));
}

bool JsonFileDataprovider::Save(const Strings& data, const std::filesystem::path& path) {
  return Save([&](const auto&) { return data; }, path);
}

SaveFile& JsonFileDataprovider::FileAt(const std::filesystem::path& path) {
  // The path serves as the key and as the argument of the SaveFile. Map entries do not move, so
  // the reference stays good when other paths are added.
  return files_.try_emplace(path, path).first->second;
}

}  // namespace quorin
