/*
 * Reads a file whole, and writes it as one sequence of reading, merging and replacing under a lock
 * on its folder. If the merge does not understand the content, or it cannot be read, the merge is
 * asked again for nothing and the old file gets another name before the new one takes its place.
 */
#include "services/save_file.h"

#include "base/files.h"
#include "base/log.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

// A path that runs through something other than a folder cannot lead to a file either, so it
// counts as absent.
bool MeansNoFile(std::error_code error) {
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

fs::path FreeBadName(const fs::path& path) {
  fs::path name = path.string() + ".bad";
  std::error_code unreadable;
  // For m.dat the names tried are m.dat.bad, m.dat.bad.1, m.dat.bad.2 and so on. The status does
  // not follow links, so a link to nowhere also counts as taken.
  for (int number = 1; fs::exists(fs::symlink_status(name, unreadable)); ++number) {
    name = fmt::format("{}.bad.{}", path.string(), number);
  }
  return name;
}

std::error_code SetAsideAndReplace(const fs::path& path, std::string_view content) {
  // A second name needs neither room on the disk nor a file that can be read, and the file stays in
  // its place should we be killed now. What cannot have two names is moved.
  const fs::path aside = FreeBadName(path);
  std::error_code error;
  fs::create_hard_link(path, aside, error);
  const bool linked = !error;
  if (!linked) fs::rename(path, aside, error);
  // Without a second name for the old file, nothing is written over it.
  if (error) return error;

  error = ReplaceFile(path, content);
  std::error_code stays_aside;
  if (!error) {
    Log("SaveFile: the earlier {} is kept as {}", path.filename().string(), aside.string());
  } else if (linked) {
    // Undoes the step above: an extra name is removed, a moved file goes back. An error in doing
    // so is kept apart, so the caller learns why the replacement failed.
    fs::remove(aside, stays_aside);
  } else {
    fs::rename(aside, path, stays_aside);
  }
  return error;
}

}  // namespace

std::optional<std::string> SaveFile::Read() const {
  std::error_code error;
  std::string content = ReadFile(path_, error, kMaxSmallFileBytes);
  if (MeansNoFile(error)) return std::nullopt;
  if (error) throw std::system_error(error, path_.string());
  return content;
}

std::error_code SaveFile::Write(const Merge& merge) {
  // Held until the return, so no copy that takes the same lock can write between the read and the
  // replacement.
  const FolderLock others_wait(path_.parent_path());
  std::error_code error;
  const std::string present = ReadFile(path_, error, kMaxSmallFileBytes);
  if (!error) {
    if (const std::optional<std::string> merged = merge(present)) {
      return ReplaceFile(path_, *merged);
    }
  }

  const std::optional<std::string> content = merge(std::nullopt);
  if (!content) return std::make_error_code(std::errc::invalid_argument);
  // After a merge that refused the content, error is still clear. That does not mean an absent
  // file, so the old one is set aside.
  return MeansNoFile(error) ? ReplaceFile(path_, *content) : SetAsideAndReplace(path_, *content);
}

}  // namespace quorin
