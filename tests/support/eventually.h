#pragma once

#include <chrono>
#include <thread>

namespace quorin {

/// Waits for something that another process does, with patience enough for a loaded machine.
/// Returns the first answer of `ask` that counts as true, or else its last.
template <class Question>
auto Eventually(Question ask) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + minutes(2);
  for (;; std::this_thread::sleep_for(milliseconds(10))) {
    if (auto answer = ask(); answer || steady_clock::now() > deadline) return answer;
  }
}

}  // namespace quorin
