/*
 * Sends touches, buttons and wheel turns to a scene with a round button in front of a canvas, and
 * checks which of the two hears what, in which order and at which position. Several inputs can
 * fall into one frame, and the tests compare the short text that a listener gathers from them.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace quorin {
namespace {

class Listener : public Component, public PointerHandler {
 public:
  using Component::Component;

  /// What was heard since the last call.
  std::string Heard() { return std::exchange(heard_, ""); }

 private:
  // Only x is noted, cut to a whole pixel; enter and exit carry no position.
  void Note(const char* what, const PointerEvent& event) {
    heard_ += what + std::to_string(static_cast<int>(event.position.x)) + " ";
  }
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnDragBegin(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnDragEnd(const PointerEvent& event) override { Note("end", event); }
  void OnPointerEnter(const PointerEvent&) override { heard_ += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard_ += "exit "; }
  void OnScroll(const PointerEvent& event) override { Note("scroll", event); }

  std::string heard_;
};

class Pointer : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    button = &scene().Add("Button").Add<Listener>();
    button->node().Add<CircleCollider>(1);
    background = &scene().AddCanvas().Add<Listener>();
    background->node().Add<BoxCollider>(Depth::kBackground);
  }

  Listener* button;
  Listener* background;
};

TEST_F(Pointer, ADragStaysWithThePressedNodeOnceAFrame) {
  Input& input = engine().input();
  driver().Down({640, 360}, PointerButton::kTouch);
  driver().Move({645, 360});
  EXPECT_EQ(button->Heard(), "down640 ");

  // The touch moves to 700 and 800 before the button is told, and it hears one begin and one drag,
  // both at 800. The earlier move by 5 pixels was too short to begin a drag, the secondary button
  // does not interfere, and the idle frame adds nothing.
  input.MoveTouch({700, 360});
  input.Press({100, 100}, PointerButton::kSecondary);
  input.Release({100, 100}, PointerButton::kSecondary);
  driver().Move({800, 360});
  driver().Frame();
  EXPECT_EQ(button->Heard(), "begin800 drag800 ");

  input.MoveTouch({900, 360});
  driver().Up({900, 360});
  EXPECT_EQ(button->Heard(), "up900 end900 ");
  // At 800 the touch was 160 pixels from the centre, well outside the button's radius of 72, yet
  // the canvas heard nothing.
  EXPECT_EQ(background->Heard(), "");
}

TEST_F(Pointer, TheForemostLiveColliderTakesHoverWheelAndPress) {
  driver().Wheel({640, 360}, 1);
  EXPECT_EQ(button->Heard(), "scroll640 enter ");

  // The button's node stays active, but without its collider the press reaches the canvas behind.
  button->node().Get<Collider>()->set_enabled(false);
  Tap({640, 360});
  EXPECT_EQ(button->Heard(), "exit ");
  EXPECT_EQ(background->Heard(), "down640 enter up640 ");

  scene().raycaster().set_enabled(false);
  Tap({640, 360});
  EXPECT_EQ(background->Heard(), "exit ");
}

TEST_F(Pointer, CollidersFollowTheirNodesAndTheCanvasFollowsTheCamera) {
  button->node().position = {3, -10, 0};
  // Turning by 60 degrees halves the circle's width, as cos 60 is 0.5, and leaves its height. So x
  // = 3.45 hits and 3.55 misses, while 0.9 below the centre still hits.
  button->node().rotation.y = 60;
  scene().camera().node().position.y = -10;
  driver().Resize({1600, 720});

  const auto hit = [&](Vec2 world) { return scene().raycaster().NodeAt(At(world))->name; };
  EXPECT_EQ(hit({3, -10.9f}), "Button");
  EXPECT_EQ(hit({3.45f, -10}), "Button");
  EXPECT_EQ(hit({3.55f, -10}), "Canvas");
  // At 72 pixels a unit, 1600 by 720 reaches 11.1 units sideways and 5 down from the camera, so
  // this corner is hit only if the canvas has grown and moved along.
  EXPECT_EQ(hit({-11, -14.9f}), "Canvas");

  button->node().scale = Vec3(0);
  EXPECT_EQ(hit({3, -10}), "Canvas");
}

}  // namespace
}  // namespace quorin
