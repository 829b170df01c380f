/*
 * Checks how actions and routines run over frames: when they start and end, how sequences hand
 * over, and what callbacks may do to the runner and its node. Tick runs frames of a tenth of a
 * second, so the expected values can be counted by hand. An action spends its first frame at time
 * zero, which means that one of 0.2 seconds is halfway in its second frame and done in its third.
 * Note leaves letters in `notes` to show the order in which callbacks ran.
 */
#include "interface/sk_action.h"

#include <gmock/gmock.h>

#include <numbers>

#include "interface/animations.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

using testing::ElementsAre;

class ActionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Open([&](Scene& scene) { node = &scene.Add("Node"); });
    runner = &node->Add<SKActionBehaviour>();
  }

  /// A tenth of a second.
  void Tick(int frames = 1) {
    while (frames-- > 0) engine().RunFrame(0.1f);
  }
  SKAction Note(char mark) {
    return SKAction::Run([=, this] { notes += mark; });
  }

  Node* node = nullptr;
  SKActionBehaviour* runner = nullptr;
  std::string notes;
};

TEST_F(ActionTest, TheFirstStepTakesNoTimeAndTheLastArrivesExactly) {
  std::vector<float> alphas;
  runner->Run(SKAction::Animate(-0.2f, [&](float alpha) { alphas.push_back(alpha); }));
  runner->Run(SKAction::ScaleTo(3, 0.2f));
  runner->Run(skAction(Card::Transformation::Rotate(1), 0.2f, Card(4, {}, {}, true)));
  Tick(2);
  // In the second frame half the time is over: the scale is halfway from 1 to 3, and the quarter
  // turn of a four-sided card is at 45 degrees.
  EXPECT_EQ(node->scale, Vec3(2));
  EXPECT_FLOAT_EQ(node->rotation.z, 45);
  Tick(2);
  EXPECT_THAT(alphas, ElementsAre(0, 0.5f, 1));
  EXPECT_FLOAT_EQ(runner->rotation(), std::numbers::pi / 2);
  EXPECT_TRUE(runner->idle());
}

TEST_F(ActionTest, ASequenceGoesOnInTheFrameInWhichAChildEnds) {
  // The wait ends in the third frame, and in that same frame both notes are made, the empty
  // sequence is passed over and the move begins.
  runner->Run(SKAction::Sequence({SKAction::Wait(0.2f), Note('a'), SKAction::Sequence({}),
                                  SKAction::Sequence({Note('b')}), SKAction::Move({4, 0, 0}, 0.2f),
                                  SKAction::SetActive(false)}));
  Tick(2);
  EXPECT_EQ(notes, "");
  // Set during the wait, to show that the move reads its starting point only when its turn comes.
  // Halfway from 2 to 4 is the 3 expected below.
  node->position.x = 2;
  Tick();
  EXPECT_EQ(notes, "ab");
  Tick();
  EXPECT_EQ(node->position.x, 3);
  Tick();
  EXPECT_FALSE(node->active());
}

TEST_F(ActionTest, CallbacksMayAddAndRemoveActionsAndDestroyTheNode) {
  runner->Run(Note('x'), "doomed");
  runner->Run(Note('b'));
  runner->Run(Note('y'), "doomed");
  runner->Run(
      SKAction::Run([&] {
        // Removes the other two doomed actions and also the one now running, whose callback must
        // still finish. It runs before them because later actions go first, so neither x nor y is
        // noted.
        runner->RemoveAction("doomed");
        // Starts in the next frame. Its second step must still run after the first has destroyed
        // the node that carries the runner.
        runner->Run(SKAction::Sequence({SKAction::Run([&] { node->Destroy(); }), Note('c')}));
        notes += 'a';
      }),
      "doomed");
  Tick();
  EXPECT_EQ(notes, "ab");
  Tick(2);
  EXPECT_EQ(notes, "abc");
  EXPECT_EQ(scene().root().Find("Node"), nullptr);
}

TEST_F(ActionTest, ABobbingNodeFloatsOnFromWhereALayoutPutsIt) {
  StartBobbing(*runner, "idle");
  Tick(21);
  EXPECT_NEAR(node->position.y, 0.1f, 1e-4);
  // Moves the node from outside in mid-bob. The motion must go on from the new place and return to
  // exactly 3 without drifting.
  node->position = {5, 3, 0};
  float lowest = 9, highest = 0;
  for (int i = 0; i < 200; ++i) {
    Tick();
    lowest = std::min(lowest, node->position.y);
    highest = std::max(highest, node->position.y);
  }
  EXPECT_EQ(node->position.x, 5);
  EXPECT_EQ(lowest, 3);
  EXPECT_NEAR(highest, 3.1f, 1e-4);
}

TEST_F(ActionTest, TurnsAndSlidesEndWhereTheyShould) {
  float turned_at = 0;
  std::vector<float> slid;
  runner->StartRoutine(TurnOver(*node, [&] { turned_at = node->rotation.y; }));
  runner->StartRoutine(Slide(1, 0, [&](float value) { slid.push_back(value); }));
  driver().Wait(3);
  // The callback comes during the turn, at 76.5 degrees, and not at its end.
  EXPECT_FLOAT_EQ(turned_at, 76.5f);
  EXPECT_EQ(node->rotation.y, 0);
  EXPECT_NEAR(slid.size(), 18, 1);
  EXPECT_EQ(slid.back(), 0);
}

TEST_F(ActionTest, ASlideThatBeginsInAShortFrameTakesNoLonger) {
  float slid = 0;
  // The slide begins right after a frame of one millisecond. If it reckoned its length from that
  // frame, it would not be over after 0.35 seconds.
  engine().RunFrame(0.001f);
  runner->StartRoutine(Slide(0, 1, [&](float value) { slid = value; }));
  driver().Wait(0.35f);
  EXPECT_EQ(slid, 1);
}

}  // namespace
}  // namespace quorin
