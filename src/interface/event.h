#pragma once

#include <vector>

#include "base/signal.h"

namespace quorin {

/// A signal that keeps its own listeners. A listener may add or remove listeners, itself included,
/// or destroy the event's node.
template <class... Args>
class Event {
 public:
  void AddListener(std::function<void(Args...)> listener) {
    listeners_.push_back(signal_.Connect(std::move(listener)));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  /// Makes this the only listener.
  void SetListener(std::function<void(Args...)> listener) {
    RemoveAllListeners();
    AddListener(std::move(listener));
  }

  void Invoke(Args... args) const { signal_.Emit(args...); }

 private:
  Signal<Args...> signal_;
  std::vector<Subscription> listeners_;
};

}  // namespace quorin
