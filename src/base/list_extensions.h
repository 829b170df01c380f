#pragma once

#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/ordered_map.h"

/// Functions over anything that can be walked in order. Only `RemoveAllWhere` changes its input.
namespace quorin::ListExtensions {

template <class Range>
using Element = std::iter_value_t<decltype(std::begin(std::declval<const Range&>()))>;

template <class F, class... Args>
using Result = std::decay_t<std::invoke_result_t<F&, const Args&...>>;

template <class Range, class F>
auto Map(const Range& list, F f) {
  std::vector<Result<F, Element<Range>>> mapped;
  for (const auto& element : list) mapped.push_back(f(element));
  return mapped;
}

/// `f(from)` to `f(to)`, both included.
template <class F>
auto Map(int from, int to, F f) {
  std::vector<Result<F, int>> mapped;
  for (long long i = from; i <= to; ++i) mapped.push_back(f(static_cast<int>(i)));
  return mapped;
}

template <class Range, class F>
auto map(const Range& sequence, F f) {
  return Map(sequence, std::move(f));
}

/// Maps entries to entries. Throws `std::invalid_argument` when two of them get the same key.
template <class Key, class Value, class F>
OrderedMap<Key, Value> map(const OrderedMap<Key, Value>& entries, F f) {
  OrderedMap<Key, Value> mapped;
  for (const auto& entry : entries) {
    auto [key, value] = f(entry);
    if (mapped.contains(key)) throw std::invalid_argument("map: duplicate key");
    mapped.Set(key, std::move(value));
  }
  return mapped;
}

/// `f(element, index)` of each element.
auto EnumeratedMap(const auto& list, auto f) {
  int index = 0;
  return Map(list, [&](const auto& element) { return f(element, index++); });
}

/// The lists that `f` returns, joined.
template <class Range, class F>
auto flatMap(const Range& list, F f) {
  std::vector<Element<Result<F, Element<Range>>>> joined;
  for (const auto& element : list) {
    const auto& part = f(element);
    joined.insert(joined.end(), std::begin(part), std::end(part));
  }
  return joined;
}

template <class Range>
auto Filter(const Range& list, auto keep) {
  std::vector<Element<Range>> kept;
  for (const auto& element : list) {
    if (keep(element)) kept.push_back(element);
  }
  return kept;
}

/// The values of the optionals that `f` returns.
template <class Range, class F>
auto CompactMap(const Range& list, F f) {
  std::vector<typename Result<F, Element<Range>>::value_type> present;
  for (const auto& element : list) {
    if (auto result = f(element)) present.push_back(*std::move(result));
  }
  return present;
}

auto EnumeratedCompactMap(const auto& list, auto f) {
  int index = 0;
  return CompactMap(list, [&](const auto& element) { return f(element, index++); });
}

/// The left fold: `value = f(value, element)`.
auto Reduce(const auto& list, auto value, auto f) {
  for (const auto& element : list) value = f(std::move(value), element);
  return value;
}

/// Lets `f(value, element)` fill `value` in place.
auto ReduceInto(const auto& list, auto value, auto f) {
  for (const auto& element : list) f(value, element);
  return value;
}

void forEach(const auto& list, auto action) {
  for (const auto& element : list) action(element);
}

/// Tests from the last element to the first and removes each match at once. What `match` appends
/// meanwhile is not tested.
template <class T>
void RemoveAllWhere(std::vector<T>& list, auto match) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (i < list.size() && match(list[i]) && i < list.size()) list.erase(list.begin() + i);
  }
}

/// The elements `start` to `end - 1`. Throws `std::out_of_range` if one of them does not exist.
template <class T>
std::vector<T> Sub(const std::vector<T>& list, int start, int end) {
  std::vector<T> part;
  for (int i = start; i < end; ++i) part.push_back(list.at(i));
  return part;
}

template <class Range>
std::optional<Element<Range>> firstS(const Range& list) {
  if (std::empty(list)) return std::nullopt;
  return *std::begin(list);
}

/// The first element, or an empty value of its type.
template <class Range>
Element<Range> first(const Range& list) {
  return firstS(list).value_or(Element<Range>());
}

/// Wraps `index` into the list, so -1 is the last element. None for an empty list.
template <class Range>
std::optional<Element<Range>> Looped(const Range& list, int index) {
  const auto count = std::ssize(list);
  if (count == 0) return std::nullopt;
  return list[(index % count + count) % count];
}

/// The indexes 0 to `count - 1` in runs whose lengths cycle through `sizes`. The last run takes
/// what is left, a size below 1 ends the cutting, and no sizes at all make a single run.
std::vector<std::vector<int>> ChunkedBy(int count, const std::vector<int>& sizes);

template <class T>
std::vector<std::vector<T>> ChunkedBy(const std::vector<T>& list, const std::vector<int>& sizes) {
  return Map(ChunkedBy(static_cast<int>(list.size()), sizes), [&](const std::vector<int>& run) {
    return Map(run, [&](int index) { return list[index]; });
  });
}

struct ChunkPlace {
  int chunk = 0;
  int position = 0;

  bool operator==(const ChunkPlace&) const = default;
};

/// Where `ChunkedBy(count, pattern)` puts each index.
OrderedMap<int, ChunkPlace> meshIndexByPattern(int count, const std::vector<int>& pattern);

}  // namespace quorin::ListExtensions
