/*
 * Supplies button icons from two kinds of built-in path data, scaled to the requested diameter.
 * Drawings from StoredArtwork are parsed by Stored and scaled by Sized; the others come from
 * SvgCache, which also centres them and turns them y up. Switches and combined icons are assembled
 * from these pieces, in design units or after scaling.
 */
#include "outlines/icons.h"

#include <string_view>

#include "geometry/clipping.h"
#include "geometry/path_transforms.h"
#include "outlines/primitives.h"
#include "outlines/stored_artwork.h"
#include "outlines/svg_cache.h"
#include "outlines/svg_path.h"

namespace quorin::Pathes {
namespace {

using namespace StoredArtwork;
using SvgCache::GetPath;
using SvgCache::Symbol;

/// The side of the square in which most icons are drawn.
constexpr float kDesignSize = 100;

/// A stored drawing, parsed once.
template <const std::string_view& data>
const PathSet& Stored() {
  // Each drawing used as template argument gets its own static, so parsing happens once per
  // drawing. Callers share the result and must copy it before changing it.
  static const PathSet outline = SvgFont::ParseSvgPathData(data);
  return outline;
}

PathSet Sized(const PathSet& drawing, float diameter, float design_size = kDesignSize) {
  // This scales but neither shifts nor flips, so a stored drawing must already be y up around the
  // origin.
  return ScaledPaths(drawing, diameter / design_size);
}

/// The band across a switch that is off.
Path2D Slash() {
  // In the units of kDesignSize, so it has to be combined with a drawing before Sized is applied.
  return {{35.69, -35.98},    {36.66125, -33.61}, {35.69, -31.24},    {-30.96, 35.41},
          {-33.38, 36.38125}, {-35.8, 35.41},     {-36.7525, 33.015}, {-35.8, 30.62},
          {30.95, -35.98},    {33.33875, -36.97}, {35.69, -35.98}};
}

}  // namespace

PathSet NoteIcon(bool isOn, float diameter) {
  const PathSet& note = Stored<kNote>();
  // Xor cuts the band out where it crosses the note and leaves it filled where it lies beside it.
  return Sized(isOn ? note : Clipping::Xor(note, {Slash()}, Clipping::kCoarse), diameter);
}

PathSet SpeakerIcon(bool isOn, float diameter) {
  if (isOn) return Sized(Stored<kSpeakerOn>(), diameter);
  // A copy, because the slash is added to it as a further contour, without clipping.
  PathSet silenced = Stored<kSpeakerOff>();
  silenced.insert(silenced.begin(), Slash());
  return Sized(silenced, diameter);
}

PathSet Heart(float diameter) { return Sized(Stored<kHeart>(), diameter); }
PathSet undo(float diameter) { return Sized(Stored<kUndo>(), diameter); }
PathSet undo2(float diameter) { return Sized(Stored<kUndoTurn>(), diameter); }
PathSet Discord(float d) { return Sized(Stored<kBubble>(), d, 256); }
PathSet Steam(float d) { return Sized(Stored<kWheel>(), d); }
// The wheel has half the heart's diameter, and the area that both cover cancels.
PathSet SteamHeart(float d) { return Clipping::Xor(Steam(d / 2), Heart(d), Clipping::kFine); }
PathSet Globe(float diameter) { return Sized(Stored<kGlobe>(), diameter); }

PathSet exportPath(float diameter) {
  // The tray weighs more than the arrow, so the point that looks central lies below the middle.
  const float scale = diameter / kDesignSize;
  // Shifting by -55 instead of -50 raises the drawing by 5 design units once y is flipped: at
  // diameter 200 the square's middle lands at (0, 10).
  return TransformedBy(GetPath(Symbol::export_), AffineTransform::Translate(-50, -55).Concatenating(
                                                     AffineTransform::Scale(scale, -scale)));
}

// The last argument is the side of the square in which that icon was drawn; a wrong one spoils
// both its scale and its centring.
PathSet resetPath(float diameter) { return GetPath(Symbol::reset, diameter, 128); }
PathSet LeaderboardCup(float diameter) { return GetPath(Symbol::leaderboardCup, diameter, 512); }
PathSet Achievements(float diameter) { return GetPath(Symbol::achievements, diameter, 512); }
PathSet StarPath(float diameter) { return GetPath(Symbol::star, diameter, kDesignSize); }
PathSet EnvelopePath(float diameter) { return GetPath(Symbol::envelope, diameter, kDesignSize); }
PathSet TrashPath(float diameter) { return GetPath(Symbol::trash, diameter, kDesignSize); }
PathSet PowerOff(float diameter) { return GetPath(Symbol::off, diameter, kDesignSize); }
PathSet Letter(float diameter) { return GetPath(Symbol::letter, diameter, kDesignSize); }
PathSet Tutorial(float diameter) { return GetPath(Symbol::tutorial, diameter, kDesignSize); }
PathSet BackArrow(float diameter) { return GetPath(Symbol::back, diameter, kDesignSize); }

}  // namespace quorin::Pathes
