#pragma once

/// The arithmetic of a grid whose rows alternate between two lengths, both at least 1, beginning
/// with `items_in_row_a`. Counts and indexes are not negative.
namespace quorin::IntExtensions {

struct RowPlace {
  int row = 0;
  int column = 0;
  /// The full length of the row, even if the items run out before its end.
  int items_in_row = 0;

  bool operator==(const RowPlace&) const = default;
};

constexpr RowPlace MeshIndex(int index, int items_in_row_a, int items_in_row_b) {
  const int row = index / (items_in_row_a + items_in_row_b) * 2;
  const int rest = index % (items_in_row_a + items_in_row_b);
  return rest < items_in_row_a ? RowPlace{row, rest, items_in_row_a}
                               : RowPlace{row + 1, rest - items_in_row_a, items_in_row_b};
}

constexpr int RowsCount(int count, int items_in_row_a, int items_in_row_b) {
  return count == 0 ? 0 : MeshIndex(count - 1, items_in_row_a, items_in_row_b).row + 1;
}

}  // namespace quorin::IntExtensions
