/*
 * Drives the editor through taps, drags and file picks to check that puzzle cards can be exported
 * as pictures and played by somebody else. Exports land in the album or at a given path, and
 * imports go through the answer prepared for the picker. Toasts, achievements and log lines tell
 * whether the game counted a step as done, and failed reads or writes must leave it usable.
 */
#include <sys/stat.h>

#include "editor/editor_scene.h"
#include "editor/editor_test.h"
#include "imaging/image_files.h"
#include "services/developer_mode.h"
#include "share/card_photo.h"
#include "share/qr_card.h"
#include "support/geometry_matchers.h"
#include "support/write_limit.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;
using enum ShapeName;

class Sharing : public EditorTest {
 protected:
  void ComposeOneCard() {
    NewPuzzle();
    AddCards({0});
    TapCard(0);
  }

  // A true result from WritePng means failure. The check is an EXPECT because gtest's ASSERT
  // macros need a function that returns void.
  fs::path Write(std::string_view name, const Image& image) {
    EXPECT_FALSE(WritePng(home / name, image));
    return home / name;
  }

  // Renders a regular card around the given text, so that a test can vary what the code says and
  // nothing else.
  static Image CardSaying(std::string text) {
    return *QRCard::RenderCard({}, Map::Test(), Map::Test(), ColorScheme::defaultScheme, text);
  }
};

TEST_F(Sharing, OnePlayerComposesACardAndAnotherSolvesIt) {
  NewPuzzle();
  AddCards({0, 1, 2});
  for (const int card : {0, 1, 2}) {
    TapCard(card);
    Turn(card + 1, By::kDrags);
  }
  TapButton(minusSolid);
  TapCard(0);
  AddCards({3, 4});
  TapButton(schemeSwitcher);
  TapCard(2);
  Tap(OnBoard(0));
  EXPECT_FALSE(Earned(Achievement::crafter));
  TapButton(shareSolid);  // The last card is still fading in and turning.
  EXPECT_TRUE(Toasts("CardSaved"));
  EXPECT_TRUE(Earned(Achievement::crafter));

  // A second export, at rest, leaves the first alone and is the very same picture.
  TapButton(shareSolid);
  std::error_code error;
  // Held in memory because the album is deleted before the recipient gets the card.
  const std::string card = ReadFile(InAlbum("QuorinCard.png"), error, kMaxImageFileBytes);
  EXPECT_TRUE(ReadFile(InAlbum("QuorinCard (2).png"), error, kMaxImageFileBytes) == card);
  // Picture and scheme are copied before Restart, since model() afterwards means the recipient's
  // board.
  const PathSet picture = model().VisibleMap().XORPath();
  const ColorScheme scheme = model().scheme;

  // The recipient has no files but the card.
  Restart();
  for (const fs::path& folder : {folders().data, folders().config, folders().pictures}) {
    fs::remove_all(folder);
  }
  ASSERT_FALSE(ReplaceFile(home / "received.png", card));
  SeedProgress({Chapter::tutorial});
  Visit(Scenes::EditorChapterScene);
  Pick(home / "received.png");
  AwaitPlayable();
  EXPECT_TRUE(Earned(Achievement::playCard));
  // Three cards, less the one removed with the minus button, plus two added later.
  EXPECT_EQ(cards().size(), 4);
  EXPECT_EQ(ToColor32(model().scheme.outlineColor), ToColor32(scheme.outlineColor));
  EXPECT_LT(AreaOfDifference(model().GetPreviewPath(), picture), 1);

  Solve();
  Await("the solved card", [&] { return Shows(checkmark); });
  TapButton(shareSolid);
  EXPECT_TRUE(Toasts("CardSaved"));
  EXPECT_EQ(ImageLoadExtension::LoadFromFilepath(InAlbum("QuorinSolvedCard.png")).value().width,
            1280);
  EXPECT_FALSE(Earned(Achievement::crafter)) << "the puzzle is somebody else's";
  TapButton(checkmark);
  EXPECT_EQ(scene().name(), Scenes::EditorChapterScene);
}

TEST_F(Sharing, TheCardInTheReadmeCanBePlayedBeforeTheTutorialIsDone) {
  SeedProgress({});
  Visit(Scenes::EditorChapterScene);
  Pick(QUORIN_README_CARD);
  AwaitPlayable();
  Solve();
  Await("the solved card", [&] { return Shows(checkmark); });
}

TEST_F(Sharing, APickThatHoldsNoPuzzleSaysSoAndLeavesTheScreenUsable) {
  ASSERT_FALSE(ReplaceFile(home / "notes.png", "not a picture"));
  // Opening a pipe for plain reading blocks until something opens it for writing, so a reader that
  // did so here would hang.
  ASSERT_EQ(mkfifo((home / "card.png").c_str(), 0600), 0);
  // Begins with the PNG signature and is then stretched with zeros to 6 GiB, so the first bytes
  // look right but reading it whole would need that much memory. The 64-bit operand matters: 6 <<
  // 30 does not fit a 32-bit int.
  ASSERT_FALSE(ReplaceFile(home / "huge.png", "\x89PNG\r\n\x1a\n"));
  fs::resize_file(home / "huge.png", std::uint64_t{6} << 30);  // sparse, so it takes no room
  // The picks fail at different depths: nothing chosen, no regular file to read, no image, an
  // image without a code, and codes without a level. The zero device has no end, so reading until
  // end of file would not return.
  const std::optional<fs::path> picks[] = {
      std::nullopt,
      home / "missing.png",
      home / "notes.png",
      home / "card.png",
      "/dev/zero",
      home / "huge.png",
      home.path(),
      Write("landscape.png", Image(640, 360, {9, 9, 9, 255})),
      Write("no-code.png", CardSaying(kNoLevelCode)),
      Write("link.png", CardSaying("https://example.org")),
  };
  // Shows that the toast is absent before the first pick; otherwise the checks in the loop could
  // pass on an old one.
  EXPECT_FALSE(Toasts("CardReadError"));
  for (const auto& pick : picks) {
    Pick(pick);
    EXPECT_TRUE(Toasts("CardReadError")) << pick.value_or("cancelled");
  }
  EXPECT_THAT(log.lines(), testing::Contains("QRCodeRead: https://example.org"));
  EXPECT_FALSE(Earned(Achievement::playCard));
  // Succeeds only if the plus button still responds and the editor scene opens.
  NewPuzzle();
}

TEST_F(Sharing, AnExportThatCannotBeWrittenClaimsNoSuccess) {
  // With a plain file at this path, no album folder can be created beneath it.
  ASSERT_FALSE(ReplaceFile(folders().pictures, "a file where the folder should be"));
  ComposeOneCard();
  TapButton(shareSolid);
  EXPECT_FALSE(Toasts("CardSaved"));
  EXPECT_FALSE(Earned(Achievement::crafter));
  EXPECT_THAT(log.lines(), testing::Contains(testing::StartsWith("Media save result: False")));
}

TEST_F(Sharing, ASharedFileIsReplacedAndTheFeatEarnedOnlyByACompleteCard) {
  const fs::path path = home / "shared.png";
  ASSERT_FALSE(ReplaceFile(path, "the old file"));
  ComposeOneCard();
  {
    // Confined to this block so that the second attempt below can write again.
    const WriteLimit full_disk(WriteLimit::kFails);
    The<EditorScene>().recvSharepath(path);
  }
  std::error_code error;
  // Opening the target for writing and then failing would have emptied or shortened it, so the old
  // bytes show that it was left alone.
  EXPECT_EQ(ReadFile(path, error, kMaxSmallFileBytes), "the old file");
  EXPECT_FALSE(Earned(Achievement::crafter));

  The<EditorScene>().recvSharepath(path);
  EXPECT_TRUE(ReadCard(path));
  EXPECT_TRUE(Earned(Achievement::crafter));
}

TEST_F(Sharing, OnlyADeveloperExportsBuiltInLevelsAndEvenABeginnerPlaysThem) {
  EXPECT_FALSE(Shows(shareSolid));
  const Vec2 first_place = At(Named("AddButton"));
  SeedProgress({});
  // Set before the visit, so the scene is opened with the mode already on.
  engine().Resident<DeveloperMode>().on = true;
  Visit(Scenes::EditorChapterScene);
  EXPECT_FALSE(Shows(plusSolid));
  EXPECT_TRUE(Shows("EditorLocked"));
  // With the add button gone, the play button has to move up into its place.
  EXPECT_EQ(At(Named("PlayCardButton")), first_place);

  TapButton(shareSolid);
  Pick(InAlbum("QuorinCard.png"));
  AwaitPlayable();
  Solve();
}

}  // namespace
}  // namespace quorin
