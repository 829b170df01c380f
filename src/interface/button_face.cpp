/*
 * Draws a button by adding shapes to a node. `Draw` picks an icon by shape name, sizes it by the
 * diameter and passes it to one of a few styles: bare, inside a double rim, or in the background
 * colour over a filled disc. Nothing is removed first, so the caller has to empty the node before
 * a redraw. Discs and rims lie at the order of the face, carved icons one above it and arrows one
 * below.
 */
#include "interface/button_face.h"

#include <numbers>
#include <string>

#include "drawing/shape_extension.h"
#include "geometry/bounds.h"
#include "geometry/euclid.h"
#include "geometry/polygons.h"
#include "model/card_form.h"
#include "model/figure.h"
#include "outlines/eye.h"
#include "outlines/font.h"
#include "outlines/icons.h"
#include "outlines/scheme_switcher.h"
#include "outlines/signs.h"
#include "services/sfx_sounds.h"

namespace quorin {
namespace {

using namespace ShapeExtension;

PathSet Dot(float d) { return Pathes::Polygon(32, d / 2, {}, 90.0f); }
PathSet Cross(float d) { return Pathes::aSquareStar(d, 45); }
PathSet Eye(float d) { return Pathes::EyeShtamp(d, {}, 0); }
// The setting is read while drawing, so a button that shows it has to be redrawn after the switch.
PathSet Note(float d) { return Pathes::NoteIcon(Sfx::MusicEnabled(), d); }
PathSet Speaker(float d) { return Pathes::SpeakerIcon(Sfx::EffectsEnabled(), d); }

Path2D Bead(int sides, float d, Point2D center) {
  return Pathes::Polygon(sides, 0.1 * d, center, 0.0);
}

PathSet Tree(float d) {
  PathSet squares;
  for (const double angle : {90, 210, 330}) {
    squares.push_back(Bead(4, d, Euclid::AtCircleDeg({}, angle, 0.33 * d / 2)));
  }
  return squares;
}

PathSet LevelPack(float d) {
  // One hexagon in the middle and six around it, their centres 0.42 / 2 = 0.21 of the diameter
  // away.
  PathSet hexagons{Bead(6, d, {})};
  for (int angle = 0; angle < 360; angle += 60) {
    hexagons.push_back(Bead(6, d, Euclid::AtCircleDeg({}, angle, 0.42 * d / 2)));
  }
  return hexagons;
}

PathSet Percent(float volume, float d) {
  // The cast drops the fraction, so a volume of 0.255 reads 25.
  return GlyphHelper::Font::Default().Text(std::to_string(static_cast<int>(volume * 100)), d / 2);
}

PathSet ButtonOutline(float d) { return CardFormExtension::Path(Card::Form::button, d); }

Color Ink(const ButtonFace& face) {
  return face.pressed ? face.scheme.highlightedOutlineColor : face.scheme.outlineColor;
}

void Plain(const ButtonFace& face, const PathSet& icon) {
  AddPolygones(face.node, icon, Ink(face), face.order);
}

void Rim(const ButtonFace& face) {
  const float d = face.diameter;
  const auto [outer, gap, inner] = CardFormExtension::TwoLines(Card::Form::button, d, 0.01f);
  // The inner outline is smaller by half of each line's width and one gap on either side, which
  // leaves `gap` clear between strokes centred on their outlines. With d = 1 and widths 0.04,
  // 0.02, 0.02 its diameter is 0.9: the strokes cover radii 0.48 to 0.52 and 0.44 to 0.46.
  AddPolylines(face.node, ButtonOutline(d - outer - 2 * gap - inner), Ink(face), inner, face.order);
  AddPolylines(face.node, ButtonOutline(d), Ink(face), outer, face.order);
}

void Ringed(const ButtonFace& face, const PathSet& icon) {
  Rim(face);
  Plain(face, icon);
}

void RingedStroke(const ButtonFace& face, const PathSet& icon) {
  Rim(face);
  // This width is absolute and stays the same on a larger button, unlike the one in
  // `CarvedStroke`.
  AddPolylines(face.node, icon, Ink(face), 0.03f, face.order);
}

void Disc(const ButtonFace& face) {
  // The fill takes a single contour, so only the first one of the outline is used, and there must
  // be one.
  AddFastPolygone(face.node, Pathes::ToVector2(ButtonOutline(face.diameter).front()),
                  face.disc_color, face.order);
}

// Nothing is really cut out: the icon is painted over the disc in the background colour. The tag
// tells `ButtonShaper::setScheme` to keep it in that colour; without it the icon would get the ink
// of the disc and vanish.
void Carved(const ButtonFace& face, const PathSet& icon, float scale = 1) {
  Disc(face);
  AddPolygones(face.node, icon, face.scheme.backgroundColor, face.order + 1, scale).node().tag =
      ButtonFace::kCarvedTag;
}

/// For icons whose fine detail needs them built larger than they are shown.
void CarvedFine(const ButtonFace& face, PathSet (*icon)(float), float ratio) {
  constexpr float kMagnification = 10;
  // With a ratio of 0.66 and a diameter of 1 the icon is built 6.6 wide and shown at a tenth of
  // that, 0.66.
  Carved(face, icon(ratio * face.diameter * kMagnification), 1 / kMagnification);
}

void CarvedStroke(const ButtonFace& face, const PathSet& icon) {
  Disc(face);
  AddPolylines(face.node, icon, face.scheme.backgroundColor, 0.05f * face.diameter, face.order + 1,
               1, ButtonFace::kCarvedTag);
}

void Arrow(const ButtonFace& face, double turn) {
  PathSet arrow = Tetragon().getShape(face.diameter, 0).path;
  const double drop = (face.diameter - GetBounds(arrow).height()) / 2;
  // The shift comes before the rotation so that it turns along with the arrow. A quarter turn
  // makes it sideways, in opposite directions for `next` and `prev`; applied afterwards it would
  // push both down. An arrow 0.8 high on a diameter of 1 is shifted by 0.1.
  arrow = Pathes::TransformedBy(arrow, AffineTransform::Translate(0, -drop));
  arrow = Pathes::TransformedBy(arrow, AffineTransform::Rotation(turn));
  AddPolygones(face.node, arrow, Ink(face), face.order - 1);
}

}  // namespace

void ButtonFace::Draw(ShapeName shape) const {
  using enum ShapeName;
  using namespace Pathes;
  constexpr double kQuarterTurn = std::numbers::pi / 2;
  const ButtonFace& face = *this;
  const float d = diameter;

  // There is no default case, so a shape that is not listed adds nothing.
  switch (shape) {
    case dot: return Ringed(face, Dot(0.33f * d));
    case close: return Ringed(face, Cross(0.5f * d));
    case tree: return Ringed(face, Tree(d));
    // The qualifier is needed: `using enum` brings in an enumerator `undo`, which hides the
    // function of that name.
    case undo: return Ringed(face, Pathes::undo(0.5f * d));
    case levelpack: return Ringed(face, LevelPack(d));
    case checkmark: return Ringed(face, CheckmarkPath(0.66f * d));
    case sight: return RingedStroke(face, Eye(0.5f * d));

    case settings: return Plain(face, Settings(d));
    case discord: return Plain(face, Discord(d));
    case steam: return Plain(face, Steam(d));
    case heartSteam: return Plain(face, SteamHeart(d));
    case exit: return Plain(face, PowerOff(d));
    case leaderboardCup: return Plain(face, LeaderboardCup(d));
    case achievements: return Plain(face, Achievements(d));

    case music: return Carved(face, Note(0.8f * d));
    case sound: return Carved(face, Speaker(0.8f * d));
    case lang: return Carved(face, Letter(d));
    case heart: return Carved(face, Heart(0.8f * d));
    case plusSolid: return Carved(face, plus(0.66f * d));
    case minusSolid: return Carved(face, minus(0.66f * d));
    case rate: return Carved(face, StarPath(0.62f * d));
    case mail: return Carved(face, EnvelopePath(0.62f * d));
    case globe: return Plain(face, Globe(d));
    case back: return Carved(face, BackArrow(0.82f * d));
    case tutorial: return Carved(face, Tutorial(0.82f * d));
    case trash: return Carved(face, TrashPath(0.62f * d));
    case debugfx: return Carved(face, Percent(Sfx::sfxSounds()->effects_volume(), d));
    case debugmusic: return Carved(face, Percent(Sfx::sfxSounds()->music_volume(), d));
    case shareSolid: return CarvedFine(face, exportPath, 0.66f);
    case playCardSolid:
      // `CarvedFine` takes a plain function pointer, to which a lambda converts only as long as it
      // captures nothing.
      return CarvedFine(
          face, [](float size) { return playCard(size); }, 0.6f);
    case restartSolid: return CarvedFine(face, resetPath, 1);
    case sightFilled: return CarvedStroke(face, Eye(0.6f * d));

    case next: return Arrow(face, -kQuarterTurn);
    case prev: return Arrow(face, kQuarterTurn);
    // The map takes its colours from the scheme and the pressed state itself, and lies at order 0
    // instead of the order of the face.
    case schemeSwitcher: return AddPolyMap(node, monoSchemeMap(d, scheme, pressed), 0);
  }
}

}  // namespace quorin
