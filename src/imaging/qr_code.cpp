#include "imaging/qr_code.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <stdexcept>

#include "base/log.h"
#include "imaging/bitmap.h"

namespace quorin {

std::optional<Image> EncodeQR(const std::string& text, int side, Color32 dark, Color32 light) try {
  constexpr int kLevelH = 8;
  const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setEncoding(ZXing::CharacterSet::UTF8)
                                      .setEccLevel(kLevelH)
                                      .setMargin(0)
                                      .encode(text, side, side);
  if (matrix.width() != side) throw std::length_error("The QR code has more modules than pixels");

  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) image.at(x, y) = matrix.get(x, y) ? dark : light;
  }
  return image;
} catch (const std::exception& error) {
  LogLine(error.what());
  return std::nullopt;
}

std::optional<std::string> qrText(const Image& image) try {
  if (image.pixels.empty()) return std::nullopt;

  // ZXing tries every three finder patterns as a code's corners, so a picture tiled with them would
  // keep it busy for minutes. We count them first, and show it the very pixels that we counted.
  constexpr int kMaxFinderPatterns = 200;
  const Bitmap bitmap(image);
  if (bitmap.CountFinderPatterns() > kMaxFinderPatterns) return std::nullopt;

  const ZXing::Result result = ZXing::ReadBarcode(
      {bitmap.pixels.data(), bitmap.width, bitmap.height, ZXing::ImageFormat::Lum},
      ZXing::DecodeHints()
          .setFormats(ZXing::BarcodeFormat::QRCode)
          .setBinarizer(ZXing::Binarizer::FixedThreshold)
          .setTryDownscale(false));
  if (!result.isValid() || result.text().empty()) return std::nullopt;
  return result.text();
} catch (const std::exception& error) {
  LogLine(error.what());
  return std::nullopt;
}

}  // namespace quorin
