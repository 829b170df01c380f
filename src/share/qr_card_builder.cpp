/*
 * Composes a puzzle card as one map of vector shapes, renders it and copies the QR code in as
 * pixels. The constructor does the whole layout, so a finished builder only has to be rendered.
 * The steps share `result_map_`, where earlier cards lie on top, and `closeds_`, which remembers
 * the logo's cards by id until their strokes are drawn. Rendering starts with the background and
 * the frame, then goes through the map from back to front. The code comes last, once the captured
 * picture has pixels to copy into.
 */
#include "share/qr_card_builder.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <numbers>
#include <stdexcept>

#include "catalogue/asterism_shapes.h"
#include "drawing/triangulators.h"
#include "engine/mesh_builder.h"
#include "geometry/path_transforms.h"
#include "imaging/qr_code.h"
#include "model/card_form.h"
#include "model/level.h"
#include "outlines/svg_map.h"

namespace quorin {
namespace {

using Pathes::TransformedBy;

// In pixels, and not multiplied by `CardSize::pt`, so the frame is relatively thinner on a larger
// export.
constexpr float kFrameWidth = 4;

CardLayout Layout(CardSize size) {
  // Both sides are rounded in points and only then multiplied, so a card keeps its proportions at
  // each whole `pt`. For 640 points at 9 to 16 the height is 1137.8, rounded up to 1138, which
  // makes 3414 pixels at 3 and 2276 at 2.
  const double width = std::trunc(size.width);
  return CardLayout(width * size.pt, std::ceil(width * (size.ratio.y / size.ratio.x)) * size.pt);
}

CardFormExtension::RimWidths lines(Card::Form form, const CardLayout& layout) {
  return CardFormExtension::TwoLines(form, 0.3f * layout.board, 0.001f);
}

/// Of the picture inside the rim.
float renderCardDiameter(Card::Form form, const CardLayout& layout) {
  const auto [outer, gap, inner] = lines(form, layout);
  // The rim takes its widths on both sides, and half a gap more keeps the picture off the inner
  // line. The widths come from `lines`, as in `addBorderMap`, so picture and rim stay in step.
  return layout.board - 2 * (outer + gap + inner + gap / 2);
}

PathSet Star(float diameter) { return CardFormExtension::Path(Card::Form::octagram, diameter); }

/// One piece and its half turn, which cancel where they meet.
PathSet PiecesEmblem(float diameter) {
  const PathSet& piece = Octogram().shapes()[1].path;
  const PathSet turned = TransformedBy(piece, AffineTransform::Rotation(std::numbers::pi));
  // Scaled after the two are combined, so that a length of `Level::standardSize` becomes 0.9 of
  // the diameter.
  return TransformedBy(Clipping::Xor(piece, turned, Clipping::kCoarse),
                       AffineTransform::Scale(0.9f * diameter / Level::standardSize));
}

/// The editor's pencils, cut out of a star as large as the other emblem's.
PathSet EditorEmblem(float diameter) {
  const Map pencils = AsterismShapes::editor(0.7f * diameter);
  return Clipping::Xor(Star(0.871875f * diameter), pencils.cards[0].shape.path, Clipping::kCoarse);
}

// The name is optional: a drawing that is absent or fails to load with a runtime error leaves a
// card without it, and `addName` then adds nothing.
std::optional<CardSheet> NameLogo() try {
  return SvgMap::quorinNameSvg ? SvgMap::LoadSvg(*SvgMap::quorinNameSvg) : std::nullopt;
} catch (const std::runtime_error&) {
  return std::nullopt;
}

Contour RoundedRectangle(Vec2 size, float radius) {
  constexpr int kCornerSteps = 24;
  Contour points;
  Vec2 quadrant(1, 1);
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float angle = glm::radians(90.0f * corner + 90.0f * step / kCornerSteps);
      // Each corner is an arc around a point set in by the radius; the straight sides come from
      // joining one arc's end to the next one's start. For 100 by 60 and radius 10 the first arc
      // is centred on (40, 20) and goes from (50, 20) to (40, 30), and the next one starts at
      // (-40, 30).
      points.push_back(quadrant * (size / 2.0f - radius) +
                       radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    quadrant = {-quadrant.y, quadrant.x};
  }
  return points;
}

/// Takes a mesh in pixels from the centre, y up.
void Draw(DrawList& list, const Mesh& mesh, Color color) {
  const Vec3 centre(list.size().width / 2.0f, list.size().height / 2.0f, 0);
  // The mesh is flipped first and moved second, as the draw list counts y downwards from the top.
  // On a card of 1920 by 3414, the point (0, 100) lands on (960, 1607).
  list.Add(mesh, glm::scale(glm::translate(Mat4(1), centre), Vec3(1, -1, 1)), color);
}

void Fill(DrawList& list, const Contours& contours, Color color) {
  Mesh mesh;
  TessMeshGen::GenPolygonMesh(mesh, TriangulatedShape2D(contours));
  Draw(list, mesh, color);
}

void Stroke(DrawList& list, const Contours& contours, float width, Color color, bool closed) {
  Mesh mesh;
  for (const Contour& contour : contours) AppendPolyline(mesh, contour, width, closed);
  Draw(list, mesh, color);
}

}  // namespace

QRCardBuilder::QRCardBuilder(CardSize size, const Map& map_to_render, const Map& started_map,
                             const ColorScheme& scheme, std::string level_string)
    : layout_(Layout(size)), scheme_(scheme), level_string_(std::move(level_string)) {
  buildMap(map_to_render, started_map);
}

void QRCardBuilder::buildMap(const Map& map_to_render, const Map& started_map) {
  // Starts the map afresh. The calls below then fix what covers what, since a card added earlier
  // is drawn later.
  result_map_ = {std::max(layout_.width, layout_.height)};
  addIcon();
  addName();
  addRenderToMap(map_to_render);
  addBorderMap(map_to_render.form());
  addMinicards(started_map);
}

void QRCardBuilder::addIcon() {
  const float d = layout_.emblem;
  const Vec2 corner = layout_.emblem_centre;
  const auto left = AffineTransform::Translate(-corner.x, corner.y);
  const auto right = AffineTransform::Translate(corner);
  const Shape ring(scheme_.outlineColor, kClear, Star(d), 0.03f * d);

  AppendFilled(TransformedBy(PiecesEmblem(d), left));
  result_map_.cards.emplace_back(ring.transformedBy(left));
  result_map_.cards.emplace_back(ring.transformedBy(right));
  AppendFilled(TransformedBy(EditorEmblem(d), right));
}

void QRCardBuilder::addName() {
  const std::optional<CardSheet> logo = NameLogo();
  if (!logo) return;
  const float between_emblems =
      layout_.width * (1 - 2.5f * CardLayout::qrPadding) - 2 * layout_.emblem;
  // The tighter limit wins, so the logo keeps its proportions. With 900 pixels of room, an emblem
  // of 200 and a logo of 300 by 100, the choice is between 3 and 1.98, and the logo gets 1.98.
  const float scale =
      std::min(between_emblems / logo->size.x, 0.99f * layout_.emblem / logo->size.y);
  const auto place = AffineTransform::Translate(0, layout_.emblem_centre.y).ScaledBy(scale, scale);
  for (Card& card : logo->map.TransformedBy(place).cards) {
    card.shape.strokeColor = scheme_.outlineColor;
    card.shape.lineWidth *= scale;
    // The id must be noted before the card is moved away. `DrawMap` looks it up to leave the
    // stroke open.
    closeds_.insert(card.id);
    result_map_.cards.push_back(std::move(card));
  }
}

void QRCardBuilder::addRenderToMap(const Map& map_to_render) {
  const float inside_rim = renderCardDiameter(map_to_render.form(), layout_);
  AppendFilled(TransformedBy(map_to_render.XORPath(),
                             AffineTransform::Scale(inside_rim / map_to_render.diameter)));
}

void QRCardBuilder::addBorderMap(Card::Form form) {
  const auto [outer, gap, inner] = lines(form, layout_);
  Append(CardFormExtension::buttonMap(form, layout_.board, outer, gap, inner, scheme_));
}

void QRCardBuilder::addMinicards(const Map& started_map) {
  // Halfway between the board's lower edge at -board / 2 and the card's at -height / 2, with the
  // board centred on the origin. A board of 1600 on a height of 3414 gives -1253.5.
  const float midway_below_board = -(layout_.board + layout_.height) / 4;
  Append(started_map.minicards(0.7f * layout_.emblem, scheme_)
             .map.TransformedBy(AffineTransform::Translate(0, midway_below_board)));
}

void QRCardBuilder::Append(const Map& map) {
  result_map_.cards.insert(result_map_.cards.end(), map.cards.begin(), map.cards.end());
}

void QRCardBuilder::AppendFilled(PathSet path) {
  result_map_.cards.emplace_back(Shape(kClear, scheme_.outlineColor, std::move(path)));
}

DrawList QRCardBuilder::Render() const {
  const Vec2 size(layout_.width, layout_.height);
  DrawList list({static_cast<int>(size.x), static_cast<int>(size.y)}, scheme_.backgroundColor);
  // The frame as a ring, since two stacked rectangles would paint every pixel twice more.
  const Contour inside = RoundedRectangle(size - 2 * kFrameWidth, 0.05f * layout_.board);
  // The outer contour has its corners at the full size and not at half of it, so it reaches well
  // past the card. That leaves the inner contour alone to shape the visible frame, including the
  // corners outside its rounding.
  Fill(list, {{size, {-size.x, size.y}, -size, {size.x, -size.y}}, inside}, scheme_.outlineColor);
  DrawMap(list);
  return list;
}

void QRCardBuilder::DrawMap(DrawList& list) const {
  // Backwards, because the map is ordered from the top down and later drawing covers earlier.
  // Within a card the fill goes first, so that the stroke stays visible over it.
  for (auto card = result_map_.cards.rbegin(); card != result_map_.cards.rend(); ++card) {
    const Shape& shape = card->shape;
    const Contours contours = Pathes::ToVector2(shape.path);
    if (!shape.fillColor.IsClear()) Fill(list, contours, shape.fillColor);
    if (shape.lineWidth > 0 && !shape.strokeColor.IsClear()) {
      Stroke(list, contours, shape.lineWidth, shape.strokeColor, !closeds_.contains(card->id));
    }
  }
}

Image QRCardBuilder::RenderWithQR(Renderer& renderer) const {
  Image card = renderer.Capture(Render());
  if (level_string_ == kNoLevelCode || card.pixels.empty()) return card;

  const PixelRect square = layout_.CodeSquare();
  const std::optional<Image> code =
      EncodeQR(level_string_, square.width, /*dark=*/ToColor32(scheme_.backgroundColor),
               /*light=*/ToColor32(scheme_.outlineColor));
  // Gives up the rendered card too, so that a missing code cannot pass for a card made with
  // `kNoLevelCode`.
  if (!code) return {};
  for (int y = 0; y < code->height; ++y) {
    // Row by row and without clipping, so the code has to fit inside the card from `square`
    // onwards.
    std::copy_n(&code->at(0, y), code->width, &card.at(square.x, square.y + y));
  }
  return card;
}

}  // namespace quorin
