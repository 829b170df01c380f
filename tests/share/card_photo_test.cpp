/*
 * Tests how a picture of a card becomes the text of its code, and the image helpers around that.
 * The first half finds and cuts out the square that holds the code, then goes through files and
 * texts that must be refused, comparing the log with the expected lines. The second half checks
 * the pixel filters, the search for rectangles and the export. Tests that need files work in a
 * temporary folder and read their pictures back to compare them.
 */
#include "share/card_photo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/files.h"
#include "base/log.h"
#include "imaging/byte_color.h"
#include "imaging/image_files.h"
#include "share/card_layout.h"
#include "share/pixel_filters.h"
#include "share/texture_export.h"
#include "support/temporary_directory.h"
#include "support/write_limit.h"

namespace quorin {
namespace {

using namespace ImageLoadExtension;
using namespace TextureExportExtension;
using ByteColorExtension::toColor32;
using testing::ElementsAre;

Image Row(const std::vector<int>& colors) {
  Image image(static_cast<int>(colors.size()), 1);
  for (int x = 0; x < image.width; ++x) image.at(x, 0) = toColor32(colors[x]);
  return image;
}

TEST(CardPhoto, LooksWhereTheCardHasItsCode) {
  EXPECT_EQ(CardLayout(1920, 3414).CodeSquare(), (PixelRect{751, 3414 - 2566 - 418, 418, 418}));
  EXPECT_EQ(CardCodeSquare(1920, 3414), (PixelRect{706, 3414 - 2520 - 509, 509, 509}));
  EXPECT_EQ(CardCodeSquare(1000, 1200), (PixelRect{490, 1200 - 1002 - 20, 20, 20}));
  // With the 1002 and 20 of the case above, a height of 1000 would put the square at y = -22,
  // outside the picture.
  EXPECT_FALSE(CardCodeSquare(1000, 1000));
  EXPECT_FALSE(CardCodeSquare(1920, 1080));
}

// Uncut, the square of the thinnest of these would have 180 billion pixels.
TEST(CardPhoto, CutsTheSquareToThePicture) {
  for (const auto& [width, height] : {std::pair{1, 1'000'000}, {1, 2}, {0, 9}, {3, 5}}) {
    EXPECT_FALSE(ReadCardText(Image(width, height)));
  }
  // The rectangle spans x 1 to 10 and y -5 to 4; cut to the 3x1 picture, it keeps x 1 and 2. One
  // that starts at x = 3 keeps nothing and gives the default, empty image.
  EXPECT_EQ(GetPixelsInRect(Row({1, 2, 3}), {1, -5, 9, 9}), Row({2, 3}));
  EXPECT_EQ(GetPixelsInRect(Row({1, 2, 3}), {3, 0, 1, 1}), Image());
}

TEST(CardPhoto, SaysWhyAFileIsNoPicture) {
  const TemporaryDirectory folder;
  ASSERT_FALSE(ReplaceFile(folder / "empty", ""));
  ASSERT_FALSE(ReplaceFile(folder / "text", "Dear diary"));
  // Opening a pipe that nobody writes to would block, and /dev/zero never ends, so both must be
  // refused before any reading.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "endless");
  // The PNG signature makes the content look right, so that only the size, one byte over the
  // limit, can be the reason.
  ASSERT_FALSE(ReplaceFile(folder / "huge", "\x89PNG\r\n\x1a\n"));
  std::filesystem::resize_file(folder / "huge", kMaxImageFileBytes + 1);  // sparse

  const LogCapture log;
  for (const char* name : {"missing", "empty", "text", "pipe", "endless", "huge", "."}) {
    EXPECT_FALSE(ReadCard(folder / name));
  }
  const auto refused = [&](const char* name, int error) {
    return fmt::format("Fail LoadImage: {}: {}", (folder / name).string(),
                       error ? std::generic_category().message(error) : "Not a regular file");
  };
  // Seven names leave six lines: "empty" and "text" share a single "Fail LoadImage" between them.
  EXPECT_THAT(log.lines(),
              ElementsAre("Fail, file not exists at path " + (folder / "missing").string(),
                          "Fail LoadImage", refused("pipe", 0), refused("endless", 0),
                          refused("huge", EFBIG), refused(".", EISDIR)));
}

TEST(CardPhoto, SaysWhyATextIsNoLevel) {
  const LogCapture log;
  EXPECT_FALSE(LevelOfCardText(" \n"));
  EXPECT_FALSE(LevelOfCardText("https://example.org"));
  EXPECT_THAT(log.lines(),
              ElementsAre("QRCodeRead: base64Text == null", "QRCodeRead: https://example.org",
                          "QRCodeRead: Fail decode Level from qrcode text"));
}

TEST(PixelFilters, GrayAndInvertedKeepAlpha) {
  const Image image(1, 1, {10, 20, 32, 7});
  // The gray fits a plain mean, (10 + 20 + 32) / 3 = 20.67, cut down to 20; the usual luma weights
  // would give 18.
  EXPECT_EQ(toGrayscale(image), Image(1, 1, {20, 20, 20, 7}));
  EXPECT_EQ(inverted(image), Image(1, 1, {245, 235, 223, 7}));
}

TEST(PixelFilters, OnlyTheSecondMostFrequentColourTurnsWhite) {
  const Image image = Row({9, 5, 5, 7, 7, 7, 3});
  // Rarest first, and equal counts in order of first appearance: 9 comes before 3. The next to
  // last entry, 5, is the one that turns white; with a single colour there is no such entry and
  // the image stays as it is.
  EXPECT_THAT(colorsFrequency(image),
              ElementsAre(ColorCount{9, 1}, ColorCount{3, 1}, ColorCount{5, 2}, ColorCount{7, 3}));
  EXPECT_EQ(toBlackAndWhiteByMostColors(image), Row({0, 0xffffff, 0xffffff, 0, 0, 0, 0}));
  EXPECT_EQ(toBlackAndWhiteByMostColors(Row({9, 9})), Row({9, 9}));
}

TEST(PixelRects, FindsTheWholeRectanglesThatWereDrawn) {
  const Color32 red = toColor32(0xff0000);
  Image image(20, 20);
  // The third rectangle would reach 24 in a 20-pixel image, so it is drawn incompletely and must
  // not be found.
  drawRects(image, {{0, 0, 4, 3}, {6, 5, 2, 9}, {15, 15, 9, 9}}, red);
  EXPECT_THAT(findRects(image, red), ElementsAre(PixelRect{0, 0, 4, 3}, PixelRect{6, 5, 2, 9}));
}

TEST(TextureExport, WritesTheFormatAndSizeAskedFor) {
  using enum TextureExportFiletype;
  const TemporaryDirectory folder;
  const Image image(8, 6, toColor32(0x336699));
  EXPECT_TRUE(WriteToFile(image, folder / "card", Png));
  EXPECT_EQ(LoadFromFilepath(folder / "card"), image);
  EXPECT_TRUE(WriteToFile(image, folder / "card", {.width = 3, .height = 9}));
  EXPECT_EQ(LoadFromFilepath(folder / "card"), Image(3, 9, toColor32(0x336699)));

  EXPECT_TRUE(EncodeNativeArray(image, {JPG})->starts_with("\xff\xd8"));
  EXPECT_TRUE(EncodeNativeArray(image, {EXR})->starts_with("v/1"));
  // An uncompressed TGA is an 18-byte header and four bytes a pixel, here 18 + 4 * 48 = 210.
  EXPECT_EQ(EncodeNativeArray(image, {TGA})->size(), 18 + 4 * image.pixels.size());
}

TEST(TextureExport, ReportsAFailureAndKeepsTheOldFile) {
  const TemporaryDirectory folder;
  const LogCapture log;
  ASSERT_TRUE(WriteToFile(Row({1}), folder / "card", Png));
  // "card" is a file, so nothing can be created beneath it.
  EXPECT_FALSE(WriteToFile(Row({2}), folder / "card" / "inside", Png));
  EXPECT_FALSE(WriteToFile(Image(), folder / "card", Png));
  // The lambda ends the limit's scope before the result is checked and the old file is read back.
  const bool written_to_a_full_disk = [&] {
    const WriteLimit limit(WriteLimit::kFails);
    return WriteToFile(Row({2}), folder / "card", Png);
  }();
  EXPECT_FALSE(written_to_a_full_disk);
  EXPECT_EQ(LoadFromFilepath(folder / "card"), Row({1}));
}

}  // namespace
}  // namespace quorin
