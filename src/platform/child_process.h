#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// Another program, started without a shell. It does not outlive this object.
class ChildProcess {
 public:
  /// `command` is the program, looked up on the PATH, and its arguments. None if it cannot start.
  static std::unique_ptr<ChildProcess> Start(std::vector<std::string> command);

  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// The exit status once it has ended, -1 if a signal ended it. Never blocks.
  std::optional<int> Poll();
  /// Its standard output up to the last `Poll`.
  const std::string& output() const { return output_; }

 private:
  ChildProcess(pid_t id, int pipe) : id_(id), pipe_(pipe) {}

  pid_t id_;
  int pipe_;
  std::string output_;
  std::optional<int> exit_status_;
};

}  // namespace quorin
