/*
 * Reads the publisher's settings from JSON; the packaged file is read on first use and kept for
 * the run.
 */
#include "services/config.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "base/resources.h"

namespace quorin {

// Every key listed here must be in the file, as a missing one throws and `Read` then gives an
// empty config.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Config, QuorinSteamAppId, store_page, review_page, community,
                                   site, support_mail, leaderboardId, achievements)

const Config& Config::Packaged() {
  static const Config kPackaged = Read(ResourcePath("config.json"));
  return kPackaged;
}

Config Config::Read(const std::filesystem::path& file) {
  std::error_code error;
  try {
    return nlohmann::json::parse(ReadFile(file, error, kMaxSmallFileBytes)).get<Config>();
  } catch (const nlohmann::json::exception& failure) {
    Log("Config: cannot read {}: {}", file.string(), error ? error.message() : failure.what());
    return {};
  }
}

}  // namespace quorin
