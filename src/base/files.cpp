#include "base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>

namespace quorin {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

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

std::string ReadFile(const fs::path& path, std::error_code& error) {
  error.clear();
  const Descriptor file(path, O_RDONLY);
  std::string bytes;
  char chunk[1 << 16];
  while (file.IsOpen()) {
    const ssize_t count = read(file.fd(), chunk, sizeof chunk);
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) break;
    if (count > 0) bytes.append(chunk, count);
  }
  error = LastError();
  return {};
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
