#pragma once

#include "interface/list_cell.h"
#include "model/card.h"

namespace quorin {

/// One cell of the palette: a card's piece at its place inside the outline of its form.
class PathCell : public ListCell {
 public:
  using ListCell::ListCell;

  Card card;

  /// Draws `card` anew, in `scheme` and at the present diameter.
  void Render();
};

}  // namespace quorin
