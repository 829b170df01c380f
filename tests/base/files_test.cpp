#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/temporary_directory.h"

namespace quorin {
namespace {

std::string Content(const std::filesystem::path& path) {
  std::error_code error;
  std::string bytes = ReadFile(path, error);
  EXPECT_FALSE(error) << error.message();
  return bytes;
}

auto CountEntries(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(Files, ReplaceCreatesFoldersAndLeavesOnlyTheNewContent) {
  const TemporaryDirectory folder;
  const auto path = folder / "a/b/save";
  const std::string large(200'000, '\0');
  ASSERT_FALSE(ReplaceFile(path, large));
  EXPECT_EQ(Content(path), large);
  ASSERT_FALSE(ReplaceFile(path, "short"));
  EXPECT_EQ(Content(path), "short");
  EXPECT_EQ(CountEntries(path.parent_path()), 1);
}

TEST(Files, AWriteThatFailsHalfwayIsReportedAndKeepsTheOldFile) {
  const TemporaryDirectory folder;
  ASSERT_FALSE(ReplaceFile(folder / "save", "old"));

  // A limit on the size of files stands in for a full disk.
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{4, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const std::error_code error = ReplaceFile(folder / "save", "much too long");
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(Content(folder / "save"), "old");
  EXPECT_EQ(CountEntries(folder.path()), 1);
}

TEST(Files, ReadTellsAMissingFileFromAnUnreadableOne) {
  const TemporaryDirectory folder;
  std::error_code error;
  ReadFile(folder / "missing", error);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  ReadFile(folder.path(), error);
  EXPECT_EQ(error, std::errc::is_a_directory);
}

}  // namespace
}  // namespace quorin
