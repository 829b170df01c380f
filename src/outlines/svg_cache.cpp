/*
 * Looks up built-in icon data by symbol, parses it on demand and keeps the result for later calls.
 * The overload with diameters takes that kept outline and returns a transformed copy.
 */
#include "outlines/svg_cache.h"

#include <map>
#include <string_view>

#include "geometry/path_transforms.h"
#include "outlines/svg_artwork.h"
#include "outlines/svg_path.h"

namespace quorin::SvgCache {

const PathSet& GetPath(Symbol symbol) {
  using namespace SvgArtwork;
  static const std::map<Symbol, std::string_view> svgs{
      {Symbol::leaderboardCup, kLeaderboardCup},
      {Symbol::achievements, kAchievements},
      {Symbol::export_, kExport},
      {Symbol::reset, kReset},
      {Symbol::star, kStar},
      {Symbol::envelope, kEnvelope},
      {Symbol::trash, kTrash},
      {Symbol::off, kOff},
      {Symbol::letter, kLetter},
      {Symbol::tutorial, kTutorial},
      {Symbol::back, kBack},
  };
  // References handed out stay valid while other icons are added, because a std::map does not move
  // its elements.
  static std::map<Symbol, PathSet> cache;
  static const PathSet nothing;

  if (const auto cached = cache.find(symbol); cached != cache.end()) return cached->second;
  const auto svg = svgs.find(symbol);
  if (svg == svgs.end()) return nothing;
  return cache[symbol] = SvgFont::ParseSvgPathData(svg->second);
}

PathSet GetPath(Symbol symbol, float diameter, float iconDiameter) {
  const float scale = diameter / iconDiameter;
  // Centring must precede the scaling and the flip. For a design side of 512 and a diameter of 64,
  // the corner (0, 0) goes to (-256, -256) and then to (-32, 32).
  const auto to_origin = AffineTransform::Translate(-iconDiameter / 2, -iconDiameter / 2);
  return Pathes::TransformedBy(GetPath(symbol),
                               to_origin.Concatenating(AffineTransform::Scale(scale, -scale)));
}

}  // namespace quorin::SvgCache
