/*
 * Fills the two panels that the overlay can show, a grid of achievements and the local player's
 * score. Each `ServicePage` at the end pairs a title key and a panel size with a fill function,
 * which receives a panel already sized and framed and adds nodes placed from its centre. The
 * service is read once, during the fill, so an open page does not follow later progress. Positions
 * are constants that suit those panel sizes, so the two must be changed together.
 */
#include "scenes/menus/game_service_pages.h"

#include <fmt/core.h>

#include <glm/trigonometric.hpp>

#include "drawing/shape_extension.h"
#include "interface/scene_kit.h"
#include "outlines/icons.h"
#include "outlines/primitives.h"
#include "outlines/signs.h"
#include "scenes/menus/medal.h"
#include "services/game_service.h"
#include "services/my_settings.h"

namespace quorin {
namespace {

Text& AddFigure(Node& parent, std::string name, std::string figure, Vec2 position, Vec2 size) {
  Text& text = AddText(parent, std::move(name));
  text.node().position = Vec3(position, 0);
  text.node().set_size(size);
  text.set_text(std::move(figure));
  text.bold = true;
  return text;
}

// Achievements.

/// The chapter whose colours and emblem stand for each of `kAchievements`.
const std::array<Chapter, kAchievements.size()> kPatrons = {
    Chapter::tetragon,    Chapter::hexagon36,    Chapter::octagram8, Chapter::tetragonSame,
    Chapter::hexagonSame, Chapter::octagramSame, Chapter::editor,    Chapter::editor};
/// Column and row of each: a chapter above its twin, and the two card feats last.
constexpr std::array<Vec2, kAchievements.size()> kCells = {
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0}, {3, 1}}};
constexpr Vec2 kCellStep{3.5f, -3.45f};
// Centres four columns, at x = -5.25, -1.75, 1.75 and 5.25. The step's negative y puts the second
// row below the first: cell {2, 1} lands at {1.75, -1.75}.
constexpr Vec2 kFirstCell{-1.5f * kCellStep.x, 1.7f};

constexpr float kMedalDiameter = 1.5f;
constexpr float kRingDiameter = 1.85f;
constexpr float kRingThickness = 0.09f;
constexpr int kRingSegments = 96;
/// How much of the outline colour is left in the ring's track, and in what is not yet begun.
constexpr float kTrackBlend = 0.18f;
constexpr float kUnbegunBlend = 0.5f;

constexpr Vec2 kPercentPlace{0, -1.25f};
constexpr Vec2 kPercentSize{2, 0.5f};
constexpr Vec2 kNamePlace{0, -1.87f};
constexpr Vec2 kNameSize{3.3f, 0.8f};
constexpr float kCaptionFontSize = 0.29f;

/// Clockwise from the top.
void DrawRing(Node& node, double share, Color color, int sorting_order) {
  // Rounding up gives the smallest progress a visible segment. The angles below are divided by the
  // same count, so the arc still ends exactly at the share: 10% makes 10 segments of 3.6 degrees,
  // ending at 36.
  const int segments = static_cast<int>(std::ceil(share * kRingSegments));
  if (segments == 0) return;
  const bool closed = share >= 1;
  Contour arc;
  // An open arc needs one point more than it has segments. A full ring leaves that point out, as
  // it would repeat the first, and lets the closed polyline join the ends.
  for (int i = 0; i < segments + !closed; ++i) {
    const float angle = glm::radians(360 * share * i / segments);
    arc.push_back(Vec2(std::sin(angle), std::cos(angle)) * (kRingDiameter / 2));
  }
  ShapeExtension::AddPolyline(node, std::move(arc), color, kRingThickness, sorting_order, 1,
                              closed);
}

void FillAchievement(Node& cell, Achievement achievement, const Chapter& patron, double percent,
                     const ColorScheme& scheme) {
  const auto faded = [&](float blend) {
    return Lerp(scheme.backgroundColor, scheme.outlineColor, blend);
  };
  const bool begun = percent > 0;
  // An achievement not yet begun wears the panel's own colours, half faded; from the first
  // progress on it takes those of its patron chapter.
  const Medal medal{cell, kMedalDiameter,
                    begun ? MySettings::SightSchemeOr(patron.scheme())
                          : ColorScheme::Of(scheme.backgroundColor, faded(kUnbegunBlend)),
                    kServicePageOrder};
  medal.DrawDisc();
  // This achievement has a picture of its own, so its patron lends it only the colours and not the
  // emblem.
  if (achievement == Achievement::playCard) {
    medal.DrawIcon(Pathes::playCard(Medal::kIconSize * kMedalDiameter));
  } else {
    medal.DrawChapter(patron);
  }
  // The full ring is the faint track. Progress goes one order higher to cover it, and draws
  // nothing at zero.
  DrawRing(cell, 1, faded(kTrackBlend), kServicePageOrder);
  DrawRing(cell, percent / GameService::kComplete, scheme.outlineColor, kServicePageOrder + 1);

  // Rounded down: only a finished achievement reads 100.
  Text& progress = AddFigure(cell, "Progress", fmt::format("{}%", static_cast<int>(percent)),
                             kPercentPlace, kPercentSize);
  Text& name = AddLocalizedText(cell, fmt::format("achievement-{}", ToString(achievement)),
                                kNamePlace, kNameSize);
  progress.font_size = name.font_size = kCaptionFontSize;
  progress.color = begun ? scheme.outlineColor : faded(kUnbegunBlend);
  name.color = scheme.outlineColor;
  name.from_top = true;
}

void FillAchievements(Node& panel, const GameService& service, const ColorScheme& scheme) {
  // `kAchievements`, `kPatrons` and `kCells` are matched by index, so an achievement that is added
  // or moved in one needs the same change in the others.
  for (std::size_t i = 0; i < kAchievements.size(); ++i) {
    const Achievement achievement = kAchievements[i];
    Node& cell = panel.AddChild(fmt::format("Achievement_{}", ToString(achievement)),
                                kFirstCell + kCells[i] * kCellStep);
    FillAchievement(cell, achievement, kPatrons[i], service.BestPercent(achievement), scheme);
  }
}

// The leaderboard.

constexpr Vec2 kCupPlace{0, 0.75f};
constexpr float kCupSize = 2.4f;
constexpr Vec2 kRowPlace{0, -1.95f};
constexpr Vec2 kRowSize{7.4f, 1.05f};
constexpr float kRowFontSize = 0.48f;
constexpr Vec2 kColumnSize{3.2f, 0.9f};
/// The name and the score each lie this far from the middle of the row.
constexpr float kColumnOffset = 1.6f;
constexpr float kHeadingAboveRow = 0.85f;
// As wide as both columns together, 2 * 1.6 + 3.2 = 6.4, so the heading's right edge, 3.2 from the
// middle, is also that of the score below it.
constexpr Vec2 kHeadingSize{2 * kColumnOffset + kColumnSize.x, 0.55f};

void FillLeaderboard(Node& panel, const GameService& service, const ColorScheme& scheme) {
  ShapeExtension::AddPolygones(panel.AddChild("Cup", kCupPlace), Pathes::LeaderboardCup(kCupSize),
                               scheme.outlineColor, kServicePageOrder);

  Node& row = panel.AddChild("Row", kRowPlace);
  ShapeExtension::AddPolygones(row, Pathes::HexButton(kRowSize), scheme.outlineColor,
                               kServicePageOrder);
  Text& player = AddLocalizedText(row, "LocalPlayer", {-kColumnOffset, 0}, kColumnSize);
  Text& score =
      AddFigure(row, "Score", std::to_string(service.BestScore()), {kColumnOffset, 0}, kColumnSize);
  Text& heading = AddLocalizedText(row, "LevelsSolved", {0, kHeadingAboveRow}, kHeadingSize);
  player.align = TextAlign::kLeft;
  score.align = heading.align = TextAlign::kRight;
  player.font_size = score.font_size = kRowFontSize;
  // These two stand on the row's filled shape, so they take the background colour. The heading
  // lies clear above it and keeps the outline colour.
  player.color = score.color = scheme.backgroundColor;
  heading.font_size = kCaptionFontSize;
  heading.color = scheme.outlineColor;
}

}  // namespace

// The width must hold the outermost names, which reach 5.25 + 1.65 = 6.9 of the 7.5 on either
// side; the lowest reach 1.75 + 1.87 + 0.4 = 4.02 of the 4.5 below the centre.
const ServicePage kAchievementsPage{"Achievements", {15, 9}, FillAchievements};
const ServicePage kLeaderboardPage{"Leaderboard", {9.6f, 7}, FillLeaderboard};

}  // namespace quorin
