#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace quorin {

/// The game's texts: a folder with one `<code>.json` of keys and strings for each language.
class StringTables {
 public:
  using Table = std::map<std::string, std::string>;

  /// Starts in English.
  explicit StringTables(std::filesystem::path folder);

  /// Finds the languages on offer. It ends in a later frame; a switch awaits it first.
  Routine Initialization();
  /// The codes of the languages on offer. Empty until an `Initialization` has ended.
  const std::vector<std::string>& available() const { return available_; }

  const std::string& selected() const { return selected_; }
  /// Does nothing for a code that is not on offer.
  void Select(const std::string& code);

  /// The selected language's entry, else the English one, else `key` itself.
  const std::string& Lookup(const std::string& key) const;

  /// The entries of one language. Logs a table that cannot be read and gives it as empty.
  Table Read(const std::string& code) const;

 private:
  std::filesystem::path folder_;
  std::vector<std::string> available_;
  std::string selected_ = "en";
  Table english_;
  Table translated_;
};

}  // namespace quorin
