#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/vector.h"

namespace quorin {

/// The real `quorin-drive`, spoken to through its line protocol. Throws `std::runtime_error` if it
/// refuses a command or dies.
class DriveProcess {
 public:
  struct SeenNode {
    std::string name;
    std::string icon;
    Vec2 position;
  };

  /// The program sees no folder of the user's but `home`. Its log goes to `home`/log.
  explicit DriveProcess(const std::filesystem::path& home);
  ~DriveProcess() { Quit(); }
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;

  /// As of the last answer.
  const std::string& scene() const { return scene_; }

  void Wait(float seconds);
  /// Presses at the first point, moves through the others, and lets go at the last.
  void Stroke(const std::vector<Vec2>& points);
  void Tap(Vec2 point) { Stroke({point}); }
  std::vector<SeenNode> State();

  /// Closes the program's input; true if it then ends without a complaint.
  bool Quit();

 private:
  /// Returns the nodes of the answer, if it has any.
  std::vector<SeenNode> Send(const std::string& command);

  pid_t process_ = 0;
  int socket_ = -1;
  std::FILE* answers_ = nullptr;
  std::string scene_;
};

}  // namespace quorin
