/*
 * Sends each log line, escaped, either to standard error or to the innermost live `LogCapture`.
 * Captures nest through `outer_`, so they must end in the reverse order of their making.
 */
#include "base/log.h"

#include <cstdio>
#include <utility>

namespace quorin {
namespace {

std::vector<std::string>* captured_lines = nullptr;

std::string Escaped(std::string_view text) {
  std::string escaped;
  unsigned char previous = 0;
  for (const unsigned char byte : text) {
    const bool is_c1_control = previous == 0xC2 && byte >= 0x80 && byte < 0xA0;
    // The 0xC2 is already copied, so it is taken back: C2 9B becomes `\x9b`.
    if (is_c1_control) escaped.pop_back();
    if (byte < 0x20 || byte == 0x7F || is_c1_control) {
      escaped += fmt::format("\\x{:02x}", byte);
    } else {
      escaped += static_cast<char>(byte);
    }
    previous = byte;
  }
  return escaped;
}

}  // namespace

void LogLine(std::string_view line) {
  if (captured_lines) {
    captured_lines->push_back(Escaped(line));
  } else {
    std::fprintf(stderr, "%s\n", Escaped(line).c_str());
  }
}

LogCapture::LogCapture() : outer_(std::exchange(captured_lines, &lines_)) {}

LogCapture::~LogCapture() { captured_lines = outer_; }

}  // namespace quorin
