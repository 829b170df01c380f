/*
 * Runs a program with its standard output led into a pipe. `Poll` does two jobs: it collects the
 * exit status and drains the pipe. The destructor relies on both, polling until the child has been
 * reaped before it closes the pipe.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace quorin {
namespace {

// 200 polls of 5 ms leave about a second between SIGTERM and SIGKILL.
constexpr std::chrono::milliseconds kPollInterval{5};
constexpr int kPollsBeforeKill = 200;

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return nullptr;
  const auto [ours, theirs] = ends;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate does not inherit close-on-exec, so it alone survives in the new program while
  // both original ends close.
  posix_spawn_file_actions_adddup2(&actions, theirs, STDOUT_FILENO);
  pid_t id = 0;
  const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(theirs);
  if (error != 0) {
    close(ours);
    return nullptr;
  }
  // Otherwise the read in `Poll` would block while the child runs without printing.
  fcntl(ours, F_SETFL, O_NONBLOCK);
  return std::unique_ptr<ChildProcess>(new ChildProcess(id, ours));
}

ChildProcess::~ChildProcess() {
  if (!Poll()) kill(id_, SIGTERM);
  for (int polls = 0; !Poll(); ++polls) {
    if (polls == kPollsBeforeKill) kill(id_, SIGKILL);
    std::this_thread::sleep_for(kPollInterval);
  }
  close(pipe_);
}

std::optional<int> ChildProcess::Poll() {
  // Once reaped, the id may belong to another process, so it must not be waited for again.
  if (exit_status_) return exit_status_;
  int status = 0;
  if (const pid_t ended = waitpid(id_, &status, WNOHANG)) {
    exit_status_ = ended == id_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Read after the wait, so that the output is whole once there is a status.
  char buffer[4096];
  for (ssize_t count; (count = read(pipe_, buffer, sizeof buffer)) > 0;) {
    output_.append(buffer, count);
  }
  return exit_status_;
}

}  // namespace quorin
