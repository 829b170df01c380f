#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/files.h"
#include "base/log.h"
#include "services/scenes.h"
#include "services/shared_startups.h"
#include "support/engine_test.h"

namespace quorin {

/// The game's ten scenes, each with nothing in it but its services.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() : EngineTest(BareScenes()) {}

  void Visit(std::string_view name) {
    engine().LoadScene(name);
    driver().Frame();
  }

  std::filesystem::path DataFile(std::string_view name) const { return folders().data / name; }

  static std::string Contents(const std::filesystem::path& file) {
    std::error_code error;
    const std::string text = ReadFile(file, error);
    return error ? "(no file)" : text;
  }

  /// Restarts with `file` holding `text`.
  void RestartWith(const std::filesystem::path& file, std::string_view text) {
    Restart();
    ASSERT_FALSE(ReplaceFile(file, text));
    Restart();
  }

  static constexpr const char* kTutorialDone = R"(["tutorial:1","tutorial:2","tutorial:3"])";

  LogCapture log;

 private:
  static SceneTable BareScenes() {
    using namespace Scenes;
    SceneTable table;
    for (const char* name : {TreeKey, ChaptersKey, InterChapterKey, GameKey, WishlistKey,
                             SettingsKey, EditorChapterScene, EditorScene, ExitKey, IntroKey}) {
      table[name] = SharedStartups::AddTo;
    }
    return table;
  }
};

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
