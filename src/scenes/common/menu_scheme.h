#pragma once

#include "services/my_settings.h"

namespace quorin {

/// The colours of the screens that belong to no chapter, in the player's sight.
inline ColorScheme MenuScheme() { return MySettings::SightSchemeOr(ColorScheme::hexagonScheme); }

}  // namespace quorin
