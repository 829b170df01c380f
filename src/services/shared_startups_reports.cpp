/*
 * Signs the player in to the game service and passes scores, achievements and screen requests on
 * to it. Scores and achievements need a service with a signed-in player and are dropped without
 * one. The result of a sign-in comes back through a callback, which logs the outcome before the
 * caller's own callback runs. A chapter's progress is turned into an achievement's and goes
 * through the same checks.
 */
#include <utility>

#include "base/log.h"
#include "base/ordered_map.h"
#include "services/config.h"
#include "services/shared_startups.h"

namespace quorin {
namespace {

struct Run {
  bool firstStartup = true;
};

std::string_view NameOf(SignInStatus status) {
  return status == SignInStatus::Success ? "Success" : "Failure";
}

/// Null while nobody is signed in.
GameService* SignedInService() {
  GameService* const service = GameService::Instance();
  // A service can exist without a player, so both are tested.
  return service && service->player() ? service : nullptr;
}

}  // namespace

void SharedStartups::AwakeGooglePlay() {
  // The flag is cleared before the attempt, so a sign-in that fails is not repeated from here;
  // `TryShowGameUI` can still start another.
  if (!std::exchange(engine().Resident<Run>().firstStartup, false)) return;
  GooglePlayAuth([](SignInStatus status) { Log("Action GooglePlay: {}", NameOf(status)); });
}

void SharedStartups::GooglePlayAuth(std::function<void(SignInStatus)> callback) {
  GameService* const service = GameService::Instance();
  // In this case `callback` is not called at all.
  if (!service) return;
  service->SignIn([callback = std::move(callback)](SignInStatus status) {
    GooglePlayProcessAuthentication(status);
    callback(status);
  });
}

void SharedStartups::GooglePlayProcessAuthentication(SignInStatus status) {
  Log("SS GooglePlay: {}", NameOf(status));
  const GameService* const service = SignedInService();
  // Success alone is not enough: the name and id are read next, so there must be a player.
  if (status != SignInStatus::Success || !service) return Log("Failed to authenticate");
  Log("{} {}", service->player()->name, service->player()->id);
}

bool SharedStartups::IsAuthenticatedGooglePlay() { return SignedInService() != nullptr; }

void SharedStartups::TryShowGameUI(GameCenterUI screen) {
  if (IsAuthenticatedGooglePlay()) return ShowGameUI(screen);
  GooglePlayAuth([screen](SignInStatus status) {
    if (status == SignInStatus::Success) ShowGameUI(screen);
  });
}

void SharedStartups::ShowGameUI(GameCenterUI screen) {
  // Whether anyone is signed in is not checked here; `TryShowGameUI` does that first.
  if (GameService* const service = GameService::Instance()) service->screen_requested.Emit(screen);
}

void SharedStartups::GooglePlaySubmitScore(std::int64_t score) {
  GameService* const service = SignedInService();
  if (service && score >= 0) service->ReportScore(Config::Packaged().leaderboardId, score);
}

void SharedStartups::SetAchievement(Achievement achievement, float value) {
  GameService* const service = SignedInService();
  const auto id = AchievementExtension::GetString(achievement);
  // The range is tested in the negative so that NaN, which fails both comparisons, is refused too.
  if (!service || !id || !(value >= 0 && value <= 1)) return;
  // The fraction is scaled to the service's measure: 0.5 reports half of `kComplete`.
  service->ReportProgress(*id, value * GameService::kComplete,
                          [](bool saved) { Log("SetAchievement {}", saved ? "True" : "False"); });
}

void SharedStartups::SubmitChapter(const Chapter& chapter, float value) {
  static const OrderedMap<Chapter, Achievement> kOfChapter = {
      {Chapter::tetragon, Achievement::tetragon},
      {Chapter::tetragonSame, Achievement::tetragonSame},
      {Chapter::hexagon36, Achievement::hexagon},
      {Chapter::octagram8, Achievement::octagram},
      {Chapter::hexagonSame, Achievement::hexagonSame},
      {Chapter::octagramSame, Achievement::octagramSame},
  };
  if (const Achievement* achievement = kOfChapter.Find(chapter))
    SetAchievement(*achievement, value);
}

}  // namespace quorin
