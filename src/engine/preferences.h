#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace quorin {

/// The player's choices, in a JSON file that is written whenever one changes. That may be in the
/// middle of a swipe, so frames go on while the disk works. A write puts the keys changed here over
/// what is on the disk, so that the changes of another copy of the game stay. A file that cannot be
/// read, a missing key and a value of the wrong type all give the fallback.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);
  ~Preferences();

  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void SetInt(std::string_view key, int value) { Set(key, value); }

  /// For the engine, once a frame: logs a write that has failed.
  void Poll();
  /// Waits until the last change is on the disk.
  void FinishWrite();

 private:
  struct Write;
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  std::filesystem::path file_;
  Values values_;
  /// Those that are not yet known to be on the disk.
  Values changed_;
  /// None unless one is under way.
  std::unique_ptr<Write> write_;
};

}  // namespace quorin
