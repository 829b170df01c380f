/*
 * Answers lookups from values read once from a JSON object, and writes changes back through one
 * task at a time. `Set` records a change in `values_` and `changed_`, waits for the write under
 * way, then hands copies of both to a new task, so the task shares no state with the object.
 * `FinishWrite` collects the outcome and drops the keys that reached the disk from `changed_`;
 * after a failure they stay and go out with the next write.
 */
#include "engine/preferences.h"

#include <future>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/files.h"
#include "base/log.h"

namespace quorin {

namespace {

using Json = nlohmann::json;

void Put(const auto& values, Json& stored) {
  for (const auto& [name, held] : values) {
    std::visit([&slot = stored[name]](const auto& plain) { slot = plain; }, held);
  }
}

/// Puts `changed` over what the file holds, or over `all` if it holds nothing that can be read.
std::error_code WriteOver(const std::filesystem::path& file, const auto& changed, const auto& all) {
  // Held until the return, so that it spans both the read and the replacement.
  const FolderLock others_wait(file.parent_path());
  std::error_code error;
  // With exceptions off, bad text parses to a discarded value, which is no object and so leads to
  // a fresh one filled from `all`.
  Json stored = Json::parse(ReadFile(file, error, kMaxSmallFileBytes), nullptr, false);
  if (!stored.is_object()) {
    stored = Json::object();
    Put(all, stored);
  }
  Put(changed, stored);
  return ReplaceFile(file, stored.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace

struct Preferences::Write {
  Values changes;
  std::future<std::error_code> outcome;
};

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code error;
  const auto stored = Json::parse(ReadFile(file_, error, kMaxSmallFileBytes), nullptr, false);
  if (!stored.is_object()) {
    if (error != std::errc::no_such_file_or_directory) {
      Log("Preferences: cannot read {}; using the defaults", file_.string());
    }
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) values_[key] = value.get<std::string>();
    // An integer outside the range of `int` changes in the conversion and is skipped: 4294967296
    // would become 0.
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
  // While `changed_` holds anything, even an equal value goes on to a write, which retries what a
  // failed one left behind.
  if (!is_new && entry->second == value && changed_.empty()) return;
  entry->second = value;
  changed_.insert_or_assign(entry->first, std::move(value));

  // Comes before the copy of `changed_` below, so that keys already written are not sent again,
  // and writes cannot overtake each other.
  FinishWrite();
  write_ = std::make_unique<Write>(Write{changed_, {}});
  write_->outcome = std::async(
      [file = file_, changed = changed_, all = values_] { return WriteOver(file, changed, all); });
}

void Preferences::Poll() {
  using namespace std::chrono_literals;
  // A task that the library deferred never reports ready; it counts as finished here and runs
  // inside `get`.
  if (write_ && write_->outcome.wait_for(0s) != std::future_status::timeout) FinishWrite();
}

void Preferences::FinishWrite() {
  if (!write_) return;
  const std::unique_ptr<Write> write = std::exchange(write_, nullptr);
  if (const std::error_code error = write->outcome.get()) {
    Log("Preferences: cannot write {}: {}", file_.string(), error.message());
    return;
  }
  // A key may have changed again since.
  for (const auto& [key, value] : write->changes) {
    // If 3 was written and 5 has been set since, the values differ and the key stays for the next
    // write.
    if (const auto entry = changed_.find(key); entry != changed_.end() && entry->second == value) {
      changed_.erase(entry);
    }
  }
}

}  // namespace quorin
