#pragma once

#include <optional>

#include "engine/drawable.h"
#include "engine/mesh_builder.h"

namespace quorin {

/// A vector shape in its node's space, thickness included. It keeps its mesh until its geometry
/// changes; moving and recolouring it cost nothing.
class VectorShape : public Drawable {
 public:
  using Drawable::Drawable;

  /// Built here if it is out of date.
  const Mesh& mesh();

  void Draw(DrawList& list, const Mat4& to_screen) final;

 protected:
  void Invalidate() { stale_ = true; }

  template <class T>
  void Change(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    Invalidate();
  }

  /// Replaces the content of `mesh`.
  virtual void BuildMesh(Mesh& mesh) const = 0;

 private:
  Mesh mesh_;
  bool stale_ = true;
};

/// A thick line through points, closed unless told otherwise.
class Polyline : public VectorShape {
 public:
  using VectorShape::VectorShape;

  const Contour& points() const { return points_; }
  void set_points(Contour points) { Change(points_, std::move(points)); }
  float thickness() const { return thickness_; }
  void set_thickness(float thickness) { Change(thickness_, thickness); }
  bool closed() const { return closed_; }
  void set_closed(bool closed) { Change(closed_, closed); }
  void set_joins(Joins joins) { Change(joins_, joins); }

 private:
  void BuildMesh(Mesh& mesh) const override;

  Contour points_;
  float thickness_ = 0.05f;
  bool closed_ = true;
  Joins joins_ = Joins::kMitre;
};

/// A filled convex polygon. A subclass may bring a triangulation of its own.
class FilledPolygon : public VectorShape {
 public:
  using VectorShape::VectorShape;

  const Contour& points() const { return points_; }
  /// Always has the mesh built anew.
  void set_points(Contour points);

 private:
  void BuildMesh(Mesh& mesh) const override;

  Contour points_;
};

/// One straight line, solid or dashed. Only a solid one may run in depth.
class Line : public VectorShape {
 public:
  using VectorShape::VectorShape;

  Vec3 start() const { return start_; }
  Vec3 end() const { return end_; }
  void SetEnds(Vec3 start, Vec3 end);
  float thickness() const { return thickness_; }
  void set_thickness(float thickness) { Change(thickness_, thickness); }
  const std::optional<Dashes>& dashes() const { return dashes_; }
  void set_dashes(std::optional<Dashes> dashes) { Change(dashes_, dashes); }

 private:
  void BuildMesh(Mesh& mesh) const override;

  Vec3 start_{0};
  Vec3 end_{0};
  float thickness_ = 0.05f;
  std::optional<Dashes> dashes_;
};

}  // namespace quorin
