/*
 * Lets a test plant a file in the data folder, start the engine on it and read back what is on
 * disk afterwards, while `log` captures what is logged.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "services/scenes.h"
#include "services/shared_startups.h"
#include "support/engine_test.h"
#include "support/write_limit.h"

namespace quorin {

/// The game's ten scenes, each with nothing in it but its services.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() : EngineTest(BareScenes()) {}

  std::filesystem::path DataFile(std::string_view name) const { return folders().data / name; }

  static std::string Contents(const std::filesystem::path& file) {
    std::error_code error;
    const std::string text = ReadFile(file, error, kMaxSmallFileBytes);
    // A read that fails for any reason gives this text, so a test can expect a file's absence by
    // comparing strings.
    return error ? "(no file)" : text;
  }

  /// Restarts with `file` holding `text`.
  void RestartWith(const std::filesystem::path& file, std::string_view text) {
    // Whatever the running engine still writes as it stops lands before the new text, not over it.
    Restart();
    // A failure here leaves only this function, so the calling test goes on.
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

}  // namespace quorin
