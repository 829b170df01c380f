/*
 * Checks how achievements and scores are reported, kept in achievements.json and merged, and how
 * links and scene events behave. Reports count once the sign-in is over, which takes a frame after
 * it is asked for; SignIn does both. Results are judged after Restart, so they must have come from
 * the file and not from memory. Where a write fails or the file is unreadable, the tests follow
 * what is logged, set aside and tried again.
 */
#include <cmath>

#include "services/config.h"
#include "services/g_event.h"
#include "support/services_test.h"

namespace quorin {
namespace {

using testing::Contains;
using testing::ElementsAre;

class GameServiceTest : public ServicesTest {
 protected:
  // Looked up at each use, so that calls after Restart reach the service of the new run.
  static GameService& service() { return *GameService::Instance(); }

  void SignIn() {
    SharedStartups::AwakeGooglePlay();
    driver().Frame();
  }

  const std::filesystem::path file = DataFile("achievements.json");
};

TEST_F(GameServiceTest, SignsInOnceAfterTheTutorialAndDropsEarlierReports) {
  Visit(Scenes::IntroKey);
  driver().Wait(0.1f);
  EXPECT_FALSE(SharedStartups::IsAuthenticatedGooglePlay());

  // The tutorial counts as done from here on, which is what lets the visit to the intro sign in.
  RestartWith(DataFile("m.dat"), kTutorialDone);
  Visit(Scenes::IntroKey);
  // No frame has passed since the visit, so the sign-in is still open and this score is dropped:
  // the best score stays 0 at the end.
  SharedStartups::SubmitScore(3);
  for (const char* name : {Scenes::TreeKey, Scenes::SettingsKey, Scenes::TreeKey}) Visit(name);
  EXPECT_TRUE(SharedStartups::IsAuthenticatedGooglePlay());
  EXPECT_THAT(log.lines(), Contains("Action GooglePlay: Success").Times(1));
  EXPECT_EQ(service().BestScore(), 0);
}

TEST_F(GameServiceTest, TheBestResultsOutliveTheRun) {
  SignIn();
  // 5/29 is 17.24 percent and is read back below as 17. The smaller 0.1 must not lower it, and
  // 1.5, -1 and NAN lie outside 0 to 1 and must not replace it.
  for (const float value : {5.0f / 29, 0.1f, 1.5f, -1.0f, NAN}) {
    SharedStartups::SubmitChapter(Chapter::hexagon36, value);
  }
  SharedStartups::SubmitChapter(Chapter::hexagon, 1);
  SharedStartups::SubmitChapter(Chapter::tutorial, 1);
  SharedStartups::SubmitAchievementCrafter();
  for (const int score : {8, 4, -1}) SharedStartups::SubmitScore(score);
  driver().Frame();
  EXPECT_THAT(log.lines(), Contains("SetAchievement True").Times(3));

  Restart();
  std::vector<long> percents;
  for (const Achievement achievement : kAchievements) {
    EXPECT_TRUE(AchievementExtension::GetString(achievement));
    percents.push_back(std::lround(service().BestPercent(achievement)));
  }
  EXPECT_THAT(percents, ElementsAre(0, 17, 0, 0, 0, 0, 0, 100));
  EXPECT_EQ(service().BestScore(), 8);
}

TEST_F(GameServiceTest, TwoCopiesOfTheGameKeepTheBestOfEach) {
  SignIn();
  // A second service on the same file stands for another running copy of the game, with a memory
  // of its own.
  GameService& other = engine().lasting_root().AddChild("Another window").Add<GameService>();
  SharedStartups::SubmitChapter(Chapter::tetragon, 0.5f);
  SharedStartups::SubmitScore(8);
  driver().Frame();
  const auto id = [](Achievement achievement) {
    return AchievementExtension::GetString(achievement).value();
  };
  // The first copy has stored 50 percent and a score of 8. The other reports 80 and 5, so each
  // copy holds one of the two best values.
  other.ReportProgress(id(Achievement::tetragon), 80, [](bool) {});
  other.ReportProgress(id(Achievement::hexagon), 10, [](bool) {});
  other.ReportScore(Config::Packaged().leaderboardId, 5);
  driver().Frame();
  // The first copy writes again without having been told of the 80. It has to merge with what the
  // file holds, or the other copy's results would be lost.
  SharedStartups::SubmitChapter(Chapter::octagram8, 0.25f);
  driver().Frame();

  Restart();
  EXPECT_EQ(service().BestPercent(Achievement::tetragon), 80);
  EXPECT_EQ(service().BestPercent(Achievement::hexagon), 10);
  EXPECT_EQ(service().BestPercent(Achievement::octagram), 25);
  EXPECT_EQ(service().BestScore(), 8);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));
}

TEST_F(GameServiceTest, GarbageIsSetAside) {
  const std::string id = Config::Packaged().leaderboardId;
  // The cases run from no JSON at all, through JSON of the wrong shape, to well-formed scores
  // outside the range, 1e300 and -4.
  const std::string garbage[] = {"",
                                 "[]",
                                 "7",
                                 R"({"scores":3})",
                                 R"({"scores":{")" + id + R"(":1e300}})",
                                 R"({"achievements":{"a":"b"},"scores":{")" + id + R"(":-4}})"};
  for (const std::string& text : garbage) {
    RestartWith(file, text);
    SignIn();
    EXPECT_EQ(service().BestScore(), 0);
    SharedStartups::SubmitScore(4);
    Restart();
    EXPECT_EQ(service().BestScore(), 4);
    EXPECT_EQ(Contents(file.string() + ".bad"), text);
    // The name is freed for the next round, whose check reads the same path.
    std::filesystem::remove(file.string() + ".bad");
  }
}

TEST_F(GameServiceTest, AFailedWriteIsReportedAndTriedAgainOnQuitting) {
  SignIn();
  {
    const WriteLimit full_disk(WriteLimit::kFails);
    SharedStartups::SubmitAchievementPlayCard();
    driver().Frame();
  }
  EXPECT_EQ(log.lines().back(), "SetAchievement False");
  // The limit on writing ended with the block, so quitting can store the result that was kept in
  // memory.
  Restart();
  EXPECT_EQ(service().BestPercent(Achievement::playCard), 100);
}

TEST_F(GameServiceTest, AScreenWaitsForTheSignIn) {
  std::vector<GameCenterUI> shown;
  const Subscription listener =
      service().screen_requested.Connect([&](GameCenterUI screen) { shown.push_back(screen); });
  // Nobody is signed in yet. The request is remembered, and the screen is announced once the
  // sign-in ends in the next frame.
  SharedStartups::TryShowGameUI(GameCenterUI::achievements);
  EXPECT_TRUE(shown.empty());
  driver().Frame();
  SharedStartups::TryShowGameUI(GameCenterUI::leaderboards);
  EXPECT_THAT(shown, ElementsAre(GameCenterUI::achievements, GameCenterUI::leaderboards));
}

using LinksTest = ServicesTest;

TEST_F(LinksTest, OpenTheConfiguredAddresses) {
  SharedStartups::WishlistIt();
  SharedStartups::Mailto();
  EXPECT_THAT(driver().device.links,
              ElementsAre(testing::MatchesRegex("https://.+/[0-9]+\\?utm_source=demo"),
                          testing::MatchesRegex("mailto:.+@.+\\?subject=Quorin%20Game%20Support")));

  // A missing file gives an empty configuration and one line in the log, not a failure.
  EXPECT_EQ(Config::Read(home / "missing.json").site, "");
  EXPECT_THAT(log.lines(), ElementsAre(testing::StartsWith("Config: cannot read")));
}

TEST_F(LinksTest, AnEventCallsItsActiveListenersLatestFirst) {
  GEvent& event = GEvent::Named("onSite");
  std::string calls;
  const auto listen = [&](std::function<void()> response) -> Component& {
    return scene().Add("Listener").Add<GEventListener>(event, std::move(response));
  };
  Component& first = listen([&] { calls += '1'; });
  Component& second = listen([&] { calls += '2'; });
  listen([&] {
    calls += '3';
    second.Destroy();
  });
  // Listener 3 is the latest and runs first. It destroys listener 2 during the call, so 2 is
  // skipped and 1 follows: "31".
  event.Raise(first);
  EXPECT_EQ(calls, "31");

  first.set_enabled(false);
  event.Raise(first);
  // Enabling puts a listener at the end of the queue as if it were new. The last raise therefore
  // adds "13", where the first one gave "31".
  first.set_enabled(true);
  event.Raise(first);
  EXPECT_EQ(calls, "31313");

  // The listeners belong to the scene that is left here, so the event finds none of them
  // afterwards.
  Visit(Scenes::TreeKey);
  event.Raise(*SharedStartups::OnScene());
  EXPECT_EQ(calls, "31313");
}

}  // namespace
}  // namespace quorin
