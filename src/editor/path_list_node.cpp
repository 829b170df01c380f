/*
 * Feeds the palette's table from two lists: the full set of cards, and the part of it that passes
 * the form filter, from which counts, positions and cells are taken. New cards or a new filter
 * rebuild the second list and then reload the table. A tap on a cell hands its card to the stored
 * action.
 */
#include "editor/path_list_node.h"

#include <algorithm>

#include "base/int_extensions.h"
#include "base/list_extensions.h"
#include "base/log.h"

namespace quorin {
namespace {

constexpr char kCellKind[] = "Cell";

constexpr int itemsInRowA = 2;
constexpr int itemsInRowB = 3;
constexpr float buttonSize = 1.25f;
constexpr float buttonPadding = 0.25f;
constexpr float kPitch = buttonSize + buttonPadding;
/// Above the first row and below the last.
constexpr float padding = 0.25f;

}  // namespace

PathListNode::PathListNode(Node& node) : Component(node) {
  table.Register([&node]() -> PathCell& { return node.AddChild(kCellKind).Add<PathCell>(); },
                 kCellKind);
}

void PathListNode::SetLevels(std::vector<Card> cards, Action action) {
  all_levels_ = std::move(cards);
  action_ = std::move(action);
  ReloadData();
}

void PathListNode::set_formFilter(std::optional<Card::Form> form) {
  form_filter_ = form;
  ReloadData();
}

void PathListNode::ReloadData() {
  // Must come before the table reloads, since the item count and the cells are read from the
  // filtered list.
  Build();
  table.ReloadData();
}

void PathListNode::Build() {
  levels_ = ListExtensions::Filter(
      all_levels_, [&](const Card& card) { return !form_filter_ || card.form == *form_filter_; });
}

int PathListNode::rowsCount() const {
  return IntExtensions::RowsCount(std::ssize(levels_), itemsInRowA, itemsInRowB);
}

Vec2 PathListNode::ContentSize(const Table<PathCell>&) const {
  const int rows = rowsCount();
  return {buttonSize * (itemsInRowB + 1) + buttonPadding * (itemsInRowA - 1),
          buttonSize * rows + buttonPadding * std::max(0, rows - 1) + 2 * padding};
}

ItemBounds PathListNode::BoundsForItemAt(const Table<PathCell>&, int index) const {
  // Centring on the row's own length staggers the rows. With a pitch of 1.5, a row of two has its
  // centres at -0.75 and 0.75, a row of three at -1.5, 0 and 1.5.
  const auto [row, column, in_row] = IntExtensions::MeshIndex(index, itemsInRowA, itemsInRowB);
  return {
      .center = {kPitch * (column - (in_row - 1) / 2.0f), padding + buttonSize / 2 + kPitch * row},
      .size = Vec2(buttonSize)};
}

PathCell& PathListNode::CellForRow(Table<PathCell>&, int index) {
  PathCell& cell = *table.DequeueReusableCell(kCellKind);
  cell.SetDiameter(buttonSize);
  cell.scheme = scheme;
  cell.card = levels_[index];
  cell.Render();
  cell.button().tapAction.AddListener([this, &cell] { Pick(cell.card); });
  cell.node().SetParent(node());
  return cell;
}

void PathListNode::Pick(const Card& card) const {
  // Calling an empty std::function would throw, so without an action the tap is only logged.
  action_ ? action_(card) : Log("Empty Action: {}", card.id.ToString());
}

}  // namespace quorin
