#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace quorin {

/// What a publisher fills in: where the links lead, and how the game service names things.
struct Config {
  /// The game's own config.json.
  static const Config& Packaged();

  /// Logs a file that is missing, malformed or incomplete, and gives it as empty.
  static Config Read(const std::filesystem::path& file);

  std::uint32_t QuorinSteamAppId = 0;
  /// The desktop store's address up to the app id.
  std::string store_page;
  std::string review_page;
  std::string community;
  std::string site;
  std::string support_mail;

  std::string leaderboardId;
  /// The identifier of each `Achievement`, by its name.
  std::map<std::string, std::string> achievements;
};

}  // namespace quorin
