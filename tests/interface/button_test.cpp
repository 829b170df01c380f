/*
 * Drives one button with simulated pointer input and checks the events it raises, the size and
 * colours it is drawn with, and the sound and volume its taps change. Show opens a scene with the
 * button and adds listeners that append d, u or t to the shared string `heard` for down, up and
 * tap, so a test compares the order of events as well as their number. Radius and colours are read
 * from the drawn nodes, so the checks see the picture and not the button's own record of its
 * state.
 */
#include <gmock/gmock.h>

#include "engine/shapes.h"
#include "interface/scene_kit.h"
#include "services/sfx.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

using testing::ElementsAre;

class ButtonTest : public EngineTest {
 protected:
  void Show(ShapeName shape) {
    Open([=, this](Scene& scene) {
      StartScene(scene);
      button = &AddButton(scene.root(), "Button", shape, [this] { heard += 't'; });
      button->events().downAction.AddListener([this] { heard += 'd'; });
      button->events().upAction.AddListener([this] { heard += 'u'; });
    });
  }

  // Reads the radius off the first point of the last outline, which works for the dot because that
  // point lies on the x axis.
  float DrawnRadius() const { return button->node().FindAll<Polyline>().back()->points()[0].x; }
  std::vector<Color> Fills() const {
    std::vector<Color> colors;
    for (const auto* fill : button->node().FindAll<FilledPolygon>()) colors.push_back(fill->color);
    return colors;
  }

  ButtonShaper* button = nullptr;
  std::string heard;
};

TEST_F(ButtonTest, OnlyAReleaseWithinTheTouchRadiusIsATap) {
  Show(ShapeName::dot);
  // The limit lies between 0.59 and 0.6, a little outside the drawn radius of 0.53. The expected
  // text also fixes that up is raised before tap.
  for (const auto& [x, expected] : {std::pair(0.0f, "dut"), {0.59f, "dut"}, {0.6f, "du"}}) {
    heard.clear();
    Drag(At({0, 0}), At({x, 0}));
    EXPECT_EQ(heard, expected) << x;
  }
}

TEST_F(ButtonTest, ItsSizeFollowsThePointerInTheSameFrame) {
  Show(ShapeName::dot);
  const Handle<Text> label = &AddLabel(*button, "Ok", LabelSide::kBelow);
  EXPECT_FLOAT_EQ(DrawnRadius(), 0.53f);
  driver().Move(At({0, 0}));
  EXPECT_FLOAT_EQ(DrawnRadius(), 0.53f * 1.03f);
  driver().Down(At({0, 0}));
  EXPECT_FLOAT_EQ(DrawnRadius(), 0.53f * 0.95f);
  // Redrawing at a new size must leave the label standing.
  EXPECT_TRUE(label);
}

TEST_F(ButtonTest, HiddenInMidPressItComesBackNormalAndInTheNewScheme) {
  Show(ShapeName::dot);
  driver().Down(At({0, 0}));
  button->node().set_active(false);
  SetButtonsScheme(scene().root(), ColorScheme::whiteOnBlack);
  // The pointer leaves while the button is hidden, so that on its return it is neither pressed nor
  // hovered over and has its plain size again.
  driver().Move(At({3, 0}));
  button->node().set_active(true);
  driver().Frame();
  EXPECT_FLOAT_EQ(DrawnRadius(), 0.53f);
  EXPECT_THAT(Fills(), ElementsAre(kWhite));
  driver().Up(At({0, 0}));
  // The press gets its one up but no tap, although the pointer is released over the button.
  EXPECT_EQ(heard, "du");
}

TEST_F(ButtonTest, ShownLateInAFrameItIsInThatFramesPicture) {
  Show(ShapeName::dot);
  Node& hidden = AddButton(scene().root(), "Hidden", ShapeName::undo).node();
  hidden.set_active(false);
  scene().Add("Later").Add<SKActionBehaviour>().Run(
      SKAction::Run([&] { hidden.set_active(true); }));
  driver().Frame();
  EXPECT_NE(hidden.FindFirst<Polyline>(), nullptr);
}

TEST_F(ButtonTest, ASchemeRecoloursAtOnceAndADisabledButtonIsDimAndDeaf) {
  Show(ShapeName::trash);
  const ColorScheme& scheme = ColorScheme::whiteOnBlack;
  driver().Down(At({0, 0}));
  button->setScheme(scheme);
  EXPECT_THAT(Fills(), ElementsAre(scheme.highlightedOutlineColor, kBlack));
  button->events().set_enabled(false);
  driver().Up(At({0, 0}));
  Tap(At({0, 0}));
  // The disabled button shows half of the scheme's white, and the tap made while it is off adds
  // nothing to `heard`.
  EXPECT_THAT(Fills(), ElementsAre(Color{0.5f, 0.5f, 0.5f, 1}, kBlack));
  EXPECT_EQ(heard, "du");
}

TEST_F(ButtonTest, AListenerMayReplaceItselfOrDestroyTheButton) {
  Show(ShapeName::dot);
  Event<>& tap = button->events().tapAction;
  // The listener replaces itself while it is being called and then still uses its captures, so the
  // event must keep the running function alive until it returns. The first tap gives "du!",
  // without a t because SetListener drops the earlier listeners. The second gives "du" and
  // destroys the button, and the third meets nothing.
  tap.SetListener([&] {
    tap.SetListener([this] { button->node().Destroy(); });
    heard += '!';
  });
  for (int i = 0; i < 3; ++i) Tap(At({0, 0}));
  EXPECT_EQ(heard, "du!du");
}

TEST_F(ButtonTest, TheSoundSwitchIsHeardOnlyWhenItSwitchesOn) {
  Show(ShapeName::sound);
  Tap(At({0, 0}));
  EXPECT_FALSE(Sfx::EffectsEnabled());
  Tap(At({0, 0}));
  EXPECT_THAT(driver().audio.played, ElementsAre("buttonTap"));
}

TEST_F(ButtonTest, TheVolumeStepsUpAndWrapsAround) {
  Show(ShapeName::debugmusic);
  std::vector<int> percents;
  for (int i = 0; i < 7; ++i) {
    Tap(At({0, 0}));
    // The conversion to int cuts off the fraction, so 99 means a volume from 0.99 to just under 1.
    percents.push_back(driver().audio.music_volume * 100);
  }
  EXPECT_THAT(percents, ElementsAre(80, 85, 90, 95, 99, 0, 5));
}

TEST_F(ButtonTest, TheOverlayShutsOutWhatLiesBehindIt) {
  Show(ShapeName::dot);
  AddBackground(scene(), [this] { heard += 'b'; });
  AskNode& ask = AddAskNode(scene(), "ResetTitle", "ResetMessage");
  ask.onOk.AddListener([this] { heard += 'y'; });
  ask.onCancel.AddListener([&] { ask.node().set_active(false); });
  ask.node().set_active(true);
  // The window changes after the overlay is shown, so the overlay has to grow with it to cover the
  // far corner. The taps on the middle and on the corner must then reach neither the dot nor the
  // background. Only after Cancel hides the overlay does the same corner give a b.
  driver().Resize({800, 900});
  Tap(At({0, 0}));
  Tap({799, 899});
  Tap(At(*ask.node().Find("OkButton")));
  Tap(At(*ask.node().Find("CancelButton")));
  Tap({799, 899});
  EXPECT_EQ(heard, "yb");
}

}  // namespace
}  // namespace quorin
