#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// Writes one line to standard error. Control characters are escaped, so text from outside can
/// neither forge a line nor steer the terminal.
void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the log in place of standard error for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string>* outer_;
};

}  // namespace quorin
