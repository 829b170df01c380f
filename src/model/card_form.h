#pragma once

#include "geometry/path.h"
#include "model/card.h"
#include "model/color_scheme.h"
#include "model/map.h"

/// The geometry that buttons, cells and frames of one form share, all centred on the origin.
namespace quorin::CardFormExtension {

/// The widths of a double rim, from the outside in.
struct RimWidths {
  float outer = 0;
  float gap = 0;
  float inner = 0;
};

/// The circumradius of the form whose inscribed circle has radius `r`.
float OutRadiusToInscribeCircle(Card::Form form, float r);

/// The form's outline: one contour with its corners on a circle of that diameter.
PathSet Path(Card::Form form, float diameter);

/// The rim that suits diameter `d`. It is the same for every form.
RimWidths TwoLines(Card::Form form, float d, float min_thickness);

/// The two lines of a button's rim, the outer one first, `spacer` apart at the corners.
Map buttonMap(Card::Form form, float d, float line_width_out, float spacer, float line_width_inner,
              const ColorScheme& scheme);
Map buttonMap(Card::Form form, float d);

}  // namespace quorin::CardFormExtension
