#pragma once

#include "catalogue/chapter.h"
#include "engine/node.h"

namespace quorin {

/// Draws the round badge of a chapter or an achievement, as children of a node.
struct Medal {
  static constexpr float kRimThickness = 0.05f;
  /// A chapter's form, in diameters of the disc.
  static constexpr float kIconSize = 0.6f;

  Node& node;
  float diameter;
  ColorScheme scheme;
  /// That of the disc. What lies on it takes the next two.
  int sorting_order;

  /// The outline of a disc, counter-clockwise from the top.
  static Contour Circle(float diameter);

  void DrawDisc() const;
  void DrawIcon(const PathSet& icon) const;
  /// The chapter's form with its emblem cut out.
  void DrawChapter(const Chapter& chapter) const;
  /// A padlock with the chapter's form for a keyhole.
  void DrawLock(const Chapter& chapter) const;
};

/// The two chapters without levels that stand for the wishlist.
bool IsHeart(const Chapter& chapter);

}  // namespace quorin
