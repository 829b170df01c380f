/*
 * Converts between bytes and Base64 text through a bit buffer: `bits` takes in units on the right
 * and `held` counts those not yet given out. Parsing decodes up to the first foreign character,
 * then encodes the result again to judge the text.
 */
#include "base/base64.h"

namespace quorin::Base64Helper {
namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;

}  // namespace

std::string Encode(ByteView bytes) {
  std::string text;
  unsigned bits = 0;
  int held = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << kByteBits | byte;
    for (held += kByteBits; held >= kDigitBits; held -= kDigitBits) {
      // Used bits stay in `bits`; the remainder by 64 cuts them off.
      text += kDigits[(bits >> (held - kDigitBits)) % kDigits.size()];
    }
  }
  // The byte 0xFF gives 63, then its last two bits shifted to 48: "/w==".
  if (held > 0) text += kDigits[(bits << (kDigitBits - held)) % kDigits.size()];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<Bytes> TryParse(std::string_view text) {
  Bytes bytes;
  unsigned bits = 0;
  int held = 0;
  for (const char digit : text.substr(0, text.find_first_not_of(kDigits))) {
    bits = bits << kDigitBits | kDigits.find(digit);
    held += kDigitBits;
    if (held < kByteBits) continue;
    held -= kByteBits;
    bytes.push_back(static_cast<std::uint8_t>(bits >> held));
  }
  // One comparison refuses strange characters, wrong padding and stray bits in the last digit.
  if (Encode(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace quorin::Base64Helper
