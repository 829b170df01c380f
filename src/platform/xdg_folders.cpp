/*
 * Works out where the game's data, its configuration and the player's pictures belong. An absolute
 * path in the environment wins over the default below the home folder; for pictures, the desktop's
 * own list of folders is consulted in between. Nothing is created here, only paths are put
 * together.
 */
#include "platform/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iomanip>
#include <optional>
#include <sstream>

#include "base/files.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "quorin";

/// A relative path counts as unset.
std::optional<fs::path> FromEnvironment(const char* variable) {
  const char* const value = std::getenv(variable);
  return value && *value == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path Home() {
  // HOME comes before the password database; with neither, paths start from the current folder.
  if (const auto home = FromEnvironment("HOME")) return *home;
  const passwd* const user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

/// The file has lines such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path ListedPictures(const fs::path& user_dirs, const fs::path& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  // The slash belongs to the prefix: what follows must be relative, or joining it would discard
  // `home`. With /home/me, "$HOME/Bilder" becomes /home/me/Bilder.
  constexpr std::string_view kHome = "$HOME/";
  fs::path pictures = home / "Pictures";
  std::error_code unreadable;
  std::istringstream file(ReadFile(user_dirs, unreadable, kMaxSmallFileBytes));
  // `std::ws` skips indentation and blank lines. If several lines match, the last usable one
  // counts.
  for (std::string line; std::getline(file >> std::ws, line);) {
    if (!line.starts_with(kKey)) continue;
    std::string value;
    std::istringstream(line.substr(kKey.size())) >> std::quoted(value);
    if (value.starts_with(kHome)) pictures = home / value.substr(kHome.size());
    if (value.starts_with('/')) pictures = value;
  }
  return pictures;
}

}  // namespace

UserFolders XdgFolders() {
  const fs::path home = Home();
  const fs::path data = FromEnvironment("XDG_DATA_HOME").value_or(home / ".local/share");
  const fs::path config = FromEnvironment("XDG_CONFIG_HOME").value_or(home / ".config");
  return {.data = data / kGameFolder,
          .config = config / kGameFolder,
          .pictures = FromEnvironment("XDG_PICTURES_DIR")
                          .value_or(ListedPictures(config / "user-dirs.dirs", home))};
}

}  // namespace quorin
