// QUORIN_RANDOM_INPUTS sets how many inputs each case gets, and QUORIN_RANDOM_SEED which ones. The
// same two values replay a failure.

#include "catalogue/the_game.h"
#include "imaging/image_files.h"
#include "random_play/random_player.h"
#include "support/sample_puzzle.h"

namespace quorin {
namespace {

// Used for each case unless the environment asks for another number.
constexpr int kShortRun = 10'000;
/// How long a player may go on for the sake of what it has not met yet.
constexpr int kMostInputsToGetAround = 100'000;

// One kind of player: what is already solved when the game starts, how it is launched, and what
// has to turn up before the run counts.
struct Case {
  std::string name;
  std::vector<Chapter> completed;
  bool developer = false;
  bool rendered = false;
  /// Without these the run would prove little.
  std::vector<std::string> must_meet;
};

// GoogleTest finds this by the type of its argument and builds the test's name from it. Names must
// therefore be unique and made of letters, digits or underscores.
void PrintTo(const Case& played, std::ostream* out) { *out << played.name; }

std::vector<Case> Cases() {
  std::vector<Chapter> all = TheGame::chapters();
  // Added by hand to the list of chapters, so that the master has the tutorial behind him as well.
  all.push_back(Chapter::tutorial);
  return {
      {.name = "Newcomer", .must_meet = {"success", "language grid", "quit", Scenes::TreeKey}},
      {.name = "Learner",
       .completed = {Chapter::tutorial, Chapter::tetragon},
       .rendered = true,
       .must_meet = {"success", "pause strip", "game service", Scenes::ChaptersKey}},
      {.name = "Master",
       .completed = all,
       .must_meet = {"solved card", "palette", "remove mode", "sight chooser", "left by buttons",
                     Scenes::InterChapterKey, Scenes::WishlistKey}},
      {.name = "Developer",
       .completed = {Chapter::tutorial, Chapter::hexagon},
       .developer = true,
       .must_meet = {"success", "reset question", "left by key", Scenes::ExitKey}},
  };
}

int FromEnvironment(const char* name, int fallback) {
  const char* const value = std::getenv(name);
  // A value that is set but is no number makes stoi throw, so a typing error does not quietly run
  // the default.
  return value ? std::stoi(value) : fallback;
}

class RandomPlay : public WatchedGame, public testing::WithParamInterface<Case> {
 protected:
  /// Cards of each form, a broken one, a picture that is no card, and a file that is not there.
  std::vector<std::filesystem::path> Pictures() {
    // This one is named but not written. It also makes the list one long, so the files added below
    // are called 1, 2 and so on.
    std::vector<std::filesystem::path> files{home / "missing.png"};
    const auto add = [&](std::string_view bytes) {
      EXPECT_FALSE(ReplaceFile(files.emplace_back(home / std::to_string(files.size())), bytes));
    };
    LoadNameLogo();
    std::string card;
    using enum Card::Form;
    for (const auto& [form, cards] : {std::pair(tetragon, 1), {hexagon, 3}, {octagram, 6}}) {
      const SamplePuzzle puzzle(form, cards, ColorScheme::whiteOnBlack);
      add(card = *EncodeJpg(puzzle.Export(graphics().renderer), 90));
    }
    // The start of the last card, cut off after 300 bytes. This is why card is declared outside
    // the loop.
    add(card.substr(0, 300));
    add(*EncodePng(Image(90, 160)));
    return files;
  }

  bool HasMet(const std::vector<std::string>& all) {
    // Looking up a name that has not been met adds it with a count of zero, so the report at the
    // end lists it as well.
    return std::ranges::all_of(all, [&](const std::string& what) { return met[what] > 0; });
  }
};

TEST_P(RandomPlay, BreaksNoRule) {
  const Case& played = GetParam();
  const int inputs = FromEnvironment("QUORIN_RANDOM_INPUTS", kShortRun);
  const int seed = FromEnvironment("QUORIN_RANDOM_SEED", 1);
  // Has to be settled, like the progress below, before the player is made, because its constructor
  // launches the game.
  blind = !played.rendered;
  SeedProgress(played.completed);

  // The first loop spends the inputs asked for. The second goes on only while something in
  // must_meet is still missing, and stops at 100,000 inputs counted from the start. A run that is
  // asked for more than that skips it.
  RandomPlayer player(*this, seed, played.developer, Pictures());
  try {
    while (player.inputs() < inputs) player.Act();
    while (player.inputs() < kMostInputsToGetAround && !HasMet(played.must_meet)) player.Act();
    // Lets the last inputs play out, so that what they set off can still fail the case or be
    // counted.
    Rest();
    EXPECT_TRUE(HasMet(played.must_meet));
  } catch (const std::exception& error) {
    // The name holds the case and the seed, so failures of different runs do not overwrite one
    // another.
    const std::string shot =
        fmt::format("{}random-{}-{}.png", testing::TempDir(), played.name, seed);
    // Draws the scene as it stood when the exception came. WritePng gives something true only on
    // failure.
    EXPECT_FALSE(WritePng(shot, graphics().renderer.Capture(engine().Draw())));
    ADD_FAILURE() << error.what() << ", in " << scene().name() << "; see " << shot;
  }

  // Printed after a failure too, as the seed and the number of inputs are needed to repeat it.
  fmt::print("Seed {}, {} inputs. Met:\n", seed, player.inputs());
  for (const auto& [what, times] : met) fmt::print("{:>9} {}\n", times, what);
}

// With the empty prefix a test is called RandomPlay.BreaksNoRule/Newcomer.
INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(Cases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quorin
