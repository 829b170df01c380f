#pragma once

#include <any>

#include "engine/component.h"

namespace quorin {

/// Gives the shapes on and below its node the colours of a chapter.
class ShapeColorizer : public Component {
 public:
  using Component::Component;

  /// A response to an event. If `data` is a `Chapter`, fills take its background colour and lines
  /// its outline colour.
  void Colorize(Component& sender, const std::any& data);
};

}  // namespace quorin
