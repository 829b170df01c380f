/*
 * Starts the game program as a child process and talks to it over one socket that serves as both
 * its input and its output. The public commands go through Send, which writes one line and then
 * waits for one line of JSON, so commands and answers stay in step. Send also keeps the scene
 * named in the latest answer. Quit closes the socket, which the program sees as the end of its
 * input, and then collects its exit status.
 */
#include "journey/drive_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace quorin {

DriveProcess::DriveProcess(const std::filesystem::path& home) {
  // A socket and not a pipe, so that writing to a dead program is an error and not a signal.
  int ends[2];
  // With SOCK_CLOEXEC the child does not inherit these two descriptors, only the copies made
  // below. If it held our end as well, it would never see its input end.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::runtime_error("cannot make a socket");
  }
  socket_ = ends[0];
  // From here on the stream owns the socket, and closing the stream closes both.
  answers_ = fdopen(socket_, "r");

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (home / "log").c_str(),
                                   O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  std::string program = QUORIN_DRIVE_PROGRAM;
  std::string home_setting = "HOME=" + home.string();
  char* const arguments[] = {program.data(), nullptr};
  char* const environment[] = {home_setting.data(), nullptr};
  // The error is the return value itself; posix_spawn does not report it through errno.
  const int error =
      posix_spawn(&process_, program.c_str(), &files, nullptr, arguments, environment);
  posix_spawn_file_actions_destroy(&files);
  // Our copy of the child's end has to go, or reading would hang instead of reaching the end when
  // the program dies.
  close(ends[1]);
  if (error) throw std::runtime_error("cannot start " + program);
}

void DriveProcess::Wait(float seconds) { Send(fmt::format("wait {}", seconds)); }

void DriveProcess::Stroke(const std::vector<Vec2>& points) {
  const auto send = [this](const char* verb, Vec2 at) {
    Send(fmt::format("{} {} {}", verb, at.x, at.y));
  };
  // There must be at least one point. With exactly one, the press and the release fall on the same
  // place, which is a tap.
  send("down", points.front());
  for (std::size_t i = 1; i < points.size(); ++i) send("move", points[i]);
  send("up", points.back());
}

std::vector<DriveProcess::SeenNode> DriveProcess::State() { return Send("state"); }

bool DriveProcess::Quit() {
  if (!answers_) return false;
  // Closing comes before waiting, because the program runs until its input ends. The exchange
  // leaves null behind, so the destructor's call does nothing after an explicit Quit.
  std::fclose(std::exchange(answers_, nullptr));
  int status = 0;
  return waitpid(process_, &status, 0) == process_ && status == 0;
}

std::vector<DriveProcess::SeenNode> DriveProcess::Send(const std::string& command) {
  const std::string line = command + '\n';
  send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
  std::string text;
  // `c` is an int so that EOF differs from every possible byte.
  for (int c; (c = std::getc(answers_)) != '\n'; text += static_cast<char>(c)) {
    if (c == EOF) throw std::runtime_error("quorin-drive died at: " + command);
  }

  auto answer = nlohmann::json::parse(text);
  if (answer.contains("error")) throw std::runtime_error(command + ": " + text);
  scene_ = answer.at("scene");
  std::vector<SeenNode> nodes;
  // If the answer has no nodes, the subscript yields null and the loop does not run.
  for (const auto& node : answer["nodes"]) {
    const Vec2 position(node.at("x").get<float>(), node.at("y").get<float>());
    nodes.push_back({node.at("name"), node.value("icon", ""), position});
  }
  return nodes;
}

}  // namespace quorin
