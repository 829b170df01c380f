#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/signal.h"
#include "services/achievement.h"
#include "services/save_file.h"
#include "services/singleton_component.h"

namespace quorin {

enum class GameCenterUI { leaderboards, achievements };

enum class SignInStatus { Success, Failure };

/// Achievements and leaderboards for one local player, whose best results are kept in a file of the
/// data folder. Like any such service it answers in a later frame, which may be another scene's.
/// The game reports through `SharedStartups`.
class GameService final : public SingletonComponent<GameService> {
 public:
  static constexpr const char* kName = "GameService";
  static constexpr double kComplete = 100;

  struct Player {
    std::string name;
    std::string id;
  };

  explicit GameService(Node& node);

  void SignIn(std::function<void(SignInStatus)> done);
  /// None until a sign-in has succeeded.
  const std::optional<Player>& player() const { return player_; }

  // A result counts only if it beats the best so far. Those of one frame are written together in
  // the next, when `done` learns whether the best is on disk.

  void ReportProgress(const std::string& achievement_id, double percent,
                      std::function<void(bool)> done);
  void ReportScore(const std::string& leaderboard_id, std::int64_t score);

  // For the two screens, which are drawn by whichever scene listens to `screen_requested`.

  Signal<GameCenterUI> screen_requested;

  /// From 0 to `kComplete`.
  double BestPercent(Achievement achievement) const;
  /// The most levels that the player has had solved.
  std::int64_t BestScore() const;

 private:
  void OnQuit() override;

  void Load();
  void SaveChanges();

  SaveFile file_;
  std::optional<Player> player_;
  std::map<std::string, double> percents_;
  std::map<std::string, std::int64_t> scores_;
  bool unsaved_ = false;
};

}  // namespace quorin
