/*
 * Looks texts up by key in the selected table, then in the English one, and gives back the key
 * itself if neither has it. The constructor reads the English table at once; the list of codes is
 * filled later by the `Initialization` routine, and until then `Select` changes nothing.
 */
#include "engine/string_tables.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace quorin {

StringTables::StringTables(std::filesystem::path folder)
    : folder_(std::move(folder)), english_(Read(selected_)) {}

Routine StringTables::Initialization() {
  co_await NextFrame();
  // A list that is already filled is kept, so a second run adds no duplicates.
  if (!available_.empty()) co_return;
  std::error_code no_folder;
  // A folder that cannot be opened gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, no_folder)) {
    // The stem is the code: "fr.json" is listed as "fr".
    if (entry.path().extension() == ".json") available_.push_back(entry.path().stem());
  }
  std::ranges::sort(available_);
}

void StringTables::Select(const std::string& code) {
  if (std::ranges::find(available_, code) == available_.end()) return;
  // An unreadable file gives an empty table, so lookups then fall through to English.
  translated_ = Read(code);
  selected_ = code;
}

const std::string& StringTables::Lookup(const std::string& key) const {
  for (const Table* const table : {&translated_, &english_}) {
    if (const auto entry = table->find(key); entry != table->end()) return entry->second;
  }
  return key;
}

StringTables::Table StringTables::Read(const std::string& code) const {
  const std::filesystem::path file = folder_ / (code + ".json");
  std::error_code error;
  const auto stored =
      nlohmann::json::parse(ReadFile(file, error, kMaxSmallFileBytes), nullptr, false);
  if (!stored.is_object()) {
    Log("StringTables: cannot read {}", file.string());
    return {};
  }
  Table table;
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) table[key] = value.get<std::string>();
  }
  return table;
}

}  // namespace quorin
