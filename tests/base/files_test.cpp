/*
 * Checks file replacing, bounded reading and folder locking against a real temporary folder. The
 * cases are those where a simple implementation would lose data or hang: a write that breaks off,
 * a pipe, an endless device, a lock that is never released. Errors come back as codes, so the
 * tests compare both the code and the state left on disk.
 */
#include "base/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "base/log.h"
#include "support/temporary_directory.h"
#include "support/write_limit.h"

namespace quorin {
namespace {

std::string Content(const std::filesystem::path& path) {
  std::error_code error;
  std::string bytes = ReadFile(path, error, kMaxSmallFileBytes);
  EXPECT_FALSE(error) << error.message();
  return bytes;
}

// A default-constructed directory iterator is the end, so {} closes the range.
auto CountEntries(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(Files, ReplaceCreatesFoldersAndLeavesOnlyTheNewContent) {
  const TemporaryDirectory folder;
  const auto path = folder / "a/b/save";
  const std::string large(200'000, '\0');
  ASSERT_FALSE(ReplaceFile(path, large));
  EXPECT_EQ(Content(path), large);
  // The second content is shorter than the first, so a file that was overwritten without being cut
  // would still have zeros at its end.
  ASSERT_FALSE(ReplaceFile(path, "short"));
  EXPECT_EQ(Content(path), "short");
  // A count of one shows that no helper file is left beside the result.
  EXPECT_EQ(CountEntries(path.parent_path()), 1);
}

TEST(Files, AWriteThatFailsHalfwayIsReportedAndKeepsTheOldFile) {
  const TemporaryDirectory folder;
  ASSERT_FALSE(ReplaceFile(folder / "save", "old"));

  // The lambda is called at once so that the limit ends with it, before the checks below read the
  // file.
  const std::error_code error = [&] {
    const WriteLimit full_disk(WriteLimit::kFails);
    return ReplaceFile(folder / "save", "much too long");
  }();

  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(Content(folder / "save"), "old");
  EXPECT_EQ(CountEntries(folder.path()), 1);
}

TEST(Files, ReadRefusesAnythingButARegularFileWithinItsBound) {
  namespace fs = std::filesystem;
  const TemporaryDirectory folder;
  // Opening a pipe that has no writer normally blocks, so a reader that does not guard against it
  // would hang here.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  // The link leads to a device that never reports an end. It is refused for its kind, not for its
  // size.
  fs::create_symlink("/dev/zero", folder / "endless");
  ASSERT_FALSE(ReplaceFile(folder / "full", "1234"));
  ASSERT_FALSE(ReplaceFile(folder / "huge", ""));
  // The size, 6 GiB, does not fit into 32 bits. Cut to a signed 32-bit number it would be negative
  // and so pass for smaller than the bound.
  fs::resize_file(folder / "huge", std::uint64_t{6} << 30);  // sparse, so it takes no room

  const std::string refused = "Not a regular file";
  const std::pair<const char*, std::string> cases[] = {
      {"missing", std::generic_category().message(ENOENT)},
      {"pipe", refused},
      {"endless", refused},
      {"huge", std::generic_category().message(EFBIG)},
      {".", std::generic_category().message(EISDIR)},
  };
  for (const auto& [name, message] : cases) {
    std::error_code error;
    EXPECT_EQ(ReadFile(folder / name, error, 4), "") << name;
    EXPECT_EQ(error.message(), message) << name;
  }

  std::error_code error;
  // The bound is inclusive: four bytes pass with a bound of 4 and fail with 3.
  EXPECT_EQ(ReadFile(folder / "full", error, 4), "1234");
  EXPECT_FALSE(error);
  ReadFile(folder / "full", error, 3);
  EXPECT_EQ(error, std::errc::file_too_large);
}

TEST(Files, AFolderLockMakesOthersWaitButNotForever) {
  const TemporaryDirectory folder;
  std::atomic<bool> released = false;
  // The optional lets the thread release the lock at a chosen moment. This thread leaves it alone
  // until the join.
  std::optional<FolderLock> first(std::in_place, folder.path());
  std::thread holder([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Set before the lock is released. In the other order the second lock could be taken before
    // the flag is true, and the check would fail now and then.
    released = true;
    first.reset();
  });
  {
    const FolderLock second(folder.path());
    EXPECT_TRUE(released);
  }
  holder.join();

  const LogCapture log;
  const FolderLock held(folder.path());
  // The folder is still held, so this constructor waits, gives up and returns with one line in the
  // log. It neither throws nor blocks for good.
  const FolderLock given_up(folder.path());
  EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("stays locked")));
}
}  // namespace
}  // namespace quorin
