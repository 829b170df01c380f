#include "drawing/shape_colorizer.h"

#include "catalogue/chapter.h"
#include "drawing/shape_extension.h"

namespace quorin {

void ShapeColorizer::Colorize(Component&, const std::any& data) {
  const auto* chapter = std::any_cast<Chapter>(&data);
  if (!chapter) return;
  const ColorScheme scheme = chapter->scheme();
  ShapeExtension::FillShapes(node(), scheme.backgroundColor);
  ShapeExtension::StrokeShapes(node(), scheme.outlineColor);
}

}  // namespace quorin
