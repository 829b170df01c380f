#pragma once

#include <string>
#include <unordered_set>

#include "engine/draw_list.h"
#include "engine/platform/renderer.h"
#include "model/color_scheme.h"
#include "model/map.h"
#include "share/card_layout.h"

namespace quorin {

struct CardSize {
  float width = 640;  ///< In points.
  Vec2 ratio{9, 16};  ///< Of width to height.
  float pt = 1;       ///< Pixels to a point.
};

inline constexpr CardSize kExportCardSize{.pt = 3};  ///< 1920 x 3414 pixels.
inline constexpr CardSize kSolvedCardSize{.pt = 2};  ///< 1280 x 2276 pixels.

/// In place of a level code, this makes a card without a QR code.
inline constexpr char kNoLevelCode[] = "none";

/// Lays out the picture of a puzzle that players pass on, and renders it off screen.
class QRCardBuilder {
 public:
  /// The board shows the outline of `map_to_render`, and the tray the cards of `started_map`.
  QRCardBuilder(CardSize size, const Map& map_to_render, const Map& started_map,
                const ColorScheme& scheme, std::string level_string);

  /// All that is drawn inside the frame, topmost first, in pixels from the centre with y up.
  const Map& resultMap() const { return result_map_; }

  /// The whole card. Empty when the device cannot draw it or the code cannot be encoded.
  Image RenderWithQR(Renderer& renderer) const;

 private:
  void buildMap(const Map& map_to_render, const Map& started_map);
  /// Adds no card: the ground is the colour that the picture is cleared to.
  void addBackground() {}
  void addIcon();
  void addName();
  void addRenderToMap(const Map& map_to_render);
  void addBorderMap(Card::Form form);
  void addMinicards(const Map& started_map);
  void Append(const Map& map);
  void AppendFilled(PathSet path);

  DrawList Render() const;
  void DrawMap(DrawList& list) const;

  CardLayout layout_;
  ColorScheme scheme_;
  std::string level_string_;
  Map result_map_;
  std::unordered_set<Identifier> closeds_;  ///< The cards whose strokes stay open.
};

}  // namespace quorin
