#pragma once

#include <vector>

#include "engine/scene.h"
#include "interface/endless_scroll_node.h"
#include "interface/node_helpers.h"
#include "model/sight.h"

namespace quorin {

class ButtonShaper;
class PageIndicator;
class SightPageNode;
class SightTriades;

/// The chooser of the colour-vision mode. It lies one screen below the scene, and the camera slides
/// down to it. The mode of the page nearest to the centre is stored at once, which posts "sight".
class SightNode : public Component, public IEndlessScrollNode {
 public:
  /// Builds the whole chooser below `node`, closed.
  explicit SightNode(Node& node);

  /// The colours of the mode that has none of its own. Call `UpdateSheme` after changing it.
  ColorScheme scheme = ColorScheme::defaultScheme;

  /// The node must be active. The chooser's own button closes it again.
  void Open();
  void Close();
  static void TapFx();

  /// How far it is open, from 0 to 1.
  float presentation() const { return presentation_; }

  /// Turns to the neighbouring page that shows `sight`.
  void ScrollTo(const Sight& sight, bool animated);

  /// Blends the colours of the two pages on either side of the centre.
  void UpdateSheme();
  const ColorScheme& currentScheme() const { return current_scheme_; }

 private:
  void OnFrame(float) override { AutoResize(); }
  void ScrollNodeDidScroll(EndlessScrollNode&) override;

  Routine Opening();
  Routine Closing();
  Routine SlideTo(float presentation);
  void ShowTitles(bool shown);

  void LoadSettingsSight();
  void UpdatePageIndicator();
  void SetScheme(const ColorScheme& blend);

  void AutoResize();
  void Layout();
  void PlaceCamera();
  void UpdateOUtlines();

  EndlessScrollNode& scroll_node_;
  PageIndicator& page_indicator_;
  SightTriades& preview_;
  Node& outlines_;
  ButtonShaper& close_button_;
  std::vector<SightPageNode*> pages_;
  float presentation_ = 0;
  ColorScheme current_scheme_ = ColorScheme::defaultScheme;
  VisibleSizeWatcher screen_;
};

/// The whole chooser, closed, on a node named "SightNode".
SightNode& AddSightChooser(Scene& scene);

}  // namespace quorin
