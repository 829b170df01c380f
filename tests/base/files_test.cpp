#include "base/files.h"

#include <gtest/gtest.h>

#include "support/temporary_directory.h"
#include "support/write_limit.h"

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

  const std::error_code error = [&] {
    const WriteLimit full_disk(WriteLimit::kFails);
    return ReplaceFile(folder / "save", "much too long");
  }();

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
