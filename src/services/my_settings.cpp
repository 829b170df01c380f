/*
 * Keeps the player's sight and last chapter in the preferences, and the developer's switch only in
 * an engine resident. The chapter index is stored as decimal digits in Base64, and reading it back
 * undoes both steps.
 */
#include "services/my_settings.h"

#include <algorithm>

#include "base/base64.h"
#include "base/parse_int.h"
#include "catalogue/the_game.h"
#include "engine/engine.h"
#include "gameplay/notification_center.h"

namespace quorin::MySettings {
namespace {

constexpr std::string_view sightKey = "sight";
constexpr std::string_view chaptersIndexKey = "chaptersIndex";

struct GodMod {
  bool on = false;
};

Preferences& Stored() { return Engine::Current().preferences(); }

}  // namespace

Sight sight() { return Sight::Named(Stored().GetString(sightKey)); }

void set_sight(const Sight& sight) {
  // Stored before it is posted, so a listener that asks for sight() gets the new one.
  Stored().SetString(sightKey, sight.name);
  NotificationCenter::Default().Post(Notification::sight, sight);
}

ColorScheme SightSchemeOr(const ColorScheme& own) { return sight().scheme.value_or(own); }

void SaveChaptersIndex(const Chapter& chapter) {
  const auto& chapters = TheGame::chapters();
  const auto place = std::ranges::find(chapters, chapter);
  // The third chapter of the list is saved as 2. One that is not found leaves the earlier index in
  // place.
  if (place != chapters.end()) SaveChaptersIndex(static_cast<int>(place - chapters.begin()));
}

void SaveChaptersIndex(int index) {
  const std::string digits = std::to_string(index);
  Stored().SetString(chaptersIndexKey, Base64Helper::Encode(Bytes(digits.begin(), digits.end())));
}

int LoadChaptersIndex() {
  const auto digits = Base64Helper::TryParse(Stored().GetString(chaptersIndexKey));
  // Text that does not decode and digits that do not parse both end as 0.
  return digits ? ParseInt(std::string(digits->begin(), digits->end())).value_or(0) : 0;
}

bool godMod() { return Engine::Current().Resident<GodMod>().on; }

void set_godMod(bool on) { Engine::Current().Resident<GodMod>().on = on; }

}  // namespace quorin::MySettings
