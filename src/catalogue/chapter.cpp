#include "catalogue/chapter.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "catalogue/asterism_shapes.h"
#include "catalogue/packs.h"
#include "catalogue/the_game.h"

namespace quorin {
namespace {

/// What the game knows of a chapter; null where the chapter has no such thing.
struct Row {
  const Chapter* chapter;
  const Chapter* key;
  const ColorScheme* scheme;
  const LevelPack& (*pack)();
  Map (*emblem)(float d);
};

Map EmptyEmblem(float d) { return {d, {}}; }

using C = Chapter;
using S = ColorScheme;
namespace A = AsterismShapes;

// clang-format off
constexpr Row kRows[] = {
    // chapter         opened by      scheme               levels            emblem
    {&C::tutorial,     nullptr,       &S::blackOnWhite,    TutorialPack,     nullptr},
    {&C::editor,       &C::tutorial,  &S::defaultScheme,   nullptr,          A::editor},
    {&C::tetragon,     &C::tutorial,  &S::defaultScheme,   TetragonPack,     A::tetragon},
    {&C::tetragonSame, &C::tetragon,  &S::defaultScheme,   TetragonSamePack, A::tetragonSame},
    {&C::hexagon,      &C::tetragon,  &S::hexagonScheme,   Hexagon18Pack,    A::hexagon},
    {&C::hexagon36,    &C::tetragon,  &S::hexagonScheme,   Hexagon36Pack,    A::hexagon36},
    {&C::hexagonSame,  &C::hexagon36, &S::hexagonScheme,   HexagonSamePack,  A::hexagonSame},
    {&C::octagram8,    &C::tetragon,  &S::octagram4Scheme, OctagramPack,     A::octagram},
    {&C::octagramSame, &C::octagram8, &S::octagram8Scheme, OctagramSamePack, A::octagramSame},
    {&C::test,         nullptr,       nullptr,             GeneratedPack,    A::test},
    {&C::heartOcta,    &C::octagram8, &S::octagram8Scheme, nullptr,          EmptyEmblem},
    {&C::heartHex,     &C::hexagon,   &S::octagram8Scheme, nullptr,          EmptyEmblem},
};
// clang-format on

/// All null for an id that names no chapter.
Row RowOf(const Chapter& chapter) {
  for (const Row& row : kRows) {
    if (*row.chapter == chapter) return row;
  }
  return {};
}

void LogUndefined(std::string_view lookup, const Chapter& chapter) {
  Log("Undefined {} for {}", lookup, chapter.ToString());
}

}  // namespace

std::string Chapter::ToString() const { return fmt::format(DESCRIPTION_FORMAT, value); }

std::vector<Chapter> Chapter::keysToUnlock() const {
  const Row row = RowOf(*this);
  if (row.key) return {*row.key};
  if (!row.chapter) LogUndefined("List<Chapter> keysToUnlock", *this);
  return {};
}

ColorScheme Chapter::scheme() const {
  if (const ColorScheme* scheme = RowOf(*this).scheme) return *scheme;
  LogUndefined("ColorScheme scheme", *this);
  return ColorScheme::defaultScheme;
}

Card::Form Chapter::form() const {
  if (const Card::Form* form = TheGame::chapterForm().Find(*this)) return *form;
  const auto& addresses = mapNames();
  return addresses.empty() ? Card::Form::button : addresses.front().level().map.form();
}

const std::vector<MapName>& Chapter::mapNames() const {
  static const std::vector<MapName> kNone;
  if (const auto pack = RowOf(*this).pack) return pack().mapNames();
  if (*this != editor) LogUndefined("List<MapName> mapNames", *this);
  return kNone;
}

std::optional<Chapter> Chapter::nextChapter() const {
  const auto& order = TheGame::chapters();
  auto place = std::ranges::find(order, *this);
  if (place == order.end() || ++place == order.end()) return std::nullopt;
  return *place;
}

Map Chapter::Asterism(float d) const {
  if (const auto emblem = RowOf(*this).emblem) return emblem(d);
  LogUndefined("Map Astrerism()", *this);
  return AsterismShapes::tetragon(d);
}

const PathSet& Chapter::AsterismXorPath(float d) const {
  static std::map<std::pair<std::string, float>, PathSet> asterisms;
  const std::pair key(value, d);
  if (!asterisms.contains(key)) asterisms.emplace(key, Asterism(d).XORPath());
  return asterisms.at(key);
}

Map Chapter::AsterismXor(float d) const {
  return AsterismShapes::Board(d, {Shape(AsterismXorPath(d))});
}

}  // namespace quorin
