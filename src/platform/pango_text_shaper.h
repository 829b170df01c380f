#pragma once

#include <list>
#include <memory>
#include <utility>

#include "engine/platform/text_shaper.h"

namespace quorin {

class Typesetter;

/// Sets text with Pango and remembers the latest results. No font is touched before the first text.
class PangoTextShaper : public TextShaper {
 public:
  PangoTextShaper();
  ~PangoTextShaper() override;

  ShapedText Shape(const TextRequest& request) override;

 private:
  void ForgetOldest();

  std::unique_ptr<Typesetter> typesetter_;
  /// The most recently used first.
  std::list<std::pair<TextRequest, ShapedText>> recent_;
};

}  // namespace quorin
