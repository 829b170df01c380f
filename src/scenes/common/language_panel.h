#pragma once

#include <vector>

#include "engine/node.h"

namespace quorin {

class LanguageButton;

/// Every language as a grid of captions that fills the node's rectangle. A click switches the
/// game's language. The marks of the current one follow the colour of its caption, so tinting the
/// texts below the node colours the whole grid.
class LanguagePanel : public Component {
 public:
  explicit LanguagePanel(Node& node);

  void SelectButtonIndex(std::size_t index);
  /// Marks the current language.
  void ReLayout();

 private:
  void OnEnable() override { ReLayout(); }

  std::vector<LanguageButton*> buttons_;
};

/// The grid on a node named "LanguagePanel". It fills `screen`, whose rectangle is the visible size
/// (a canvas), but for margins that leave room for a round button in the top left corner.
LanguagePanel& AddLanguageGrid(Node& screen);

}  // namespace quorin
