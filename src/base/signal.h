#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/subscription.h"

namespace quorin {

/// Calls its listeners in the order in which they connected. A listener that connects during
/// `Emit` waits for the next one; one whose subscription ends during it is not called.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription Connect(Listener listener) {
    std::erase_if(listeners_, [](const auto& held) { return held.expired(); });
    auto shared = std::make_shared<const Listener>(std::move(listener));
    listeners_.push_back(shared);
    return Subscription(std::move(shared));
  }

  /// Unlike ending the subscription, this does not affect an `Emit` that is under way.
  void Disconnect(const Subscription& subscription) {
    std::erase_if(listeners_,
                  [&](const auto& held) { return subscription.Holds(held.lock().get()); });
  }

  /// A listener may destroy the signal: the remaining ones are still called.
  void Emit(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& held : listeners) {
      if (const auto listener = held.lock()) (*listener)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<const Listener>> listeners_;
};

}  // namespace quorin
