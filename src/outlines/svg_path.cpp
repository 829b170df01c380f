/*
 * Turns path data into contours made of points. `ParseSvgPathData` takes one command at a time
 * from `Tokens` and asks for the coordinate pairs it needs. The pen carries the last point over to
 * the next command, and curves become runs of points, so a contour holds nothing but points.
 */
#include "outlines/svg_path.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/log.h"
#include "outlines/bezier_curve.h"

namespace quorin::SvgFont {
namespace {

constexpr int kCurveSegments = 16;

/// The tokens of path data, read from left to right.
class Tokens {
 public:
  explicit Tokens(std::string_view data) : rest_(data) {}

  /// Empty at the end.
  std::string_view Next() {
    constexpr std::string_view kSeparators = " \r\n";
    // With only separators left the search gives npos, and the clamp keeps the cut inside the
    // text.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSeparators), rest_.size()));
    const std::string_view token = rest_.substr(0, rest_.find_first_of(kSeparators));
    rest_.remove_prefix(token.size());
    return token;
  }

  /// Takes `count` coordinate pairs, or nothing at all if one of them is not there.
  std::optional<Path2D> NextPoints(int count) {
    // Reads ahead on a copy, so a failure consumes nothing. In "L 5 Z" the pair is incomplete: the
    // caller then logs "5" as unknown and still closes at "Z".
    Tokens ahead = *this;
    Path2D points;
    for (int i = 0; i < count; ++i) {
      const auto x = ParseNumber(ahead.Next());
      const auto y = ParseNumber(ahead.Next());
      if (!x || !y) return std::nullopt;
      points.push_back({*x, *y});
    }
    *this = ahead;
    return points;
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::optional<float> ParseNumber(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // from_chars would also take a second sign, "inf" and "nan".
  if (text.find_first_not_of("0123456789.") != text.npos) return std::nullopt;
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A number has to use up the whole text: "1.2.3" stops after "1.2" and is refused, and empty
  // text gives an error.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return negative ? -value : value;
}

PathSet ParseSvgPathData(std::string_view data) {
  PathSet outline;
  Path2D contour;
  Point2D pen;
  const auto close = [&] { outline.push_back(std::exchange(contour, {})); };
  const auto draw_to = [&](Point2D point) { contour.push_back(pen = point); };

  Tokens tokens(data);
  for (auto token = tokens.Next(); !token.empty(); token = tokens.Next()) {
    if (token == "M" || token == "L") {
      if (const auto points = tokens.NextPoints(1)) {
        if (token == "M" && !contour.empty()) close();
        draw_to(points->front());
      }
    } else if (token == "C") {
      if (const auto points = tokens.NextPoints(3)) {
        const BezierCurveTwo curve{pen, (*points)[0], (*points)[1], (*points)[2]};
        // Each point also moves the pen, so `curve` has to be built from the old pen first.
        for (const Point2D point : curve.render(kCurveSegments)) draw_to(point);
      }
    } else if (token == "Z") {
      close();
    } else {
      Log("SVGMAP:{}", token);
    }
  }
  // A last sub-path without a Z still counts.
  if (!contour.empty()) close();
  return outline;
}

}  // namespace quorin::SvgFont
