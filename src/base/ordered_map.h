#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace quorin {

/// A map that is walked in the order in which its keys were first inserted. A reference to a value
/// stays valid until its entry is erased. Lookup is linear: this is for a board's worth of entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  /// The key's value, or null.
  Value* Find(const Key& key) { return FindIn(entries_, key); }
  const Value* Find(const Key& key) const { return FindIn(entries_, key); }
  bool contains(const Key& key) const { return Find(key) != nullptr; }

  /// Throws `std::out_of_range` for a key that is missing.
  Value& at(const Key& key) { return Required(Find(key)); }
  const Value& at(const Key& key) const { return Required(Find(key)); }

  /// The key's value, made empty first if the key is new.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : entries_.emplace_back(key, Value()).second;
  }

  /// A key that is set again keeps its place.
  Value& Set(const Key& key, Value value) {
    if (Value* held = Find(key)) return *held = std::move(value);
    return entries_.emplace_back(key, std::move(value)).second;
  }

  void Erase(Key key) {
    EraseIf([&](const value_type& entry) { return entry.first == key; });
  }
  void EraseIf(auto matches_entry) { entries_.remove_if(matches_entry); }
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  static auto* FindIn(auto& entries, const Key& key) {
    const auto found = std::ranges::find(entries, key, &value_type::first);
    return found == entries.end() ? nullptr : &found->second;
  }

  static auto& Required(auto* value) {
    if (!value) throw std::out_of_range("OrderedMap: no such key");
    return *value;
  }

  std::list<value_type> entries_;
};

}  // namespace quorin
