/*
 * Sends command lines through Execute to the test engine's driver and checks both the reply and
 * what changed in the game. Good lines move the clock, press keys, prepare a file choice or write
 * a picture. Bad ones must answer with an error and leave the clock at zero.
 */
#include "drive/protocol.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/text.h"
#include "imaging/image_files.h"
#include "interface/button_shaper.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Protocol : public EngineTest {
 protected:
  std::string Say(const std::string& command) { return Execute(driver(), command); }
};

TEST_F(Protocol, StateListsTheActiveNodesInTreeOrder) {
  Open([](Scene& scene) {
    Node& button = scene.Add("Button", {1, 2});
    button.Add<ButtonShaper>(ShapeName::undo).set_enabled(false);
    button.AddChild("Label", {0, -1}).Add<Text>().set_text("a \"b\"\n");
    scene.Add("Hidden").set_active(false);
  });
  // One unit is 72 pixels and y grows downwards: the button at (1, 2) gives 640 + 72 = 712 and 360
  // - 144 = 216. The label's place is relative to its parent, so it stands at height 2 - 1 = 1,
  // which is 288.
  EXPECT_EQ(Say("state"), R"({"scene":"Test","quit":false,"nodes":[)"
                          R"({"name":"Main Camera","x":640.0,"y":360.0},)"
                          R"({"name":"Button","x":712.0,"y":216.0,"icon":"undo"},)"
                          R"({"name":"Label","x":712.0,"y":288.0,"text":"a \"b\"\n"}]})");
}

TEST_F(Protocol, CommandsReachTheGame) {
  Say("wait 0.5");
  Say("run 0.5");
  EXPECT_NEAR(engine().time(), 1, 1e-3);
  Say("back");
  EXPECT_TRUE(engine().input().WentDown(Key::kBack));
  Say("pick /my cards/a.png");
  EXPECT_EQ(driver().picker.next_answer, "/my cards/a.png");

  Say("size 30 20");
  // The file name contains a space, so everything after the command word has to be taken as one
  // path.
  Say("shot " + (home / "a shot.png").string());
  std::error_code error;
  EXPECT_EQ(DecodePng(ReadFile(home / "a shot.png", error, kMaxImageFileBytes)),
            Image(30, 20, ToColor32(kBlack)));

  engine().Quit();
  EXPECT_THAT(Say("down 1 2.5 right"), HasSubstr(R"("quit":true)"));
}

TEST_F(Protocol, ABadLineIsAnErrorAndDoesNothing) {
  for (const char* line :
       {"", "jump", "\xFF\x1B", "wait", "wait -1", "wait nan", "run 1e30", "wait 1s", "down 1",
        "down 1 2 middle", "move 1 2 3", "wheel 1 2", "back now", "size 0 5", "size 99999 5",
        "size 5.5 5", "pick", "shot ", "shot /dev/null/a.png"}) {
    EXPECT_THAT(Say(line), StartsWith(R"({"error":)")) << line;
  }
  // Lines such as "wait 1s" begin with a good number, so one that was half accepted would show
  // here as time passed.
  EXPECT_EQ(engine().time(), 0);
}

}  // namespace
}  // namespace quorin
