#pragma once

#include <unordered_set>
#include <vector>

namespace quorin {

/// A hash set that is walked in the order in which its elements were first inserted.
template <class T>
class OrderedSet {
 public:
  void Insert(const T& element) {
    if (members_.insert(element).second) order_.push_back(element);
  }

  /// Whether the element was there.
  bool Erase(const T& element) { return members_.erase(element) && std::erase(order_, element); }

  void clear() { *this = {}; }

  bool contains(const T& element) const { return members_.contains(element); }
  bool empty() const { return order_.empty(); }
  std::size_t size() const { return order_.size(); }
  auto begin() const { return order_.begin(); }
  auto end() const { return order_.end(); }

  /// Equal in their order too.
  bool operator==(const OrderedSet& other) const { return order_ == other.order_; }

 private:
  std::unordered_set<T> members_;
  std::vector<T> order_;
};

}  // namespace quorin
