/*
 * Adjusts a node for finger use once, at its first frame; a node without a ButtonShaper keeps its
 * size.
 */
#include "interface/mobile.h"

#include "interface/button_shaper.h"

namespace quorin {

void ButtonMobile::OnFirstFrame() {
  if (auto* const button = node().Get<ButtonShaper>()) button->SetDiameter(diameterOnMobiles);
}

void DisableOnMobile::OnFirstFrame() {
  if (AppliesHere(platform)) node().set_active(false);
}

}  // namespace quorin
