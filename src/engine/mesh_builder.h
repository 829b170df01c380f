#pragma once

#include "engine/mesh.h"

namespace quorin {

/// A mitre that would reach further than four thicknesses is cut off flat.
enum class Joins { kMitre, kRound };

/// Round-ended dashes. One starts at `offset` along the line, so a growing offset marches them
/// towards its end. A dash no longer than the line is thick is a dot.
struct Dashes {
  float size = 0;
  float spacing = 0;
  float offset = 0;

  bool operator==(const Dashes&) const = default;
};

// Each of these appends to `mesh`. Neighbouring triangles share whole edges, so no seam shows.

void AppendConvexPolygon(Mesh& mesh, const Contour& points);
void AppendPolyline(Mesh& mesh, const Contour& points, float thickness, bool closed,
                    Joins joins = Joins::kMitre);
/// Its ends are round. One that runs in depth has flat ends, and its thickness from any side.
void AppendLine(Mesh& mesh, Vec3 start, Vec3 end, float thickness);
void AppendDashedLine(Mesh& mesh, Vec2 start, Vec2 end, float thickness, const Dashes& dashes);

}  // namespace quorin
