#include "services/json_file_dataprovider.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/log.h"

namespace quorin {
namespace {

using Json = nlohmann::json;
using Strings = JsonFileDataprovider::Strings;

/// Throws for a file that is missing, unreadable or no JSON array.
Strings LoadData(SaveFile& file) {
  const std::string name = file.path().string();
  try {
    if (std::optional<std::string> text = file.Read()) {
      const Json stored = Json::parse(*text);
      if (!stored.is_array() && !stored.is_null()) throw std::runtime_error(name + " is no list");

      Strings strings;
      for (const Json& entry : stored) {
        if (entry.is_string()) strings.push_back(entry.get<std::string>());
      }
      if (strings.size() == stored.size()) {
        file.Accept(std::move(*text));
      } else {
        Log("Failed to load data due to: {} holds entries that are no strings", name);
      }
      return strings;
    }
  } catch (const std::exception& failure) {
    Log("Failed to load data due to: {}", failure.what());
    throw;
  }
  throw std::runtime_error(name + " does not exist!");
}

bool SaveData(const Strings& data, SaveFile& file) {
  const std::error_code error =
      file.Write(Json(data).dump(-1, ' ', false, Json::error_handler_t::replace));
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

bool JsonFileDataprovider::Save(const Strings& data, const std::filesystem::path& path) {
  return SaveData(data, FileAt(path));
}

SaveFile& JsonFileDataprovider::FileAt(const std::filesystem::path& path) {
  return files_.try_emplace(path, path).first->second;
}

}  // namespace quorin
