#pragma once

#include "geometry/path.h"
#include "model/card.h"

namespace quorin {

namespace Pathes {

/// The digits of `n` between two small diamonds, sized to fit a button `d` across.
PathSet NumberPath(int n, float d);

}  // namespace Pathes

namespace CardFormExtension {

struct NumberPlate {
  PathSet outline;
  PathSet digits;
};

/// A form's outline, and the number that goes inside it.
NumberPlate NumberPath(Card::Form form, int n, float diameter);

}  // namespace CardFormExtension
}  // namespace quorin
