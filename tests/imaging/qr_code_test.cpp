/*
 * Writes QR codes and reads them back, checks to the pixel where the modules land, and makes sure
 * that hopeless input gives nothing.
 */
#include "imaging/qr_code.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "imaging/bitmap.h"

namespace quorin {
namespace {

constexpr Color32 kInk{20, 30, 60, 255};
constexpr Color32 kPaper{250, 240, 200, 255};

TEST(QrCode, ReadsBackWhatItWrote) {
  // The first text needs several bytes for some letters, and the second needs a far larger code.
  for (const std::string& text : {std::string("Grüße, 世界"), std::string(300, 'q')}) {
    EXPECT_EQ(qrText(EncodeQR(text, 418, kInk, kPaper).value()), text);
  }
}

// Ten bytes need 25 modules at level H, and 21 at every other level.
TEST(QrCode, CentresWholeModulesAtLevelH) {
  // 110 pixels give 25 modules 4 pixels each; the 10 left over make a margin of 5 on either side.
  const Image code = EncodeQR("abcdefghij", 110, kInk, kPaper).value();
  EXPECT_EQ(code.at(4, 4), kPaper);
  EXPECT_EQ(code.at(5, 5), kInk);
  EXPECT_EQ(code.at(8, 8), kInk);
  // The first module ends at pixel 8, and the next one inwards belongs to the light ring of the
  // finder pattern.
  EXPECT_EQ(code.at(9, 9), kPaper);
  EXPECT_EQ(code.at(104, 5), kInk);
  EXPECT_EQ(code.at(105, 5), kPaper);
}

TEST(QrCode, GivesNothingWhereThereIsNoCode) {
  const LogCapture log;
  EXPECT_FALSE(EncodeQR("", 418, kInk, kPaper));
  EXPECT_FALSE(EncodeQR(std::string(2000, 'q'), 418, kInk, kPaper));
  // Even the smallest code has 21 modules, so 20 pixels cannot give each a whole one.
  EXPECT_FALSE(EncodeQR("q", 20, kInk, kPaper));
  EXPECT_EQ(log.lines().size(), 3u);

  for (const int side : {0, 1, 100}) EXPECT_FALSE(qrText(Image(side, side, kPaper)));
}

// Searching this picture would take minutes and gigabytes.
TEST(QrCode, GivesUpOnAPictureTiledWithFinderPatterns) {
  Image image(1024, 1024);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The distance from the middle of a tile of 8 modules, 2 pixels each; rings 2 and 4 are
      // light, which draws one finder pattern per tile.
      const int ring = std::max(std::abs(x / 2 % 8 - 3), std::abs(y / 2 % 8 - 3));
      image.at(x, y) = ring == 2 || ring == 4 ? kPaper : kInk;
    }
  }
  ASSERT_EQ(Bitmap(image).CountFinderPatterns(), 64 * 64);
  EXPECT_FALSE(qrText(image));
}

}  // namespace
}  // namespace quorin
