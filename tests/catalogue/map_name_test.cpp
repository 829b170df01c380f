/*
 * Tests the "table:number" keys under which progress is stored, in both directions, and what an
 * address gives when its table is unknown. Reading is lenient about space and signs around the
 * number, but a key without a usable number throws.
 */
#include "catalogue/map_name.h"

#include <gmock/gmock.h>

#include <climits>

namespace quorin {
namespace {

TEST(MapName, ReadsTheKeysOfTheProgressFile) {
  EXPECT_EQ(MapName::octagramOf8(12).AsKey(), "octagramOf8:12");
  EXPECT_EQ(MapName::tetragon(3).ToString(), "MapName.tetragon.3");
  const std::pair<const char*, MapName> cases[] = {
      {"octagramOf8:12", MapName::octagramOf8(12)},
      {"tetragon:3:x", MapName::tetragon(3)},
      {"tetragon: +03\t", MapName::tetragon(3)},
      {" a :-2147483648", {" a ", INT_MIN}},
      {":1", {"", 1}},
  };
  for (const auto& [key, address] : cases) EXPECT_EQ(MapName::FromKey(key), address) << key;
}

TEST(MapName, NamesAMalformedKeyInItsError) {
  // The last key is one above the largest int. In "tetragon::3" the part between the colons is
  // empty, and the 3 behind it does not count.
  for (const char* key :
       {"", "7", "tetragon", "tetragon:", "tetragon: ", "tetragon::3", "a:x", "a:3x", "a:1 2",
        "a:1.0", "a:+", "a:+-1", "a:++1", "a:0x1", "a:2147483648"}) {
    EXPECT_THAT([&] { MapName::FromKey(key); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::HasSubstr('"' + std::string(key) + '"')));
  }
}

TEST(MapName, AnUnknownTableGivesTheFallbackBoard) {
  const MapName nowhere{"nowhere", 1};
  // A wrong table does not throw, unlike a malformed key. It gives the test board, with nothing to
  // restore and no silhouette.
  EXPECT_EQ(nowhere.level().map.XORPath(), Map::Test().XORPath());
  EXPECT_TRUE(nowhere.level().restoreTransformation.empty());
  EXPECT_FALSE(nowhere.CentroidXor());
}

}  // namespace
}  // namespace quorin
