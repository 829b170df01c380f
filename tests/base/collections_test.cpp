/*
 * Pins down the order, range and failure rules of the containers and list helpers that other code
 * builds on. The cases favour the edges: empty input, reversed ranges, negative indices, and lists
 * that change while they are walked. The last test holds the arithmetic for alternating rows
 * against the general chunking, so that the two cannot drift apart.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>

#include "base/int_extensions.h"
#include "base/list_extensions.h"
#include "base/ordered_map.h"

namespace quorin {
namespace {

using namespace ListExtensions;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Ints = std::vector<int>;
using Chunks = std::vector<Ints>;

TEST(OrderedMap, KeepsTheOrderOfFirstInsertionAndItsReferences) {
  OrderedMap<int, char> letters{{3, 'a'}, {1, 'b'}, {2, 'c'}};
  const char* kept = letters.Find(2);
  // Setting a key that is present changes its value in place. Erasing a key and adding it again
  // moves it to the end, which is why 1 comes last.
  letters.Set(3, 'x');
  letters.Erase(1);
  letters[1] = 'y';
  EXPECT_THAT(letters, ElementsAre(Pair(3, 'x'), Pair(2, 'c'), Pair(1, 'y')));
  // The pointer taken before the changes still leads to the entry, even though a neighbour was
  // erased and another added.
  EXPECT_EQ(letters.Find(2), kept);
  EXPECT_THROW(letters.at(7), std::out_of_range);
}

TEST(ListExtensions, MapsFiltersAndFoldsInOrder) {
  const Ints list{5, 6, 7};
  const auto twice = [](int n) { return Ints{n, n}; };
  const auto unless_second = [](int n, int i) { return i == 1 ? std::nullopt : std::optional(n); };
  const auto append = [](std::string text, int n) { return text + std::to_string(n); };
  // Both ends of the range belong to it, so 2 to 3 gives two calls. A range whose end lies before
  // its start is empty and not an error.
  EXPECT_THAT(Map(2, 3, twice), ElementsAre(twice(2), twice(3)));
  EXPECT_THAT(Map(3, 2, twice), IsEmpty());
  EXPECT_THAT(flatMap(list, twice), ElementsAre(5, 5, 6, 6, 7, 7));
  // Each element is multiplied by its index: 5 * 0, 6 * 1, 7 * 2.
  EXPECT_THAT(EnumeratedMap(list, std::multiplies()), ElementsAre(0, 6, 14));
  EXPECT_THAT(EnumeratedCompactMap(list, unless_second), ElementsAre(5, 7));
  EXPECT_EQ(Reduce(list, std::string(">"), append), ">567");
  EXPECT_EQ(ReduceInto(list, 0, [](int& sum, int n) { sum += n; }), 18);
  EXPECT_EQ(first(list), 5);
  EXPECT_EQ(firstS(Ints()), std::nullopt);
  // Here the end is exclusive, unlike in Map: positions 1 and 2 are taken.
  EXPECT_THAT(Sub(list, 1, 3), ElementsAre(6, 7));
}

TEST(ListExtensions, RefusesMissingElementsAndDuplicateKeys) {
  EXPECT_THROW(Sub(Ints{1, 2}, 1, 3), std::out_of_range);
  EXPECT_THROW(Sub(Ints{1, 2}, -1, 1), std::out_of_range);
  // Gives both entries the key 0. The second must be refused and not silently replace the first.
  const auto same_key = [](const auto& entry) { return std::pair(0, entry.second); };
  EXPECT_THROW(map(OrderedMap<int, int>{{1, 1}, {2, 2}}, same_key), std::invalid_argument);
}

TEST(ListExtensions, RemovesFromLastToFirstAndSkipsWhatIsAppendedMeanwhile) {
  Ints list{1, 2, 3, 4};
  Ints tested;
  RemoveAllWhere(list, [&](int n) {
    tested.push_back(n);
    // The 8 lands behind the position being tested. As the walk only goes down, it is never tested
    // and stays, although it is even.
    if (n == 3) list.push_back(8);
    return n % 2 == 0;
  });
  EXPECT_THAT(tested, ElementsAre(4, 3, 2, 1));
  EXPECT_THAT(list, ElementsAre(1, 3, 8));
}

TEST(ListExtensions, LoopsBothWays) {
  const std::array letters{'a', 'b', 'c'};
  // Indices wrap in both directions with a period of 3: -4 + 6 = 2 gives 'c', and 4 - 3 = 1 gives
  // 'b'.
  for (const auto& [index, letter] : {std::pair{-1, 'c'}, {3, 'a'}, {-4, 'c'}, {4, 'b'}}) {
    EXPECT_EQ(Looped(letters, index), letter) << index;
  }
  EXPECT_EQ(Looped(Ints(), 0), std::nullopt);
}

TEST(ListExtensions, ChunksByARepeatingPattern) {
  // The pattern starts over after its end, and the last chunk takes what is left: the third wants
  // 3 elements but finds only 5 and 6.
  EXPECT_EQ(ChunkedBy(7, {3, 2}), (Chunks{{0, 1, 2}, {3, 4}, {5, 6}}));
  // A chunk size of 0 ends the chunking, so the elements from 2 on are dropped. An empty pattern,
  // in contrast, puts everything into one chunk.
  EXPECT_EQ(ChunkedBy(10, {2, 0, 3}), (Chunks{{0, 1}}));
  EXPECT_EQ(ChunkedBy(0, {2}), Chunks());
  EXPECT_EQ(ChunkedBy(3, {}), (Chunks{{0, 1, 2}}));
  EXPECT_EQ(ChunkedBy(Ints{7, 8, 9}, {1, 5}), (Chunks{{7}, {8, 9}}));
  EXPECT_EQ(meshIndexByPattern(7, {3, 2}).at(6), (ChunkPlace{2, 1}));
}

TEST(IntExtensions, AlternatingRowsAgreeWithChunking) {
  for (int count = 0; count < 12; ++count) {
    EXPECT_EQ(IntExtensions::RowsCount(count, 2, 3), std::ssize(ChunkedBy(count, {2, 3}))) << count;
  }
  for (const auto& [index, place] : meshIndexByPattern(12, {2, 3})) {
    // Even rows hold 2 and odd rows 3. Index 6, for example, is in row 2 at position 1, since rows
    // 0 and 1 take the first five.
    const IntExtensions::RowPlace expected{place.chunk, place.position, 2 + place.chunk % 2};
    EXPECT_EQ(IntExtensions::MeshIndex(index, 2, 3), expected) << index;
  }
}

}  // namespace
}  // namespace quorin
