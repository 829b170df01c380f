#pragma once

#include <vector>

#include "engine/node.h"

namespace quorin {

class LanguageButton;

/// Every language as a grid of captions that fills the node's rectangle. A click switches the
/// game's language. `NodeHelpers::tintChildrenText` colours it.
class LanguagePanel : public Component {
 public:
  explicit LanguagePanel(Node& node);

  void SelectButtonIndex(std::size_t index);
  /// Marks the current language.
  void ReLayout();

 private:
  void OnEnable() override { ReLayout(); }
  void Mark(const std::string& code);

  std::vector<LanguageButton*> buttons_;
};

/// The grid on a node named "LanguagePanel" at the centre of `screen`. It leaves the corners of the
/// visible area free for a round button.
LanguagePanel& AddLanguageGrid(Node& screen);

}  // namespace quorin
