#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "interface/scroll_geometry.h"

// Table coordinates run to the right and down from the top of the content.

namespace quorin {

/// What a table needs of its cells. `ListCell` has it.
template <class T>
concept ICellable = requires(T cell, int index, std::string identifier, Vec2 position) {
  cell.index = index;
  cell.reuseIdentifier = identifier;
  cell.set_position(position);
  cell.PrepareForReuse();
  cell.RemoveFromParent();
};

template <class T>
class Table;

struct ItemBounds {
  Vec2 center;
  Vec2 size;
};

template <class T>
class ITableSource {
 public:
  virtual Vec2 ContentSize(const Table<T>& table) const = 0;
  virtual int NumberOfItems(const Table<T>& table) const = 0;
  virtual ItemBounds BoundsForItemAt(const Table<T>& table, int index) const = 0;
  /// A cell from `DequeueReusableCell`, set up for the item and put under the list's node.
  virtual T& CellForRow(Table<T>& table, int index) = 0;
  /// Destroys the cells that are showing.
  virtual void ClearTableNode(Table<T>& table) = 0;

 protected:
  ~ITableSource() = default;
};

/// One item's place, and the cell that shows it, if any.
template <class T>
struct CellBounds : ItemBounds {
  int index = 0;
  T* cell = nullptr;

  float lower() const { return center.y - size.y / 2; }
  float upper() const { return center.y + size.y / 2; }

  /// Only heights count, and touching is enough.
  bool Contains(ScrollRect rect) const { return upper() >= rect.min.y && lower() <= rect.max().y; }
  bool Contains(Vec2 point) const { return IsInside(point.y); }
  bool IsInside(float y) const { return lower() < y && y < upper(); }
};

/// A vertical list that has cells only for the items in its window, and reuses those that leave it.
/// It belongs to its source, and owns no cell.
template <class T>
class Table {
 public:
  explicit Table(Vec2 size, ITableSource<T>* source = nullptr)
      : TableDataSource(source), size_(size) {}

  ITableSource<T>* TableDataSource;

  /// The window.
  Vec2 size() const { return size_; }
  void set_size(Vec2 size) {
    size_ = size;
    Layout();
  }
  Vec2 contentOffset() const { return content_offset_; }
  void set_contentOffset(Vec2 offset) {
    content_offset_ = offset;
    Layout();
  }
  ScrollRect visibleRect() const { return {content_offset_, size_}; }

  /// As of the last reload.
  Vec2 contentSize() const { return content_size_; }
  void set_contentSize(Vec2 size) {
    content_size_ = size;
    Layout();
  }
  Vec2 getContentSize() const {
    return TableDataSource ? TableDataSource->ContentSize(*this) : Vec2(1, 1);
  }
  const std::vector<CellBounds<T>>& allCellBounds() const { return all_cell_bounds_; }

  void Register(std::function<T&()> factory, const std::string& identifier) {
    kinds_[identifier] = {std::move(factory)};
  }

  /// The cell that has waited longest, or else a new one. None for an unknown identifier.
  T* DequeueReusableCell(const std::string& identifier) {
    const auto found = kinds_.find(identifier);
    if (found == kinds_.end()) return nullptr;
    auto& [factory, pool] = found->second;
    if (pool.empty()) pool.push_back(&factory());
    T* const cell = pool.front();
    pool.pop_front();
    cell->reuseIdentifier = identifier;
    return cell;
  }

  /// For when the items have changed.
  void ReloadData() {
    all_cell_bounds_.clear();
    if (TableDataSource) {
      TableDataSource->ClearTableNode(*this);
      for (int i = 0, count = TableDataSource->NumberOfItems(*this); i < count; ++i) {
        all_cell_bounds_.push_back({TableDataSource->BoundsForItemAt(*this, i), i});
      }
    }
    set_contentSize(getContentSize());
  }
  void PerformReloadData() { ReloadData(); }

  void Layout() { Refresh(visibleRect()); }

 private:
  struct Kind {
    std::function<T&()> factory;
    std::deque<T*> pool;
  };

  void Refresh(ScrollRect rect) {
    static_assert(ICellable<T>);
    UpdateOutsideCells(rect);
    if (!TableDataSource) return;
    for (CellBounds<T>& bounds : all_cell_bounds_) {
      if (bounds.cell || !bounds.Contains(rect)) continue;
      bounds.cell = &TableDataSource->CellForRow(*this, bounds.index);
      bounds.cell->index = bounds.index;
      bounds.cell->set_position({bounds.center.x, -bounds.center.y});
    }
  }

  void UpdateOutsideCells(ScrollRect rect) {
    for (CellBounds<T>& bounds : all_cell_bounds_) {
      if (bounds.cell && !bounds.Contains(rect)) Recycle(bounds);
    }
  }

  void Recycle(CellBounds<T>& bounds) {
    T* const cell = std::exchange(bounds.cell, nullptr);
    const auto kind = kinds_.find(cell->reuseIdentifier);
    if (kind != kinds_.end()) kind->second.pool.push_back(cell);
    cell->PrepareForReuse();
    cell->RemoveFromParent();
  }

  Vec2 size_;
  Vec2 content_size_{0};
  Vec2 content_offset_{0};
  std::vector<CellBounds<T>> all_cell_bounds_;
  std::map<std::string, Kind> kinds_;
};

}  // namespace quorin
