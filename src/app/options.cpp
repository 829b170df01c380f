/*
 * Reads the arguments from left to right into Options, and writes the usage text. The first bad
 * argument is logged and ends the parsing, so a `--help` after it is not reached. When an option
 * is repeated, the last value stands. The scene table decides which names `--scene` accepts and
 * supplies the list in the usage text.
 */
#include "app/options.h"

#include "base/log.h"
#include "base/parse_int.h"

namespace quorin {
namespace {

constexpr int kLongestSide = 8192;

// Reports failure through the size itself: a part that cannot be read becomes 0, which
// IsScreenSize refuses. So "1920xabc" gives 1920 by 0.
PixelSize ToSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return {};
  return {ParseInt(text.substr(0, cross)).value_or(0),
          ParseInt(text.substr(cross + 1)).value_or(0)};
}

// The return type converts to an empty optional, so a caller can log and give up in one statement.
std::nullopt_t Refuse(std::string_view reason, std::string_view argument) {
  Log("{}: '{}'", reason, argument);
  return std::nullopt;
}

}  // namespace

// The limit itself is allowed: a side of 8192 passes and 8193 does not.
bool IsScreenSize(PixelSize size) {
  return size.width > 0 && size.height > 0 && size.width <= kLongestSide &&
         size.height <= kLongestSide;
}

std::optional<Options> ParseOptions(std::span<const std::string_view> arguments,
                                    const SceneTable& scenes) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Moves `i` on to the value, so that the loop does not take it for an option next. The
    // increment comes before the bounds check, which keeps an option at the very end from reading
    // past the arguments.
    const auto value = [&] { return ++i < arguments.size() ? arguments[i] : ""; };
    if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--dev") {
      options.developer = true;
    } else if (option == "--size") {
      const std::string_view size = value();
      options.size = ToSize(size);
      if (!IsScreenSize(options.size)) return Refuse("Not a window size", size);
    } else if (option == "--scene") {
      options.scene = value();
      if (!scenes.contains(options.scene)) return Refuse("Unknown scene", options.scene);
    } else {
      return Refuse("Unknown option", option);
    }
  }
  return options;
}

std::string Usage(std::string_view program, const SceneTable& scenes) {
  std::string usage = fmt::format(R"(Usage: {} [OPTION]...

  --size WxH    the window's size, such as 1920x1080
  --scene NAME  open that scene first
  --dev         show the developer switches
  --version     print the version
  --help        print this text

Scenes:
)",
                                  program);
  // Lists the names straight from the table, so a scene added there appears here too.
  for (const auto& [name, build] : scenes) usage += fmt::format("  {}\n", name);
  return usage;
}

}  // namespace quorin
