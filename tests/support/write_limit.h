#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quorin {

/// While it lives, a write stops after a few bytes of any file: with an error, as on a full disk,
/// or with the death of the process.
class WriteLimit {
 public:
  enum Outcome { kFails, kKills };

  explicit WriteLimit(Outcome outcome)
      : handler_(std::signal(SIGXFSZ, outcome == kFails ? SIG_IGN : Kill)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit few_bytes{8, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &few_bytes);
  }
  ~WriteLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  static void Kill(int) { std::raise(SIGKILL); }

  void (*handler_)(int);
  rlimit before_{};
};

}  // namespace quorin
