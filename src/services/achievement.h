#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorin {

enum class Achievement {
  tetragon,
  hexagon,
  octagram,
  tetragonSame,
  hexagonSame,
  octagramSame,
  playCard,
  crafter,
};

inline constexpr std::array kAchievements = {Achievement::tetragon,    Achievement::hexagon,
                                             Achievement::octagram,    Achievement::tetragonSame,
                                             Achievement::hexagonSame, Achievement::octagramSame,
                                             Achievement::playCard,    Achievement::crafter};

/// The name as it is spelt above; empty for any other value.
std::string_view ToString(Achievement achievement);

namespace AchievementExtension {

/// The identifier by which the game service knows the achievement, if one is configured.
std::optional<std::string> GetString(Achievement achievement);

}  // namespace AchievementExtension
}  // namespace quorin
