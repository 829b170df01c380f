// The whole game as a player meets it: the real program, an empty home, and nothing but a pointer.

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "catalogue/chapter.h"
#include "journey/drive_process.h"
#include "support/temporary_directory.h"

namespace quorin {
namespace {

using Json = nlohmann::json;
using SeenNodes = std::vector<DriveProcess::SeenNode>;

// Each a little longer than the animation that it waits for.
constexpr float kIntroduction = 2.2f;
constexpr float kStartUp = 2.7f;
constexpr float kSuccess = 3.9f;
constexpr float kMove = 0.1f;
constexpr float kSlide = 0.5f;

/// One chapter of the journey.
struct Leg {
  Chapter chapter;
  /// Empty if it has none.
  std::string achievement;
  /// The buttons of the tree that open once it is complete.
  std::vector<std::string> unlocks;
};

// The order is the order of play. A chapter must be unlocked by an earlier leg, since Play opens
// it through its button, and CheckLocksAfter takes a leg's place in this list as the moment its
// buttons open.
const std::vector<Leg> kLegs = {
    {Chapter::tutorial, "", {"tetragon"}},
    {Chapter::tetragon, "quorin.tetragon", {"editor", "hexagon36", "octagram8", "tetragonSame"}},
    {Chapter::hexagon36, "quorin.hexagon", {"hexagonSame"}},
    {Chapter::octagram8, "quorin.octagram", {"octagramSame"}},
    {Chapter::tetragonSame, "quorin.tetragon-same", {}},
    {Chapter::hexagonSame, "quorin.hexagon-same", {}},
    {Chapter::octagramSame, "quorin.octagram-same", {}},
};

// The first node that matches by name or icon wins. A missing one throws, which ends the test with
// the name in the message.
Vec2 Find(const SeenNodes& nodes, const std::string& name_or_icon) {
  for (const auto& [name, icon, position] : nodes) {
    if (name == name_or_icon || icon == name_or_icon) return position;
  }
  throw std::runtime_error("not on the screen: " + name_or_icon);
}

/// The way of a finger that turns the selected card by `angle`.
std::vector<Vec2> Arc(Vec2 center, double angle) {
  constexpr float kRadius = 180;
  // No step is longer than one radian, so the direction of the turn stays clear. A quarter turn of
  // 1.571 takes two steps, with points at 0, 0.785 and 1.571. The angle must not be zero, as it is
  // divided by the number of steps; Solve leaves such rotations out.
  const int steps = static_cast<int>(std::ceil(std::abs(angle)));
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const double at = angle * i / steps;
    // The sine is negated because y grows downwards on the screen.
    points.push_back(center + kRadius * Vec2(std::cos(at), -std::sin(at)));
  }
  return points;
}

class Journey : public testing::Test {
 protected:
  // Shows the program's log only after a failure. The folder still exists here, since the members
  // are destroyed after TearDown.
  void TearDown() override {
    std::error_code ignored;
    if (HasFailure()) std::cerr << ReadFile(home_ / "log", ignored, kMaxSmallFileBytes);
  }

  // Plays one chapter from its button in the tree to the return to the tree. The tutorial has no
  // button to press, because the first launch leads straight into it. A failed ASSERT leaves only
  // this method, so the caller has to check for fatal failures.
  void Play(const Leg& leg) {
    if (leg.chapter != Chapter::tutorial) {
      ASSERT_EQ(TapChapter(leg.chapter.value), "InterChapterScene");
      game_.Wait(kIntroduction);
    }
    game_.Wait(kStartUp);

    const std::vector<MapName>& levels = leg.chapter.mapNames();
    for (const MapName& level : levels) {
      SCOPED_TRACE(level.AsKey());
      ASSERT_EQ(game_.scene(), "GameScene");
      Solve(level.level());
      // The next level opens by itself after the success animation, and after the last level the
      // tree does, so one wait covers both.
      game_.Wait(kSuccess + kStartUp);

      solved_.push_back(level.AsKey());
      // Compares the whole list, so each level must be stored once, in the order of solving, with
      // those of earlier chapters kept.
      ASSERT_EQ(Stored("m.dat"), Json(solved_));
      if (leg.achievement.empty()) continue;
      // For the third of twelve levels this is 25. Starting with 100.0 keeps the division from
      // being one of integers.
      percents_[leg.achievement] = 100.0 * level.n / levels.size();
      ASSERT_NO_FATAL_FAILURE(CheckGameService());
    }
    ASSERT_EQ(game_.scene(), "TreeScene");
  }

  void Solve(const Level& level) {
    // Read once, before the first move, and used for the whole level.
    const SeenNodes nodes = game_.State();
    std::vector<Vec2> tray;
    // The minicards are expected in the order of the level's cards, so that the i-th place in the
    // tray belongs to the i-th card.
    for (const auto& node : nodes) {
      if (node.name.starts_with("MinicardNode")) tray.push_back(node.position);
    }

    const StepsById solution = level.restoreTransformationForQR();
    for (std::size_t i = 0; i < level.map.cards.size(); ++i) {
      const Card& card = level.map.cards[i];
      const Card::Steps* const steps = solution.Find(card.id);
      // A card without steps stays as it is.
      if (!steps) continue;
      // The steps are played in their given order: a tap in the tray for a change of visibility, a
      // drag around the middle of the map for a turn.
      for (const Card::Transformation& step : *steps) {
        if (step.isVisibility()) game_.Tap(tray.at(i));
        if (step.IsRotation() && step.value != 0) {
          game_.Stroke(Arc(Find(nodes, "MapNode"), step.Angle(card)));
        }
        game_.Wait(kMove);
      }
    }
  }

  void CheckGameService() const {
    const Json stored = Stored("achievements.json");
    // The score counts the levels of all chapters so far, including the tutorial, which has no
    // achievement of its own. Comparing the sizes below also rules out achievements that should
    // not be there yet.
    ASSERT_EQ(stored.at("scores").at("quorin.levels-solved"), solved_.size());
    ASSERT_EQ(stored.at("achievements").size(), percents_.size());
    for (const auto& [id, percent] : percents_) {
      ASSERT_NEAR(stored.at("achievements").at(id).get<double>(), percent, 0.001) << id;
    }
  }

  /// Tries every button of the tree, and comes back from those that open.
  void CheckLocksAfter(std::size_t done) {
    for (std::size_t i = 0; i < kLegs.size(); ++i) {
      for (const std::string& chapter : kLegs[i].unlocks) {
        const bool opened = TapChapter(chapter) != "TreeScene";
        // A button must open exactly when its leg is done. After leg 0 only "tetragon" may leave
        // the tree; after leg 1 the editor and the three chapters beside it open too, while
        // "hexagonSame" still waits for leg 2.
        EXPECT_EQ(opened, i <= done) << chapter << " after " << kLegs[done].chapter.value;
        if (opened) ReturnToTree();
        ASSERT_EQ(game_.scene(), "TreeScene");
      }
    }
  }

  void ReturnToTree() {
    if (game_.scene() == "InterChapterScene") {
      // The introduction leads into a level by itself, and the way back to the tree is behind that
      // level's "dot" button.
      game_.Wait(kIntroduction + kStartUp);
      Press("dot");
    }
    Press(game_.scene() == "EditorChapterScene" ? "back" : "tree");
  }

  /// Returns the scene that it leads to.
  std::string TapChapter(const std::string& chapter) {
    Press("Chapter_" + chapter);
    return game_.scene();
  }

  void Press(const std::string& name_or_icon) {
    // The state is read anew for each press, because the places of buttons change with the scene.
    game_.Tap(Find(game_.State(), name_or_icon));
    game_.Wait(kSlide);
  }

  std::filesystem::path DataFile(const char* name) const {
    return home_ / ".local/share/quorin" / name;
  }

  Json Stored(const char* name) const {
    std::error_code ignored;
    // Text that cannot be parsed becomes a discarded value, which equals no list, so the
    // comparison fails instead of throwing.
    return Json::parse(ReadFile(DataFile(name), ignored, kMaxSmallFileBytes), nullptr,
                       /*allow_exceptions=*/false);
  }

  // Declared before the game, so the folder exists when the program starts and is removed only
  // after the program has ended.
  TemporaryDirectory home_;
  DriveProcess game_{home_.path()};
  std::vector<std::string> solved_;
  std::map<std::string, double> percents_;
};

TEST_F(Journey, FromTheFirstLaunchThroughEveryLevel) {
  game_.Wait(kSlide);
  for (std::size_t i = 0; i < kLegs.size(); ++i) {
    ASSERT_NO_FATAL_FAILURE(Play(kLegs[i]));
    // Runs after each leg, so the locks are tried in every stage of the journey. It must end in
    // the tree, where the next leg begins.
    ASSERT_NO_FATAL_FAILURE(CheckLocksAfter(i));
  }
  // Quitting here and not in the destructor lets the test check the exit status, and the file is
  // read once the program is gone.
  EXPECT_TRUE(game_.Quit());
  // One entry for each level of the seven chapters together.
  EXPECT_EQ(Stored("m.dat").size(), 238);
}

}  // namespace
}  // namespace quorin
