/*
 * Cuts a range of indexes into runs of cycling lengths, and turns those runs round to tell where
 * each index went.
 */
#include "base/list_extensions.h"

#include <algorithm>
#include <functional>

namespace quorin::ListExtensions {

std::vector<std::vector<int>> ChunkedBy(int count, const std::vector<int>& sizes) {
  const auto run = [](int start, int length) {
    return Map(start, start + length - 1, std::identity());
  };
  if (sizes.empty()) return {run(0, count)};

  std::vector<std::vector<int>> chunks;
  for (int start = 0;;) {
    // Seven indexes with sizes {3, 2} give 0-2, 3-4 and 5-6, the last cut from 3 to 2.
    const int length = std::min(sizes[chunks.size() % sizes.size()], count - start);
    if (length <= 0) return chunks;
    chunks.push_back(run(start, length));
    start += length;
  }
}

OrderedMap<int, ChunkPlace> meshIndexByPattern(int count, const std::vector<int>& pattern) {
  OrderedMap<int, ChunkPlace> places;
  int number = 0;
  for (const std::vector<int>& chunk : ChunkedBy(count, pattern)) {
    // An empty run skips this loop, so `front()` always has an element.
    for (const int index : chunk) places.Set(index, {number, index - chunk.front()});
    ++number;
  }
  return places;
}

}  // namespace quorin::ListExtensions
