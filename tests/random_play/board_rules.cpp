/*
 * Compares what the player sees with what the model says once the board is at rest. CheckBoard
 * takes the picture, the overlay and the tray in turn, and CheckVerdict has the model's claim to
 * be solved judged again. The model is the measure throughout and is only read. Each check goes
 * through Demand, so the first rule that is broken ends the call.
 */
#include "random_play/board_rules.h"

#include "engine/shapes.h"
#include "geometry/clipping.h"
#include "random_play/watched_game.h"
#include "scenes/play/projection_node.h"
#include "support/geometry_matchers.h"

namespace quorin {
namespace {

/// The triangles of a shape, `scale` times as large.
PathSet Triangles(VectorShape& shape, double scale) {
  const Mesh& mesh = shape.mesh();
  // Three indices make a triangle, so index i belongs to triangle i / 3.
  PathSet triangles(mesh.indices.size() / 3);
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    const Vec3 corner = mesh.vertices[mesh.indices[i]];
    triangles[i / 3].push_back({corner.x * scale, corner.y * scale});
  }
  return triangles;
}

void CheckPicture(const Model& model, const MapNode& board) {
  // Drawn cards are snapped to the grid, which moves their edges by a hair.
  constexpr double kShareOfBoard = 0.002;
  const Map map = model.transformedMap();
  // The board is drawn renderDiameter wide, so this factor brings its triangles back to the units
  // of the map.
  const PathSet drawn = Triangles(*board.node().Child("Polygones")->Get<VectorShape>(),
                                  map.diameter / board.renderDiameter());
  // Compares areas and not outlines, as the triangles cut up the shape in a way the map does not
  // know.
  const double wrong = AreaOfDifference(drawn, map.XORPath());
  // The limit grows with the area: a map 100 across may differ by 0.002 * 10000 = 20 square units.
  Demand(wrong < kShareOfBoard * map.diameter * map.diameter,
         "the board shows the cards as they lie");
}

void CheckOverlay(const Model& model, const ProjectionNode& overlay) {
  const std::optional<Identifier> id = model.selectedCardId();
  Demand(overlay.card().has_value() == id.has_value(), "the overlay shows whether one is selected");
  // Both are empty by now, so there is nothing left to compare.
  if (!id) return;
  const Card card = model.CurrentCard(*id).value();
  Demand(card.visible, "the selected card is on the board");
  // A rotation other than zero would mean that a turn has not been taken over into the model.
  Demand(overlay.card()->shape.path == card.shape.path && overlay.rotation() == 0,
         "the overlay lies on the selected card");
}

void CheckTray(const Model& model, const Minicards& tray) {
  const std::vector<Card> cards = model.transformedMap().cards;
  Demand(tray.minicards().size() == cards.size(), "the tray has as many tiles as there are cards");
  for (const Minicard* const tile : tray.minicards()) {
    const Identifier id = tile->card().id;
    Demand(MapDiffXOR::IsSameCard(tile->card(), model.CurrentCard(id).value()),
           "a tile shows its card as it lies");
    // Tiles may be tilted while the tray is being edited.
    Demand(tray.editing() || tile->node().rotation.z == 0, "a tile stands upright");
    // The right side is an optional, so without a selection it equals no id and no tile may be
    // selected.
    Demand(tile->selected() == (id == model.selectedCardId()), "the tray shows the selection");
  }
}

}  // namespace

void CheckBoard(const Model& model, const MapNode& board, const Minicards& tray) {
  CheckPicture(model, board);
  CheckOverlay(model, board.projectionNode());
  CheckTray(model, tray);
}

void CheckVerdict(const Model& model) {
  MapDiffXOR judge(model.level().map);
  // Must come first, since completed() tells the outcome of this comparison. What the call itself
  // returns does not matter here.
  judge.isMapChanged(model.transformedMap(), 0);
  Demand(judge.completed() == model.completed(), "a board counts as solved just when it is");
}

}  // namespace quorin
