#include "support/game_test.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace quorin {
namespace {

class MemoryTest : public GameTest {
 protected:
  // What the graphics driver and the font libraries hold depends on the timing of their threads.
  MemoryTest() { blind = true; }

  /// Ten scene changes, each scene drawn and played with. Gives the bytes in use afterwards.
  std::ptrdiff_t Tour() {
    {
      const LogCapture quiet;
      Random::Seed(1);
      for (const char* name : {Scenes::SettingsKey, Scenes::WishlistKey, Scenes::ChaptersKey,
                               Scenes::InterChapterKey, Scenes::EditorChapterScene}) {
        Visit(name);
        Look();
      }
      Scenes::LoadEditor(Scenes::GetTestModel());
      driver().Wait(0.3f);
      TapButton(ShapeName::plusSolid);
      Look();
      Play(Chapter::tetragon, 1);
      Solve();
      Await("the next level", [&] { return model().levelId().n == 2; });
      Look();
      Visit(Scenes::TreeKey);
      TapButton(ShapeName::achievements);
      Look();
      Visit(Scenes::ExitKey);
      Look();
    }
    driver().audio.played.clear();
    return __sanitizer_get_current_allocated_bytes();
  }

  void Look() { driver().Run(Driver::kFrameTime); }
};

TEST_F(MemoryTest, IsAfter200SceneChangesWhatItWasAfter20) {
  // A first launch stores the language on a thread, for which the restart then waits.
  Visit(Scenes::IntroKey);
  SeedProgress({Chapter::tutorial, Chapter::tetragon});
  driver().Resize({640, 360});
  std::vector<std::ptrdiff_t> bytes(20);
  std::ranges::generate(bytes, [&] { return Tour(); });
  EXPECT_EQ(bytes[1], bytes.back()) << testing::PrintToString(bytes);
}

}  // namespace
}  // namespace quorin
