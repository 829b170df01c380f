/*
 * Checks the player's settings: what is stored, what a new run reads back, and how sight, sound
 * and haptics follow them. Setters write to the preferences of the engine, and Restart shows
 * whether a value has outlived the run. The fake device and audio of the driver count ticks and
 * collect the names of clips. Damaged preferences must fall back to the defaults without stopping
 * the start.
 */
#include "gameplay/notification_center.h"
#include "services/haptic.h"
#include "services/localize.h"
#include "services/my_settings.h"
#include "services/new_model.h"
#include "services/sfx.h"
#include "support/services_test.h"

namespace quorin {
namespace {

using testing::ElementsAre;

class SettingsTest : public ServicesTest {
 protected:
  // Reads the preference as it is stored, past the settings classes and their defaults.
  std::string Stored(std::string_view key) { return engine().preferences().GetString(key); }

  /// Puts languages on offer whatever the game's own translations are.
  void OfferLanguages() {
    for (const std::string code : {"en", "de", "fr"}) {
      // The one text in each table is its own language code, so looking up "Ok" tells which table
      // is in use.
      ASSERT_FALSE(ReplaceFile(home / "locales" / (code + ".json"), "{\"Ok\":\"" + code + "\"}"));
    }
    engine().string_tables() = StringTables(home / "locales");
  }
};

TEST_F(SettingsTest, TheSightIsAnnouncedAndOutlivesTheRun) {
  EXPECT_EQ(MySettings::SightSchemeOr(ColorScheme::hexagonScheme), ColorScheme::hexagonScheme);
  std::vector<Sight> announced;
  const Subscription observer = NotificationCenter::Default().AddObserver(
      Notification::sight,
      [&](const Notification& note) { announced.push_back(*note.As<Sight>()); });
  // The sight starts as regular, which is not announced. Three toggles go round the cycle, and the
  // fourth begins it again.
  for (int i = 0; i < 4; ++i) SharedStartups::ToggleSight();
  EXPECT_THAT(announced, ElementsAre(Sight::blackOnWhite, Sight::whiteOnBlack, Sight::regular,
                                     Sight::blackOnWhite));
  Restart();
  EXPECT_EQ(Stored("sight"), "sight-blackOnWhite");
  // The scheme passed in was returned at the start, while the sight was regular; a stored sight
  // now takes its place.
  EXPECT_EQ(MySettings::SightSchemeOr(ColorScheme::hexagonScheme), ColorScheme::blackOnWhite);
}

TEST_F(SettingsTest, OnlyMainChaptersAreRemembered) {
  MySettings::SaveChaptersIndex(Chapter::hexagonSame);
  // The tutorial is not stored, so the value of the save before it must still be there after the
  // restart.
  MySettings::SaveChaptersIndex(Chapter::tutorial);
  Restart();
  EXPECT_EQ(Stored("chaptersIndex"), "NA==");
  EXPECT_EQ(MySettings::LoadChaptersIndex(), 4);
}

TEST_F(SettingsTest, GarbageInAnyPreferenceNeverStopsTheStartUp) {
  // The values go into the JSON as they stand, so the strings bring their own quotes. The others
  // are numbers, null or a list, or break the whole file, as tru does.
  for (const char* value :
       {R"("")", R"("%%%")", R"("eHl6")", R"("OTk5OTk5OTk5OTk=")", R"("../config")", R"("\u0000")",
        "1.5", "99999999999999", "null", "[[]]", "tru", "\xff"}) {
    SCOPED_TRACE(value);
    RestartWith(folders().config / "preferences.json",
                fmt::format(R"({{"sight":{0},"LocaleKey":{0},"chaptersIndex":{0},)"
                            R"("EffectsEnabled":{0},"MusicEnabled":{0}}})",
                            value));
    Visit(Scenes::IntroKey);
    driver().Wait(0.1f);
    EXPECT_EQ(MySettings::sight(), Sight::regular);
    EXPECT_EQ(MySettings::LoadChaptersIndex(), 0);
    EXPECT_EQ(engine().string_tables().selected(), "en");
    EXPECT_TRUE(Sfx::EffectsEnabled());
    EXPECT_TRUE(driver().audio.IsMusicPlaying());
  }
}

TEST_F(SettingsTest, ALanguageIsStoredOnceItsSwitchHasSucceeded) {
  OfferLanguages();
  Localize& localize = *Localize::Instance();
  // No such language is on offer, so the request has to end with the current one still in use.
  localize.ChangeLocale("xx");
  driver().Frame();
  EXPECT_EQ(localize.code(), "en");

  localize.ChangeLocale("de");
  // The switch to "de" is not over yet, so this second request is passed over, and the stored code
  // stays "en" until the first one has succeeded.
  localize.ChangeLocale("fr");
  EXPECT_EQ(Stored("LocaleKey"), "en");
  driver().Wait(0.1f);
  EXPECT_EQ(localize.code(), "de");

  Restart();
  // The restarted engine has its own tables again. They are replaced before the visit, because the
  // start looks for the stored language among those on offer.
  OfferLanguages();
  Visit(Scenes::IntroKey);
  EXPECT_EQ(Localize::Instance()->code(), "de");
  Visit(Scenes::TreeKey);
  EXPECT_EQ(engine().string_tables().Lookup("Ok"), "de");
}

TEST_F(SettingsTest, EveryEffectPlaysItsOwnClip) {
  // Fifteen values give thirteen clips: the range goes beyond the known effects, and a value
  // without a clip plays nothing.
  for (int value = -1; value <= 13; ++value) Sfx::Play(static_cast<SFX>(value));
  EXPECT_THAT(driver().audio.played,
              ElementsAre("buttonTap", "start", "cardArrive", "cardStayVisible", "cardStayHidden",
                          "finishContours", "flipCardAnimation", "rotateCard", "cardShowAnimation",
                          "cardHideAnimation", "cardDragStart", "cardDragEnd", "locked"));
}

TEST_F(SettingsTest, EffectsAndMusicEachFollowTheirOwnSwitch) {
  Sfx::set_EffectsEnabled(false);
  // Effects must stay off in the new run while music starts as usual, which shows that the two
  // switches are stored apart.
  Restart();
  Visit(Scenes::IntroKey);
  Sfx::ButtonTap();
  EXPECT_TRUE(driver().audio.played.empty());
  EXPECT_TRUE(driver().audio.IsMusicPlaying());

  Sfx::set_EffectsEnabled(true);
  Sfx::set_MusicEnabled(false);
  EXPECT_FALSE(driver().audio.IsMusicPlaying());
  Restart();
  Visit(Scenes::IntroKey);
  Sfx::ButtonTap();
  EXPECT_THAT(driver().audio.played, ElementsAre("buttonTap"));
  EXPECT_FALSE(driver().audio.IsMusicPlaying());
}

TEST_F(SettingsTest, AModelIsSeenHeardAndFeltThroughTheServices) {
  MySettings::set_sight(Sight::whiteOnBlack);
  // The model takes its colours from the stored sight, not from the scheme of its chapter.
  const auto model = NewModel({1, Chapter::tetragon});
  EXPECT_EQ(model->scheme, ColorScheme::whiteOnBlack);

  const Identifier card = model->level().map.cards.front().id;
  model->set_selectedCardId(card);
  EXPECT_EQ(driver().device.haptic_ticks, 1);
  model->setVisible(true, card);
  EXPECT_THAT(driver().audio.played, ElementsAre("cardShowAnimation"));
}

TEST_F(SettingsTest, OnlyATurnGivesNoHapticTick) {
  using enum Card::TransformationType;
  // A turning gesture ticks by itself at each step it clings to, so a tick for the finished turn
  // would come on top of those.
  Haptic::Feedback({rotate, 1});
  EXPECT_EQ(driver().device.haptic_ticks, 0);
  Haptic::Feedback({visible, 1});
  Haptic::Feedback({flipSide, 1});
  EXPECT_EQ(driver().device.haptic_ticks, 2);
}

}  // namespace
}  // namespace quorin
