#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "editor/path_cell.h"
#include "interface/table.h"

namespace quorin {

/// The palette's list: cards in a honeycomb of rows of two and three, hanging from its node.
class PathListNode : public Component, public ITableSource<PathCell> {
 public:
  /// What a tap on a card's cell does.
  using Action = std::function<void(const Card&)>;

  explicit PathListNode(Node& node);

  /// Takes effect with the next `ReloadData`.
  ColorScheme scheme = ColorScheme::defaultScheme;
  Table<PathCell> table{{5, 5}, this};

  void SetLevels(std::vector<Card> cards, Action action);

  /// When set, only cards of that form are shown.
  std::optional<Card::Form> formFilter() const { return form_filter_; }
  void set_formFilter(std::optional<Card::Form> form);

  void ReloadData();
  int rowsCount() const;

  Vec2 ContentSize(const Table<PathCell>&) const override;
  int NumberOfItems(const Table<PathCell>&) const override { return std::ssize(levels_); }
  ItemBounds BoundsForItemAt(const Table<PathCell>&, int index) const override;
  PathCell& CellForRow(Table<PathCell>&, int index) override;
  void ClearTableNode(Table<PathCell>&) override { node().DestroyChildren(); }

 private:
  void Build();
  void Pick(const Card& card) const;

  std::vector<Card> all_levels_;
  /// Those that pass the filter.
  std::vector<Card> levels_;
  std::optional<Card::Form> form_filter_;
  Action action_;
};

}  // namespace quorin
