#pragma once

#include "engine/scene.h"
#include "model/color_scheme.h"

namespace quorin {

/// The chooser of the colour-vision mode. It lies one screen below the scene, and the camera slides
/// down to it. The mode of the page nearest to the centre is stored at once, which posts "sight".
class SightNode : public Component {
 public:
  explicit SightNode(Node& node);

  /// The colours of the mode that has none of its own. Call `UpdateSheme` after changing it.
  ColorScheme scheme = ColorScheme::defaultScheme;

  /// The node must be active. The chooser's own button closes it again.
  void Open();
  void Close();

  /// How far it is open, from 0 to 1.
  float presentation() const;

  void UpdateSheme();
};

/// The whole chooser, closed, on a node named "SightNode".
SightNode& AddSightChooser(Scene& scene);

}  // namespace quorin
