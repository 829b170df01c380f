/*
 * Arranges a chapter's levels in centred rows and supplies their cells to the table. `SetLevels`
 * only stores its input; `Reload` must follow, to read the lock, rebuild the layout and have the
 * table ask again. In a locked chapter index 0 is the padlock, so index 5 is level 5, while in an
 * open one it is level 6.
 */
#include "scenes/menus/map_list_node.h"

#include <algorithm>
#include <glm/common.hpp>

#include "model/card_form.h"
#include "services/records.h"

namespace quorin {
namespace {

constexpr const char* kCell = "Cell";
constexpr Vec2 buttonSize{MapListNode::btnD};
constexpr float buttonPadding = 0.354f;
constexpr float kPitch = MapListNode::btnD + buttonPadding;
/// Above the first row and below the last.
constexpr float padding = 0.7f;
constexpr float kLockedFade = 0.44f;

}  // namespace

MapListNode::MapListNode(Node& node) : Component(node) {
  table.Register([&node]() -> MapCell& { return node.AddChild(kCell).Add<MapCell>(); }, kCell);
}

void MapListNode::SetLevels(std::vector<MapName> levels, const Chapter& chapter) {
  levels_ = std::move(levels);
  chapter_ = chapter;
  border_map_ = CardFormExtension::buttonMap(chapter.form(), btnD);
}

void MapListNode::Reload() {
  is_locked_ = !Records::Instance()->IsUnlocked(chapter_);
  // Needs `is_locked_`, which adds an item, and must precede the table's reload, which reads the
  // new layout.
  Build();
  fronts_.clear();
  table.ReloadData();
}

std::vector<int> MapListNode::pttrn(int n) {
  switch (n) {
    case 23: return {5, 6, 5, 6, 1};
    case 29: return {5, 6, 5, 6, 5, 2};
    default: return {5, 6};
  }
}

ColorScheme MapListNode::lockedScheme() const {
  ColorScheme faded = scheme;
  for (Color* const color : {&faded.outlineColor, &faded.highlightedOutlineColor}) {
    *color = Lerp(*color, scheme.backgroundColor, kLockedFade);
  }
  return faded;
}

int MapListNode::NumberOfItems(const Table<MapCell>&) const {
  return static_cast<int>(levels_.size()) + (is_locked_ ? 1 : 0);
}

ItemBounds MapListNode::BoundsForItemAt(const Table<MapCell>&, int index) const {
  const auto [row, column] = *mesh_.Find(index);
  // A row of 5 starts 2 pitches left of the centre and a row of 6 starts 2.5, so neighbouring rows
  // are staggered by half a pitch.
  const float middle = (chunks_[row].size() - 1) / 2.0f;
  return {{(column - middle) * kPitch, padding + btnD / 2 + row * kPitch}, glm::round(buttonSize)};
}

MapCell& MapListNode::CellForRow(Table<MapCell>&, int index) {
  MapCell& cell = *table.DequeueReusableCell(kCell);
  cell.node().SetParent(node());
  cell.SetDiameter(btnD);
  cell.borderMap = border_map_;
  if (is_locked_ && index == 0) {
    // The padlock stands for no level, but `TapFx` needs the chapter to choose the locked sound.
    cell.levelId = {1, chapter_};
    cell.scheme = scheme;
    cell.ShowLock(chapter_);
  } else {
    ShowLevel(cell, is_locked_ ? index : index + 1);
  }
  return cell;
}

void MapListNode::Build() {
  const std::vector<int> pattern = pttrn(static_cast<int>(levels_.size()));
  chunks_ = ListExtensions::ChunkedBy(NumberOfItems(table), pattern);
  mesh_ = ListExtensions::meshIndexByPattern(NumberOfItems(table), pattern);

  const int widest = std::ranges::max(pattern);
  const int rows = static_cast<int>(chunks_.size());
  // For a widest row of 6 this is 7 buttons and 4 gaps. The row itself takes 6 and 5, so half of a
  // button less a gap is left on either side.
  size_ = {btnD * (widest + 1) + buttonPadding * (widest - 2),
           btnD * rows + buttonPadding * std::max(rows - 1, 0) + 2 * padding};
}

void MapListNode::ShowLevel(MapCell& cell, int n) {
  cell.levelId = {n, chapter_};
  cell.mapName = levels_[n - 1];
  cell.scheme = is_locked_ ? lockedScheme() : scheme;
  cell.SetupButtonEvent();
  // A solved level turns over once after a reload; when it scrolls back into view it shows its
  // picture at once.
  if (fronts_.contains(cell.mapName)) return cell.setFrontTexture();
  cell.renderIcon();
  if (cell.hasRecord()) fronts_.insert(cell.mapName);
}

}  // namespace quorin
