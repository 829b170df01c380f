/*
 * Turns a command line into a run of the game, a printed answer or a refusal, and each into an
 * exit status. The scene table comes first, since both the parser and the usage text need it.
 */
#include "app/launch.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/scene_table.h"
#include "base/log.h"
#include "gameplay/notification_center.h"
#include "platform/platform_error.h"
#include "services/build_record.h"
#include "services/developer_mode.h"

namespace quorin {
namespace {

constexpr int kBadCommandLine = 2;

}  // namespace

int Launch(std::string_view program, int argc, char** argv,
           const std::function<void(const Options&)>& run) {
  const SceneTable scenes = GameScenes();
  // Skips the program's name. The minimum keeps the range valid, and empty, when `argc` is 0.
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const std::optional<Options> options = ParseOptions(arguments, scenes);
  if (!options) {
    fmt::print(stderr, "{}", Usage(program, scenes));
    return kBadCommandLine;
  }
  try {
    // Help wins when the version is asked for as well.
    if (options->help) {
      fmt::print("{}", Usage(program, scenes));
    } else if (options->version) {
      fmt::print("{} {}\n", program, ApplicationVersion());
    } else {
      run(*options);
    }
  } catch (const PlatformError& error) {
    Log("{}: {}", program, error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

void StartGame(Engine& engine, const Options& options) {
  NotificationCenter::Init();
  // Set before the scene is loaded, so that the first scene already finds the switch in place.
  engine.Resident<DeveloperMode>().on = options.developer;
  engine.LoadScene(options.scene);
}

}  // namespace quorin
