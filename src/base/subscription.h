#pragma once

#include <memory>
#include <utility>

namespace quorin {

/// Keeps a callback registered. The publisher holds the callback weakly and this holds it strongly,
/// so dropping the subscription ends the calls, whichever of the two goes first.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<const void> callback) : callback_(std::move(callback)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void Cancel() { callback_.reset(); }

  bool Holds(const void* callback) const { return callback_.get() == callback; }

 private:
  std::shared_ptr<const void> callback_;
};

}  // namespace quorin
