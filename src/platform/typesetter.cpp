#include "platform/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <vector>

#include "geometry/vector.h"

namespace quorin {
namespace {

/// The em at which everything is shaped, in Pango's pixels and in its units.
constexpr float kShapingSize = 64;
constexpr float kEm = kShapingSize * PANGO_SCALE;

// The room of a line above and below its baseline, in ems; taller ink gets more. The fonts' own
// figures differ so much that an Arabic label would come out at two thirds of a Latin one.
constexpr float kAscent = 1.0f;
constexpr float kDescent = 0.28f;

// Left to itself, Fontconfig takes these scripts from fonts of quite another style.
constexpr const char* kFallbacks = ",Noto Sans Arabic,Noto Sans Hebrew";

constexpr float kSmallestFontSize = 1;
constexpr int kBisections = 8;

/// Lengths are ems; y runs down.
struct SetLine {
  PangoLayoutLine* glyphs;
  float baseline;
  float width;
  /// The corners of the ink, from the left end of the baseline.
  Vec2 ink_min;
  Vec2 ink_max;
};

/// Valid until its layout is wrapped again.
struct Paragraph {
  std::vector<SetLine> lines;
  Vec2 size{0};
};

Paragraph Wrap(PangoLayout* layout, float width) {
  constexpr float kWidest = std::numeric_limits<int>::max() / 2;
  pango_layout_set_width(layout, static_cast<int>(std::min(width * kEm, kWidest)));
  Paragraph paragraph;
  for (const GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next) {
    auto* const glyphs = static_cast<PangoLayoutLine*>(link->data);
    PangoRectangle ink, logical;
    pango_layout_line_get_extents(glyphs, &ink, &logical);
    const Vec2 ink_min = Vec2(ink.x, ink.y) / kEm;
    const Vec2 ink_max = ink_min + Vec2(ink.width, ink.height) / kEm;
    const float baseline = paragraph.size.y + std::max(kAscent, -ink_min.y);
    paragraph.lines.push_back({glyphs, baseline, logical.width / kEm, ink_min, ink_max});
    paragraph.size = {std::max(paragraph.size.x, logical.width / kEm),
                      baseline + std::max(kDescent, ink_max.y)};
  }
  return paragraph;
}

/// The value nearest to `bad` that still `holds`, coming from `good`, which does.
float Bisect(float good, float bad, const auto& holds) {
  for (int step = 0; step < kBisections; ++step) {
    const float middle = (good + bad) / 2;
    (holds(middle) ? good : bad) = middle;
  }
  return good;
}

/// The largest font size, up to `wanted`, at which the text stays in the box with its words whole.
float FittingSize(PangoLayout* layout, Vec2 box, float wanted) {
  const auto fits = [&](float font_size) {
    const Vec2 size = Wrap(layout, box.x / font_size).size * font_size;
    return size.x <= box.x && size.y <= box.y;
  };
  return fits(wanted) ? wanted : Bisect(std::min(kSmallestFontSize, wanted), wanted, fits);
}

/// As many lines as `width` needs, but of even length, so that no word is left alone on the last.
Paragraph WrapEvenly(PangoLayout* layout, float width) {
  Paragraph filled = Wrap(layout, width);
  const std::size_t lines = filled.lines.size();
  if (lines == 1) return filled;
  const auto keeps_lines = [&](float narrower) {
    return Wrap(layout, narrower).lines.size() == lines;
  };
  return Wrap(layout, Bisect(width, width / 2, keeps_lines));
}

/// The share of the box's spare room that goes to the left of the paragraph.
float LeftShare(const TextRequest& request) {
  if (request.align == TextAlign::kCenter) return 0.5f;
  if (request.align == TextAlign::kStart) return request.right_to_left ? 1 : 0;
  return request.align == TextAlign::kRight ? 1 : 0;
}

/// Pango would break Korean between any two syllables, but it is written with spaces.
void KeepKoreanWordsWhole(PangoLayout* layout) {
  const auto is_hangul = [](const char* at) {
    return g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
  };
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  const char* const text = pango_layout_get_text(layout);
  for (const char* at = text; *at; at = g_utf8_next_char(at)) {
    if (!is_hangul(at)) continue;
    PangoAttribute* const unbroken = pango_attr_allow_breaks_new(false);
    unbroken->start_index = at - text;
    while (is_hangul(g_utf8_next_char(at))) at = g_utf8_next_char(at);
    unbroken->end_index = g_utf8_next_char(at) - text;
    pango_attr_list_insert(attributes.get(), unbroken);
  }
  pango_layout_set_attributes(layout, attributes.get());
}

/// White, with the coverage of an A8 surface as its alpha.
Image ToImage(cairo_surface_t* mask) {
  cairo_surface_flush(mask);
  Image image(cairo_image_surface_get_width(mask), cairo_image_surface_get_height(mask));
  const unsigned char* row = cairo_image_surface_get_data(mask);
  for (int y = 0; y < image.height; ++y, row += cairo_image_surface_get_stride(mask)) {
    for (int x = 0; x < image.width; ++x) image.at(x, y) = {255, 255, 255, row[x]};
  }
  return image;
}

/// Places the lines in the box, each on a whole pixel, and paints all of their ink.
ShapedText Paint(const Paragraph& paragraph, float font_size, Vec2 box,
                 const TextRequest& request) {
  const float left_share = LeftShare(request);
  // Wherever a right-to-left paragraph stands, its lines begin at its right edge.
  const float line_share = request.right_to_left && left_share == 0 ? 1 : left_share;
  const Vec2 corner =
      (box - paragraph.size * font_size) * Vec2(left_share, request.from_top ? 0 : 0.5f);
  const auto origin_of = [&](const SetLine& line) {
    const float indent = (paragraph.size.x - line.width) * line_share;
    return glm::round(corner + Vec2(indent, line.baseline) * font_size);
  };

  ShapedText shaped{.width = paragraph.size.x * font_size, .font_size = font_size};
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const SetLine& line : paragraph.lines) {
    if (line.ink_min.x == line.ink_max.x) continue;
    low = glm::min(low, glm::floor(origin_of(line) + line.ink_min * font_size));
    high = glm::max(high, glm::ceil(origin_of(line) + line.ink_max * font_size));
  }
  if (low.x >= high.x) return shaped;

  const glm::ivec2 size(high - low);
  const Owned<cairo_surface_t, cairo_surface_destroy> mask(
      cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(mask.get()));
  for (const SetLine& line : paragraph.lines) {
    const Vec2 origin = origin_of(line) - low;
    cairo_identity_matrix(cairo.get());
    cairo_move_to(cairo.get(), origin.x, origin.y);
    cairo_scale(cairo.get(), font_size / kShapingSize, font_size / kShapingSize);
    // As outlines: Cairo would round each glyph to a pixel, and the spacing would limp.
    pango_cairo_layout_line_path(cairo.get(), line.glyphs);
  }
  cairo_fill(cairo.get());

  shaped.image = std::make_shared<Image>(ToImage(mask.get()));
  shaped.left = static_cast<int>(low.x);
  shaped.top = static_cast<int>(low.y);
  return shaped;
}

}  // namespace

Typesetter::Typesetter()
    : fonts_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fonts_.get())) {
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  pango_context_set_round_glyph_positions(context_.get(), false);
}

ShapedText Typesetter::Set(const TextRequest& request) {
  const auto layout = NewLayout(request);
  const Vec2 box(std::max(request.box_width, 1), std::max(request.box_height, 1));
  const float font_size = FittingSize(layout.get(), box, request.font_size);
  ShapedText shaped = Paint(WrapEvenly(layout.get(), box.x / font_size), font_size, box, request);
  shaped.missing_glyphs = pango_layout_get_unknown_glyphs_count(layout.get());
  return shaped;
}

Owned<PangoLayout, g_object_unref> Typesetter::NewLayout(const TextRequest& request) {
  pango_context_set_language(context_.get(), pango_language_from_string(request.language.c_str()));
  pango_context_set_base_dir(context_.get(),
                             request.right_to_left ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), (request.font + kFallbacks).c_str());
  pango_font_description_set_weight(font.get(),
                                    request.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), kEm);

  Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context_.get()));
  const Owned<char, g_free> text(g_utf8_make_valid(request.text.c_str(), -1));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_auto_dir(layout.get(), false);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
  pango_layout_set_text(layout.get(), text.get(), -1);
  KeepKoreanWordsWhole(layout.get());
  return layout;
}

}  // namespace quorin
