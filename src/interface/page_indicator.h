#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"
#include "model/color_scheme.h"
#include "model/map.h"

namespace quorin {

/// How the dot of one page is drawn.
struct DotTextures {
  Map current;
  /// While another page is current. Without it the dot always looks the same.
  std::optional<Map> other;
};

/// The game's dots, `outD` across: a hollow octagon, and a solid one in a ring for the current
/// page.
DotTextures pageIndicatorTextures(float outD = 0.33f);

/// A centred row of dots, one for each page.
class PageIndicator : public Component {
 public:
  using Component::Component;

  /// Makes the first page current.
  void setPages(std::vector<DotTextures> textures);
  /// That many of the game's dots.
  void setPages(int count) { setPages(std::vector(count, pageIndicatorTextures())); }
  int pages() const { return static_cast<int>(textures_.size()); }

  int currentPage() const { return current_; }
  /// Clamped to the pages.
  void setCurrent(int page);

  void setScheme(const ColorScheme& scheme);

 private:
  std::vector<DotTextures> textures_;
  ColorScheme scheme_ = ColorScheme::defaultScheme;
  int current_ = 0;
};

}  // namespace quorin
