#pragma once

#include <cstdint>
#include <functional>

#include "catalogue/chapter.h"
#include "engine/component.h"
#include "services/game_service.h"

namespace quorin {

/// What every scene starts with: progress, language, fonts, music and the back key. It is also the
/// game's door to the game service and to the world outside.
class SharedStartups final : public Component {
 public:
  /// The first call of a scene's builder, so that all it builds finds the services ready.
  static SharedStartups& AddTo(Scene& scene);
  /// The running scene's, if it has one.
  static SharedStartups* OnScene();

  explicit SharedStartups(Node& node, int targetFrameRate = 30);

  /// What the back key does: pauses or leaves a level, quits from the tutorial and the tree, and
  /// returns to the tree from anywhere else.
  static void QuitGame();
  static void ImmediatelyQuitGame();

  /// Moves on to the next sight, with a button's sound.
  static void ToggleSight();
  /// For development: flips `MySettings::godMod` if G went down in this frame.
  static void ModTog();

  // The game service. While nobody is signed in a report is dropped, not kept for later.

  /// Signs in, the first time in a run that it is called.
  static void AwakeGooglePlay();
  static void GooglePlayAuth(std::function<void(SignInStatus)> callback);
  static void GooglePlayProcessAuthentication(SignInStatus status);
  static bool IsAuthenticatedGooglePlay();

  /// Shows the screen, signing in first if need be.
  static void TryShowGameUI(GameCenterUI screen);
  static void ShowGameUI(GameCenterUI screen);
  static void ShowAchievementsUI() { ShowGameUI(GameCenterUI::achievements); }
  static void ShowLeaderboardUI() { ShowGameUI(GameCenterUI::leaderboards); }

  static void SubmitScore(std::int64_t score) { GooglePlaySubmitScore(score); }
  /// A negative `score` is not reported.
  static void GooglePlaySubmitScore(std::int64_t score);
  /// A `value` outside 0 to 1 is not reported.
  static void SetAchievement(Achievement achievement, float value);
  /// Only the six main chapters have an achievement.
  static void SubmitChapter(const Chapter& chapter, float value);
  static void SubmitAchievementPlayCard() { SetAchievement(Achievement::playCard, 1); }
  static void SubmitAchievementCrafter() { SetAchievement(Achievement::crafter, 1); }

  // Links, opened in the player's browser or mail program.

  static void SteamPage();
  static void WishlistIt() { SteamPage(); }
  static void Discord();
  static void SitePage();
  static void OpenReview();
  static void Mailto();

 private:
  void OnFirstFrame() override;
  void OnFrame(float delta_time) override;
};

}  // namespace quorin
