#pragma once

#include "platform/math/Color.h"

namespace platform::ui {
class Graphic;
}

namespace tessel {

// One pulse of a ring: shown at `fromScale` in `color`, it shrinks to its own size over `seconds` and
// hides at the end.
void PulseRing(platform::ui::Graphic& ring, float fromScale, float seconds, const platform::Color& color);

}  // namespace tessel
