#pragma once

#include "catalogue/chapter.h"
#include "engine/collider.h"
#include "interface/button_event.h"

namespace quorin {

class RingingShape;

/// A chapter on the tree. An open one floats, and rings until a level of it is solved; a locked one
/// shows itself for a moment and then turns over to a padlock.
class ChapterButton : public Component {
 public:
  ChapterButton(Node& node, Chapter chapter, float diameter);

  const Chapter& chapter() const { return chapter_; }
  ButtonEvent& events() const { return button_event_; }

  float diameter() const { return 2 * collider_.radius; }
  void set_diameter(float diameter);

  bool IsUnlocked() const;
  ColorScheme GetFrontScheme() const;
  static ColorScheme GetBackScheme();

  void ShowFront();
  void ShowBack();
  void StartIdle();
  /// Chapters have no music of their own.
  static void tapMusic() {}

  /// Call `SelectedChanged` after changing it.
  bool selected = false;
  /// Rings the selected button and silences any other.
  void SelectedChanged();

 private:
  void OnFirstFrame() override;
  RingingShape& AddRing(Contour path, const ColorScheme& scheme);

  Chapter chapter_;
  CircleCollider& collider_;
  ButtonEvent& button_event_;
};

}  // namespace quorin
