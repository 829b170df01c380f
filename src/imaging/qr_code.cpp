#include "imaging/qr_code.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <stdexcept>

#include "base/log.h"

namespace quorin {

std::optional<Image> EncodeQrCode(const std::string& text, int side, Color32 dark,
                                  Color32 light) try {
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

std::optional<std::string> DecodeQrCode(const Image& image) try {
  if (image.pixels.empty()) return std::nullopt;
  const ZXing::ImageView view(reinterpret_cast<const std::uint8_t*>(image.pixels.data()),
                              image.width, image.height, ZXing::ImageFormat::RGBX);
  const ZXing::Result result =
      ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
  if (!result.isValid()) return std::nullopt;
  return result.text();
} catch (const std::exception& error) {
  LogLine(error.what());
  return std::nullopt;
}

}  // namespace quorin
