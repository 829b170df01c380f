/*
 * Checks the selected language every late frame. Fonts are handed out only after the code has
 * changed, while the text direction is set each time.
 */
#include "interface/locale_text.h"

#include "engine/engine.h"
#include "services/localize.h"

namespace quorin {

bool IsRightToLeft(std::string_view locale_code) {
  return locale_code == "ar" || locale_code == "he";
}

const std::string& LocaleFontChanger::FontFor(std::string_view code) const {
  if (code == "ja") return jaFont;
  if (code == "ko") return koFont;
  if (code == "zh" || code == "zh-Hans") return csFont;
  if (code == "zh-Hant") return ctFont;
  return font;
}

void LocaleFontChanger::OnLateFrame() {
  const std::string& code = engine().string_tables().selected();
  if (code == locale_prev_) return;
  // Taken before `locale_prev_` changes, because current() looks the font up by it. The reference
  // is to a font member and stays valid.
  const std::string& old_font = current();
  locale_prev_ = code;
  // Going from "en" to "fr" finds the same font, so no text is touched.
  if (current() == old_font || current().empty()) return;
  for (Text* const text : node().FindAll<Text>(Among::kAll)) {
    if (!text->language) text->font = current();
  }
}

void TextFlipper::OnLateFrame() {
  text_.right_to_left = IsRightToLeft(Localize::Instance()->code());
}

}  // namespace quorin
