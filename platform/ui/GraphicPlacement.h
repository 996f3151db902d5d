#pragma once

#include <optional>

#include "platform/core/EntityPose.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// A graphic's rectangle as placed in the world, from its entity's pose: what
// Graphic::WorldPlacement gives, for a walk down a canvas that already has each pose at hand.
// Nothing for a graphic without a rect transform.
std::optional<Graphic::Placement> PlaceGraphic(const Graphic& graphic, const EntityPose& pose);

}  // namespace platform::ui
