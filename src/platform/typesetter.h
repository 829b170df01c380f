#pragma once

#include <pango/pango.h>

#include "engine/platform/text_shaper.h"
#include "platform/owned.h"

namespace quorin {

/// Turns a paragraph into a picture. All text is shaped at one size and its outlines are scaled, so
/// neither shrinking to fit nor a new window size ever loads a font.
class Typesetter {
 public:
  Typesetter();

  ShapedText Set(const TextRequest& request);

 private:
  Owned<PangoLayout, g_object_unref> NewLayout(const TextRequest& request);

  Owned<PangoFontMap, g_object_unref> fonts_;
  Owned<PangoContext, g_object_unref> context_;
};

}  // namespace quorin
