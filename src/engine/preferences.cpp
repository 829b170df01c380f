#include "engine/preferences.h"

#include <future>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/files.h"
#include "base/log.h"

namespace quorin {

struct Preferences::Write {
  std::future<std::error_code> outcome;
};

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code error;
  const auto stored = nlohmann::json::parse(ReadFile(file_, error), nullptr, false);
  if (!stored.is_object()) {
    if (error != std::errc::no_such_file_or_directory) {
      Log("Preferences: cannot read {}; using the defaults", file_.string());
    }
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) values_[key] = value.get<std::string>();
    if (value.is_number_integer() && value == value.get<int>()) values_[key] = value.get<int>();
  }
}

Preferences::~Preferences() { FinishWrite(); }

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* const value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* const value = Find<int>(key);
  return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, is_new] = values_.try_emplace(std::string(key), value);
  if (!is_new && entry->second == value && !unsaved_) return;
  entry->second = std::move(value);

  nlohmann::json stored;
  for (const auto& [name, held] : values_) {
    std::visit([&slot = stored[name]](const auto& plain) { slot = plain; }, held);
  }
  const auto text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  FinishWrite();
  write_ = std::make_unique<Write>(Write{std::async(ReplaceFile, file_, text + "\n")});
}

void Preferences::Poll() {
  using namespace std::chrono_literals;
  if (write_ && write_->outcome.wait_for(0s) != std::future_status::timeout) FinishWrite();
}

void Preferences::FinishWrite() {
  if (!write_) return;
  const std::error_code error = std::exchange(write_, nullptr)->outcome.get();
  unsaved_ = static_cast<bool>(error);
  if (error) Log("Preferences: cannot write {}: {}", file_.string(), error.message());
}

}  // namespace quorin
