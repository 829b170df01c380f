#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace quorin {

/// A function that spans frames. It may `co_await` `NextFrame()`, `Seconds(s)` or another routine,
/// and is run by `Component::StartRoutine`.
///
/// Write routines as member or free functions that take their arguments by value: a lambda's
/// captures do not outlive its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    float seconds_left = 0;
    Routine* inner = nullptr;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// Lets `seconds` pass and, if that ends the wait, runs on to the next one. True when finished.
  bool Advance(float seconds) {
    promise_type& state = frame_.promise();
    const bool waiting =
        state.inner ? !state.inner->Advance(seconds) : (state.seconds_left -= seconds) > 0;
    if (waiting) return false;
    state = {};
    frame_.resume();
    return frame_.done();
  }

  auto operator co_await() && {
    struct Awaiter {
      bool await_ready() { return inner->Advance(0); }
      void await_suspend(Frame outer) { outer.promise().inner = inner; }
      void await_resume() {}
      Routine* inner;
    };
    return Awaiter{this};
  }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// A wait that ends in the first later frame by which `seconds` have passed.
struct Pause {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const { frame.promise().seconds_left = seconds; }
  void await_resume() const {}

  float seconds;
};

inline Pause Seconds(float seconds) { return {seconds}; }
inline Pause NextFrame() { return {0}; }

}  // namespace quorin
