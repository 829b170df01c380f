#include "base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "base/log.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Why a file that can be opened is not read.
class RefusalCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "quorin file"; }
  std::string message(int) const override { return "Not a regular file"; }
};

std::error_code NotARegularFile() {
  static const RefusalCategory kCategory;
  return {1, kCategory};
}

/// The error for a file of this kind and size, if it is not to be read.
std::error_code Refusal(const struct stat& status, std::uint64_t max_bytes) {
  if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(status.st_mode)) return NotARegularFile();
  if (static_cast<std::uint64_t>(status.st_size) > max_bytes) {
    return std::make_error_code(std::errc::file_too_large);
  }
  return {};
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~Descriptor() {
    if (IsOpen()) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::error_code ReadAll(const fs::path& path, std::uint64_t max_bytes, std::string& bytes) {
  // Looked at before it is opened, as opening some devices does something. Not blocking, as
  // opening a pipe waits for a writer. And looked at again, as the name may have changed hands.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return LastError();
  if (const std::error_code refused = Refusal(status, max_bytes)) return refused;
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!file.IsOpen() || fstat(file.fd(), &status) != 0) return LastError();
  if (const std::error_code refused = Refusal(status, max_bytes)) return refused;

  bytes.reserve(status.st_size);
  char chunk[1 << 16];
  for (;;) {
    const ssize_t count = read(file.fd(), chunk, sizeof chunk);
    if (count == 0) return {};
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) bytes.append(chunk, count);
    // A file that grows while it is read is refused all the same.
    if (bytes.size() > max_bytes) return std::make_error_code(std::errc::file_too_large);
  }
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.IsOpen()) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file.fd(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file.fd()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::string ReadFile(const fs::path& path, std::error_code& error, std::uint64_t max_bytes) {
  std::string bytes;
  error = ReadAll(path, max_bytes, bytes);
  if (error) bytes.clear();
  return bytes;
}

FolderLock::FolderLock(const fs::path& folder) {
  using namespace std::chrono_literals;
  constexpr auto kLongest = 1s;
  constexpr auto kPause = 2ms;

  std::error_code error;
  fs::create_directories(folder, error);
  fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  for (auto waited = 0ms; flock(fd_, LOCK_EX | LOCK_NB) != 0; waited += kPause) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= kLongest) {
      Log("FolderLock: {} stays locked; going on without", folder.string());
      close(std::exchange(fd_, -1));
      return;
    }
    std::this_thread::sleep_for(kPause);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);  // which lets go of the lock
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;

  const fs::path temporary = folder / fmt::format(".{}.{}.tmp", path.filename().string(), getpid());
  error = WriteAndSync(temporary, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
    return error;
  }

  // The rename itself survives a power cut only once the folder is on the disk.
  if (const Descriptor directory(folder, O_RDONLY); directory.IsOpen()) fsync(directory.fd());
  return {};
}

}  // namespace quorin
