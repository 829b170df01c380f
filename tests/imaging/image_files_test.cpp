/*
 * Checks the image files in both directions: pictures are encoded and decoded again, PNG files are
 * built byte by byte to reach kinds the encoder may not write, and the TGA and EXR output is
 * compared with known content. The writing functions are expected to return something false when
 * they succeed, the decoder something false when it fails.
 */
#include "imaging/image_files.h"

#include <gtest/gtest.h>
#include <tinyexr.h>
#include <zlib.h>

#include <cstdlib>

#include "base/files.h"
#include "support/temporary_directory.h"

namespace quorin {
namespace {

using namespace std::string_literals;

// The largest values are 234, 92 and 255, so no channel wraps and no two pixels are alike.
Image Gradient() {
  Image image(40, 24);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.at(x, y) = {std::uint8_t(6 * x), std::uint8_t(4 * y), 200, std::uint8_t(255 - x)};
    }
  }
  return image;
}

std::string BigEndian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  // The checksum covers the type and the data, while the length counts the data alone.
  const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return BigEndian(data.size()) + body + BigEndian(checksum);
}

// These are the colour type numbers of the PNG format and are written into the header as they
// stand.
enum PngKind : char { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4 };

/// A PNG put together by hand. Each of the `rows` begins with its filter byte.
std::string Png(int width, int height, char depth, PngKind kind, const std::string& rows,
                const std::string& extra_chunks = "") {
  // Goes in as the room available and comes back as the length used, which is why the data is cut
  // to it below.
  uLongf size = compressBound(rows.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size,
           reinterpret_cast<const Bytef*>(rows.data()), rows.size());
  // The suffix on the last string keeps its three zero bytes; a plain literal would end at the
  // first.
  return "\x89PNG\r\n\x1a\n" +
         Chunk("IHDR", BigEndian(width) + BigEndian(height) + depth + char(kind) + "\0\0\0"s) +
         extra_chunks + Chunk("IDAT", packed.substr(0, size)) + Chunk("IEND", "");
}

TEST(ImageFiles, PngKeepsEveryPixelAndAFailedWriteKeepsTheFile) {
  const TemporaryDirectory folder;
  EXPECT_FALSE(WritePng(folder / "a.png", Gradient()));
  // An empty picture cannot be encoded, and the file written before must survive the attempt.
  EXPECT_TRUE(WritePng(folder / "a.png", Image()));
  std::error_code error;
  EXPECT_EQ(DecodeImage(ReadFile(folder / "a.png", error, kMaxImageFileBytes)), Gradient());
}

TEST(ImageFiles, ReadsEveryKindOfPng) {
  const std::pair<std::string, Color32> cases[] = {
      {Png(1, 1, 1, kGrey, "\0\x80"s), {255, 255, 255, 255}},
      {Png(1, 1, 8, kGreyAlpha, "\0\7\5"s), {7, 7, 7, 5}},
      {Png(1, 1, 16, kRgb, "\0\1\1\2\2\3\3"s), {1, 2, 3, 255}},
      {Png(1, 1, 8, kPalette, "\0\0"s, Chunk("PLTE", "\4\5\6") + Chunk("tRNS", "\7")),
       {4, 5, 6, 7}},
  };
  for (const auto& [bytes, pixel] : cases) EXPECT_EQ(DecodeImage(bytes), Image(1, 1, pixel));
}

TEST(ImageFiles, JpgKeepsThePictureClosely) {
  const Image original = Gradient();
  const Image copy = DecodeImage(EncodeJpg(original, 95).value()).value();
  ASSERT_EQ(copy.width, original.width);
  ASSERT_EQ(copy.height, original.height);
  // The gradient holds 6 * 30 and 4 * 5 here.
  EXPECT_NEAR(copy.at(30, 5).r, 180, 5);
  EXPECT_NEAR(copy.at(30, 5).g, 20, 5);
  EXPECT_NEAR(copy.at(30, 5).b, 200, 5);
  // JPG stores no alpha, so the original 225 comes back opaque.
  EXPECT_EQ(copy.at(30, 5).a, 255);
  EXPECT_LT(EncodeJpg(original, 20)->size(), EncodeJpg(original, 95)->size());
}

TEST(ImageFiles, RefusesBrokenFiles) {
  const std::string png = EncodePng(Gradient()).value();
  const std::string jpg = EncodeJpg(Gradient(), 90).value();
  for (const std::string& bytes :
       {""s, "GIF89a"s, png.substr(0, 20), png.substr(0, png.size() / 2), jpg.substr(0, 100)}) {
    EXPECT_FALSE(DecodeImage(bytes)) << bytes.size();
  }
}

// Both files would decode, were it not for their size.
TEST(ImageFiles, RefusesTooManyPixels) {
  // 8000 one-bit pixels fill 1000 bytes, and the filter byte makes 1001 per row.
  EXPECT_FALSE(DecodeImage(Png(8000, 8001, 1, kGrey, std::string(8001 * 1001, '\0'))));

  std::string jpg = EncodeJpg(Gradient(), 90).value();
  // In the frame header the height and then the width follow the marker, a two-byte length and a
  // one-byte precision, hence the 5.
  jpg.replace(jpg.find("\xff\xc0") + 5, 4, BigEndian(8001 << 16 | 8000));
  EXPECT_FALSE(DecodeImage(jpg));
}

TEST(ImageFiles, WritesTga) {
  // An 18-byte header, then the pixels in the order blue, green, red, alpha.
  EXPECT_EQ(EncodeTga(Image(1, 2, {1, 2, 3, 4})),
            "\0\0\2\0\0\0\0\0\0\0\0\0\1\0\2\0\x20\x28\3\2\1\4\3\2\1\4"s);
  // TGA keeps each side in 16 bits, which end at 65535.
  EXPECT_FALSE(EncodeTga(Image(70'000, 1)));
}

TEST(ImageFiles, WritesExrInLinearLight) {
  const std::string bytes = EncodeExr(Image(20, 30, {255, 188, 0, 255})).value();
  float* rgba = nullptr;
  int width = 0;
  int height = 0;
  ASSERT_EQ(
      LoadEXRFromMemory(&rgba, &width, &height, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                        bytes.size(), nullptr),
      TINYEXR_SUCCESS);
  EXPECT_EQ(std::pair(width, height), std::pair(20, 30));
  // An sRGB value of 188 is about half of full light.
  const float expected[] = {1, 0.5, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(rgba[i], expected[i], 0.005);
  std::free(rgba);
}

TEST(ImageFiles, NoFormatHoldsAnEmptyPicture) {
  EXPECT_FALSE(EncodePng({}) || EncodeJpg({}, 90) || EncodeTga({}) || EncodeExr({}));
}

}  // namespace
}  // namespace quorin
