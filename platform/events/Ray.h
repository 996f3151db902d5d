#pragma once

#include "platform/physics/Ray.h"

namespace platform::events {

// Pointer rays are the physics layer's rays.
using Ray = platform::Ray;

}  // namespace platform::events
