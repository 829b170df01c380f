/*
 * Checks the store of solved levels: its file m.dat, the rules that open chapters, and what
 * happens when reading or writing goes wrong. Solved changes the memory and SaveUncomited writes
 * what is pending, while StartWith restarts the game on a given file. A file that cannot be used
 * leaves the store empty and stays in place until the next save, which moves it to m.dat.bad.
 * Saves merge with the file, so several stores can share it. A save that fails stays pending and
 * is repeated by the next save or on quitting.
 */
#include "services/records.h"

#include <sys/stat.h>

#include <thread>

#include "catalogue/the_game.h"
#include "services/my_settings.h"
#include "support/services_test.h"
#include "support/temporary_directory.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class RecordsTest : public ServicesTest {
 protected:
  // Looked up at each use, since Restart puts a new store in the place of the old one.
  static Records& records() { return *Records::Instance(); }

  static void SolveAndSave(const MapName& level) {
    records().Solved(level);
    records().SaveUncomited();
  }

  // The visit to the intro belongs to the start: it brings the services up, so the file has been
  // read when this returns.
  void StartWith(std::string_view progress) {
    RestartWith(file, progress);
    Visit(Scenes::IntroKey);
  }

  const fs::path file = DataFile("m.dat");
  const fs::path kept = DataFile("m.dat.bad");
  // The content expected after tetragon:1 is solved on top of a finished tutorial; several tests
  // end with it.
  const std::string one_more = R"(["tutorial:1","tutorial:2","tutorial:3","tetragon:1"])";
};

TEST_F(RecordsTest, ProgressOutlivesTheRunInTheOrderOfSolving) {
  EXPECT_TRUE(records().mapNames().empty());
  EXPECT_THAT(log.lines(), ElementsAre(file.string() + " does not exist!"));

  // Level 1 is solved twice but stored once, at the place of its first solve.
  for (const int n : {2, 1, 3, 1}) SolveAndSave(MapName::tutorial(n));
  SolveAndSave(MapName::octagramOf8(12));
  EXPECT_FALSE(records().hasUncommited());
  EXPECT_EQ(Contents(file), R"(["tutorial:2","tutorial:1","tutorial:3","octagramOf8:12"])");

  Restart();
  EXPECT_TRUE(records().allSolved(Chapter::tutorial));
  // One level solved out of the 58 of this chapter.
  EXPECT_FLOAT_EQ(records().completeness(Chapter::octagram8), 1.0f / 58);
  EXPECT_EQ(records().completeness(Chapter::editor), 0);

  // A reset counts as a pending change too. Without that, SaveUncomited would leave the old levels
  // in the file.
  records().Reset();
  records().SaveUncomited();
  EXPECT_EQ(Contents(file), "[]");
  EXPECT_FALSE(records().allSolved(Chapter::tutorial));
  EXPECT_FALSE(fs::exists(kept));
}

TEST_F(RecordsTest, ChaptersOpenWithTheirKeysAndTheEditorWithFiveLevels) {
  EXPECT_FALSE(records().IsUnlocked(Chapter::tetragon));
  records().CompleteChapter(Chapter::tutorial);
  EXPECT_TRUE(records().IsUnlocked(Chapter::tetragon));

  for (const MapName& level : Chapter::tetragon.mapNames()) {
    records().Solved(level);
    // What is unlocked is worked out again here, after each solve, so the thresholds can be
    // checked level by level: the editor opens at 5 and the next chapter at 23.
    records().Rebuild(Chapter::tetragon);
    EXPECT_EQ(records().IsUnlocked(Chapter::editor), level.n >= 5);
    EXPECT_EQ(records().IsUnlocked(Chapter::hexagon36), level.n == 23);
  }

  EXPECT_FALSE(records().IsUnlocked(Chapter::hexagonSame));
  // This switch opens chapters and also makes them count as solved. It lives in memory, so it is
  // off again after the restart.
  MySettings::set_godMod(true);
  EXPECT_TRUE(records().IsUnlocked(Chapter::hexagonSame));
  EXPECT_TRUE(records().allSolved(Chapter::hexagonSame));
  Restart();
  EXPECT_FALSE(MySettings::godMod());
}

TEST_F(RecordsTest, AnUnfinishedTutorialStartsOverUnlessFourLevelsAreSolved) {
  std::string keys;
  for (int count = 1; count <= 5; ++count) {
    // Builds the list up by one key a round; round 2 gives "tetragon:1","tetragon:2" and never a
    // tutorial key.
    keys += fmt::format("{}\"tetragon:{}\"", count > 1 ? "," : "", count);
    StartWith("[" + keys + "]");
    // With three levels or fewer the solves are dropped from memory. From four on they stay, and
    // the three tutorial levels count as solved although the file doesn't name them.
    EXPECT_EQ(records().Solves(Chapter::tetragon), count >= 4 ? count : 0);
    EXPECT_EQ(records().Solves(Chapter::tutorial), count >= 4 ? 3 : 0);
    EXPECT_EQ(records().allSolved(Chapter::tutorial), count >= 4);
    Restart();
    // Starting over by itself is no reason to write: the file keeps its keys even after quitting.
    EXPECT_EQ(Contents(file), "[" + keys + "]");
  }
}

TEST_F(RecordsTest, GarbageStartsEmptyAndIsKeptBesideTheNextSave) {
  const std::string garbage[] = {"",
                                 R"(["tutorial:1","tutor)",
                                 "{}",
                                 "7",
                                 R"("tutorial:1")",
                                 "[1,[2],null]",
                                 "[1e999]",
                                 std::string("\xff\xfe\0\x01", 4),
                                 std::string(100'000, '[')};
  for (const std::string& text : garbage) {
    StartWith(text);
    EXPECT_TRUE(records().mapNames().empty());
    EXPECT_EQ(Contents(file), text);
    SolveAndSave(MapName::tutorial(1));
    // The second save finds a good file and must not set anything aside. An extra copy here would
    // shift the numbers checked after the loop.
    SolveAndSave(MapName::tutorial(2));
    EXPECT_EQ(Contents(file), R"(["tutorial:1","tutorial:2"])");
  }
  EXPECT_THAT(log.lines(), Contains(StartsWith("Failed to load data due to: ")));
  EXPECT_EQ(Contents(kept), garbage[0]);
  // The first copy has no number, so garbage[1] is in m.dat.bad.1 and the last one in m.dat.bad.8.
  for (std::size_t i = 1; i < std::size(garbage); ++i) {
    EXPECT_EQ(Contents(DataFile(fmt::format("m.dat.bad.{}", i))), garbage[i]);
  }
}

TEST_F(RecordsTest, NullIsAnEmptyStoreWithoutComplaint) {
  StartWith("null");
  EXPECT_TRUE(records().mapNames().empty());
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(RecordsTest, MalformedKeysAreSkippedAndUnknownTablesKept) {
  // A key needs a name, a colon and a number that fits: "a:b" has no number and 99999999999 is too
  // large for an int. The name "later" is unknown but well formed, so its key must survive the
  // save.
  StartWith(R"(["tutorial:1","junk","tutorial:2",5,"a:b","x:99999999999","tutorial:3","later:4"])");
  records().Save();
  EXPECT_EQ(Contents(file), R"(["tutorial:1","tutorial:2","tutorial:3","later:4"])");
}

TEST_F(RecordsTest, AFileThatCannotBeReadIsKeptAndNeverStopsTheStart) {
  const auto make_folder = [](const fs::path& path) { ASSERT_FALSE(ReplaceFile(path / "in", "")); };
  // Opening a pipe for reading waits for a writer, and none ever comes here, so a plain read would
  // hang the start.
  const auto make_pipe = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  // The link leads to a device whose data has no end, so reading until the end would never finish.
  const auto make_endless = [](const fs::path& path) { fs::create_symlink("/dev/zero", path); };
  const auto make_huge = [](const fs::path& path) {
    ASSERT_FALSE(ReplaceFile(path, R"(["tutorial:1"])"));
    // The first bytes are valid progress, but at 6 GiB the file must be refused for its size.
    fs::resize_file(path, std::uint64_t{6} << 30);  // sparse, so it takes no room
  };
  // The plus signs turn the lambdas into plain function pointers; each lambda has a type of its
  // own and they could not share one list otherwise.
  for (const auto& make : {+make_folder, +make_pipe, +make_endless, +make_huge}) {
    make(file);
    const fs::file_type type = fs::symlink_status(file).type();
    const LogCapture seen;
    Restart();
    Visit(Scenes::IntroKey);
    EXPECT_TRUE(records().mapNames().empty());
    EXPECT_THAT(seen.lines(), Contains(StartsWith("Failed to load data due to: " + file.string())));

    SolveAndSave(MapName::tutorial(1));
    EXPECT_EQ(Contents(file), R"(["tutorial:1"])");
    // The type is that of the link itself, not of its target. A match shows that the entry was
    // moved aside as it was, not read and copied.
    EXPECT_EQ(fs::symlink_status(kept).type(), type);
    // The first round leaves a folder with a file in it, which a plain remove would refuse.
    fs::remove_all(kept);
    fs::remove(file);
  }
}

TEST_F(RecordsTest, TwoStoresOnOneFolderKeepEachOthersSolvesAndResets) {
  StartWith(kTutorialDone);
  Records& other = engine().lasting_root().AddChild("Another window").Add<Records>();
  SolveAndSave(MapName::tetragon(1));
  SolveAndSave(MapName::tetragon(2));
  // The other store knows nothing of level 2, which the first one saved after it was created. Its
  // own save must add 3, not repeat 1, and take 2 over from the file.
  other.Solved(MapName::tetragon(1));
  other.Solved(MapName::tetragon(3));
  other.Rebuild(Chapter::tetragon);
  other.SaveUncomited();
  const std::string both = R"(["tutorial:1","tutorial:2","tutorial:3","tetragon:1","tetragon:2",)"
                           R"("tetragon:3"])";
  EXPECT_EQ(Contents(file), both);
  EXPECT_EQ(other.Solves(Chapter::tetragon), 3);
  EXPECT_FALSE(fs::exists(kept));

  other.Reset();
  other.Save();
  // The first store still remembers the tutorial and three tetragon levels. Since the other one
  // has reset the file, this save must drop them and write level 4 alone.
  SolveAndSave(MapName::tetragon(4));
  EXPECT_EQ(Contents(file), R"(["tetragon:4"])");
  EXPECT_FALSE(records().allSolved(Chapter::tutorial));
  EXPECT_FALSE(records().IsUnlocked(Chapter::tetragon));

  // Merging works the other way too: the store that did the reset keeps the tetragon:4 it finds
  // and adds its own levels behind it.
  other.CompleteChapter(Chapter::tutorial);
  other.Save();
  EXPECT_EQ(Contents(file), R"(["tetragon:4","tutorial:1","tutorial:2","tutorial:3"])");
  EXPECT_FALSE(fs::exists(kept));
}

TEST(SaveFile, SavesAtTheSameInstantLoseNothing) {
  const TemporaryDirectory folder;
  constexpr int kWindows = 6;
  constexpr int kSaves = 20;
  std::vector<std::thread> windows;
  for (int window = 0; window < kWindows; ++window) {
    windows.emplace_back([&folder, window] {
      // Each thread has its own SaveFile on the shared path, as separate programs would, so
      // nothing but the file connects them.
      SaveFile file(folder / "m.dat");
      for (int save = 0; save < kSaves; ++save) {
        // The new content is made from what the file holds at that moment. If two writes started
        // from the same content, one entry would vanish.
        const auto add = [&](std::optional<std::string_view> present) {
          return std::string(present.value_or("")) + fmt::format("{}.{} ", window, save);
        };
        EXPECT_FALSE(file.Write(add));
      }
    });
  }
  for (std::thread& window : windows) window.join();

  std::error_code error;
  const std::string saved = ReadFile(folder / "m.dat", error, kMaxSmallFileBytes);
  // Each entry ends in one space, so 6 windows with 20 saves must leave 120 of them.
  EXPECT_EQ(std::ranges::count(saved, ' '), kWindows * kSaves);
}

TEST_F(RecordsTest, AFullDiskLeavesTheEarlierFileAndTheNextSaveTriesAgain) {
  // The damaged file has to come second: saving over it leaves m.dat.bad in the folder, which
  // would spoil the count of one file in a later round.
  for (const std::string earlier : {kTutorialDone, "damaged"}) {
    StartWith(earlier);
    // The damaged file loads as empty, so the tutorial is filled in here and both rounds can end
    // in the same content.
    records().CompleteChapter(Chapter::tutorial);
    {
      const WriteLimit full_disk(WriteLimit::kFails);
      SolveAndSave(MapName::tetragon(1));
    }
    EXPECT_THAT(log.lines().back(), StartsWith("Unable to save data due to: "));
    EXPECT_EQ(Contents(file), earlier);
    // One entry means that the failed save left no half-written file and set nothing aside.
    EXPECT_EQ(std::distance(fs::directory_iterator(folders().data), {}), 1);

    records().SaveUncomited();
    EXPECT_EQ(Contents(file), one_more);
  }
  EXPECT_EQ(Contents(kept), "damaged");
}

TEST_F(RecordsTest, AnUnwritableFolderIsTriedAgainOnQuitting) {
  StartWith(kTutorialDone);
  // Permissions would not stop a test that runs as root; a file in the folder's place does.
  fs::rename(folders().data, home / "away");
  ASSERT_FALSE(ReplaceFile(folders().data, ""));
  SolveAndSave(MapName::tetragon(1));
  EXPECT_TRUE(records().hasUncommited());

  fs::remove(folders().data);
  fs::rename(home / "away", folders().data);
  EXPECT_EQ(Contents(file), kTutorialDone);
  // The failed save is still pending in memory, and quitting writes it now that the folder is
  // back.
  Restart();
  EXPECT_EQ(Contents(file), one_more);
}

TEST_F(RecordsTest, AKillInMidSaveLeavesTheEarlierFile) {
  // A first launch stores the language on a thread, which must be over before the process forks.
  StartWith(kTutorialDone);
  const auto save_and_die = [] {
    const WriteLimit limit(WriteLimit::kKills);
    SolveAndSave(MapName::tetragon(1));
  };
  const char* const partly_damaged = R"(["tutorial:1","tutorial:2","tutorial:3",4])";
  for (const char* const earlier : {kTutorialDone, partly_damaged}) {
    StartWith(earlier);
    // The save runs in a child process, which is killed while writing. The parent has solved
    // nothing, so its store and the file should be as before.
    EXPECT_EXIT(save_and_die(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Contents(file), earlier);
  }

  Restart();
  // The file is still the partly damaged one. Its stray 4 is left out of the new content, while
  // its three good keys stay.
  SolveAndSave(MapName::tetragon(1));
  EXPECT_EQ(Contents(file), one_more);
}

TEST_F(RecordsTest, ALevelSolvedInTheFrameOfQuittingIsSaved) {
  StartWith(kTutorialDone);
  engine().Quit();
  // There is no restart after this: the save itself must reach the disk although quitting has
  // already been asked for.
  SolveAndSave(MapName::tetragon(1));
  EXPECT_EQ(Contents(file), one_more);
}

TEST_F(RecordsTest, DevelopersCanUnlockAndForgetChapters) {
  records().UnlockAll();
  for (const Chapter& chapter : TheGame::chapters()) EXPECT_TRUE(records().allSolved(chapter));

  records().TestReset();
  records().SaveChapters("c.dat");
  records().Save();
  // Removing a chapter leaves nothing pending, while resetting one does; the two checks that
  // follow tell them apart.
  records().RemoveChapter(Chapter::tetragon);
  EXPECT_FALSE(records().hasUncommited());
  records().ResetChapter(Chapter::tutorial);
  EXPECT_TRUE(records().hasUncommited());
  records().LogRecords();
  EXPECT_THAT(log.lines(), testing::IsSupersetOf({"Chapters 1: Chapter(tutorial), ", "Maps 0: "}));

  // These chapters were stored before the removal, so loading them brings tetragon back as solved.
  records().LoadChapters("c.dat");
  EXPECT_TRUE(records().allSolved(Chapter::tetragon));
}

}  // namespace
}  // namespace quorin
