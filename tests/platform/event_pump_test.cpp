/*
 * Pushes made-up SDL events through the pump and reads back what a component in the scene hears of
 * them. Send queues the events, pumps once and runs one frame, in that order, so all events of a
 * call fall into the same frame. The listener turns what it hears into short lines of button,
 * action and position, which the tests compare as text.
 */
#include "platform/event_pump.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/rendered_test.h"

namespace quorin {
namespace {

using testing::ElementsAre;

class Listener : public Component, public PointerHandler {
 public:
  using Component::Component;

  std::vector<std::string> heard;

 private:
  void Note(const char* what, const PointerEvent& event) {
    // Indexed by the value of the button, so the order must follow that of PointerButton.
    constexpr const char* kButtons[]{"left", "right", "touch"};
    heard.push_back(fmt::format("{} {} {},{}", kButtons[static_cast<int>(event.button)], what,
                                event.position.x, event.position.y));
  }
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnScroll(const PointerEvent& event) override {
    Note(event.scroll_delta.y > 0 ? "away" : "towards", event);
  }
};

// The fields that are not named are zero, so the device is an ordinary mouse unless a test says
// otherwise.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 device = 0) {
  return {.button = {.type = type, .which = device, .button = button, .x = x, .y = y}};
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
}

class Events : public RenderedTest {
 protected:
  void SetUp() override {
    RenderedTest::SetUp();
    // Fingers are given as fractions of the window. At 400 by 200 the finger at (0.25, 0.5) lands
    // on (100, 100).
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 200);
    pump_.emplace(graphics().window, engine());
    Node& canvas = scene().AddCanvas();
    canvas.Add<BoxCollider>();
    listener_ = &canvas.Add<Listener>();
  }

  /// What the scene hears of these events in one frame.
  std::vector<std::string> Send(std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    pump_->Pump();
    driver().Frame();
    // Empties the list as well, so that the next call returns only its own events.
    return std::exchange(listener_->heard, {});
  }

 private:
  std::optional<EventPump> pump_;
  Listener* listener_ = nullptr;
};

TEST_F(Events, ATouchIsOnePointerAndNeverAClick) {
  // The first event is the mouse click that SDL makes up from a touch, and it is dropped. Finger 8
  // comes down while finger 7 is held and is ignored until the end. Finger 7 is lifted at 0.5 of
  // 400 and 0.5 of 200, hence 200,100.
  EXPECT_THAT(Send({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100, SDL_TOUCH_MOUSEID),
                    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.75f, 0.75f),
                    Finger(SDL_FINGERUP, 8, 0.75f, 0.75f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)}),
              ElementsAre("touch down 100,100", "touch up 200,100"));
}

TEST_F(Events, LosingTheFocusReleasesTheButtonOnce) {
  // The release comes from the loss of focus, so it carries the last known place, 30,40. The real
  // release at 50,60 finds no button down and is not passed on.
  EXPECT_THAT(Send({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40),
                    {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 50, 60)}),
              ElementsAre("right down 30,40", "right up 30,40"));
}

TEST_F(Events, TheWheelTurnsWhereTheMouseIs) {
  // The wheel event has no place of its own, so the one of the motion before it is used. Half a
  // notch must count although the whole-number field is zero.
  EXPECT_THAT(Send({{.motion = {.type = SDL_MOUSEMOTION, .x = 70, .y = 80}},
                    {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 0.5f}}}),
              ElementsAre("left away 70,80"));
}

TEST_F(Events, AHeldKeyDoesNotRepeat) {
  // The first press counts and its repeat in the next frame does not. WentDown still has to answer
  // after the frame that Send has run.
  for (const Uint8 repeat : {0, 1}) {
    Send({{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}}});
    EXPECT_EQ(engine().input().WentDown(Key::kBack), !repeat);
  }
}

}  // namespace
}  // namespace quorin
