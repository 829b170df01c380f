/*
 * Answers a repeated request from a list of earlier results and hands only new ones to the
 * typesetter, which is created for the first of them.
 */
#include "platform/pango_text_shaper.h"

#include <algorithm>

#include "platform/typesetter.h"

namespace quorin {
namespace {

constexpr std::size_t kMostTexts = 256;
constexpr std::size_t kMostPixels = 1'000'000;

}  // namespace

PangoTextShaper::PangoTextShaper() = default;
PangoTextShaper::~PangoTextShaper() = default;

ShapedText PangoTextShaper::Shape(const TextRequest& request) {
  // Put as a negation so that a NaN size is turned away too.
  if (request.text.empty() || !(request.font_size > 0)) return {.font_size = request.font_size};

  const auto known = std::ranges::find(recent_, request, &decltype(recent_)::value_type::first);
  if (known != recent_.end()) {
    recent_.splice(recent_.begin(), recent_, known);
    return known->second;
  }
  if (!typesetter_) typesetter_ = std::make_unique<Typesetter>();
  ForgetOldest();
  return recent_.emplace_front(request, typesetter_->Set(request)).second;
}

void PangoTextShaper::ForgetOldest() {
  std::size_t texts = 0;
  std::size_t pixels = 0;
  // Goes from the newest entry to the oldest, and both sums only grow, so past a limit all older
  // entries go. At most 255 stay, and the text about to be added makes 256.
  std::erase_if(recent_, [&](const auto& entry) {
    if (const auto& image = entry.second.image) pixels += image->pixels.size();
    return ++texts >= kMostTexts || pixels > kMostPixels;
  });
}

}  // namespace quorin
