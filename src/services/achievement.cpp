/*
 * Gives an achievement its name, and uses that name as the key to its identifier in the packaged
 * config.
 */
#include "services/achievement.h"

#include "services/config.h"

namespace quorin {

std::string_view ToString(Achievement achievement) {
  static constexpr std::string_view kNames[] = {"tetragon",     "hexagon",     "octagram",
                                                "tetragonSame", "hexagonSame", "octagramSame",
                                                "playCard",     "crafter"};
  // This catches a value added to `kAchievements` without a name. The order is not checked, and it
  // must follow the enum, whose values are the indices.
  static_assert(std::size(kNames) == kAchievements.size());
  const auto index = static_cast<std::size_t>(achievement);
  return index < std::size(kNames) ? kNames[index] : "";
}

std::optional<std::string> AchievementExtension::GetString(Achievement achievement) {
  const auto& identifiers = Config::Packaged().achievements;
  const auto found = identifiers.find(std::string(ToString(achievement)));
  if (found == identifiers.end()) return std::nullopt;
  return found->second;
}

}  // namespace quorin
