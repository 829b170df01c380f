#pragma once

#include <unordered_set>
#include <vector>

#include "base/list_extensions.h"
#include "interface/table.h"
#include "scenes/menus/map_cell.h"

namespace quorin {

/// A chapter's levels as cells in staggered rows, which hang down from the node's origin. The list
/// of a locked chapter is faded and starts with a padlock.
class MapListNode : public Component, public ITableSource<MapCell> {
 public:
  /// The diameter of a cell.
  static constexpr float btnD = 1.77f;

  explicit MapListNode(Node& node);

  Table<MapCell> table{{5, 5}, this};
  ColorScheme scheme = ColorScheme::defaultScheme;
  /// Asks the page for a `Reload` as soon as it is in view.
  bool needUpdate = true;

  /// Shows with the next `Reload`.
  void SetLevels(std::vector<MapName> levels, const Chapter& chapter);
  /// Looks the progress up afresh; every solved cell turns over once more.
  void Reload();

  /// The lengths of the rows for `n` levels, to be repeated as needed.
  static std::vector<int> pttrn(int n);
  ColorScheme lockedScheme() const;

  Vec2 ContentSize(const Table<MapCell>&) const override { return size_; }
  int NumberOfItems(const Table<MapCell>&) const override;
  ItemBounds BoundsForItemAt(const Table<MapCell>&, int index) const override;
  MapCell& CellForRow(Table<MapCell>&, int index) override;
  void ClearTableNode(Table<MapCell>&) override { node().DestroyChildren(); }

 private:
  void Build();
  void ShowLevel(MapCell& cell, int n);

  Chapter chapter_;
  std::vector<MapName> levels_;
  bool is_locked_ = false;
  /// The levels whose cells have turned over already.
  std::unordered_set<MapName> fronts_;
  Map border_map_;

  Vec2 size_{2, 1};
  /// The items of each row, and each item's place among them.
  std::vector<std::vector<int>> chunks_;
  OrderedMap<int, ListExtensions::ChunkPlace> mesh_;
};

}  // namespace quorin
