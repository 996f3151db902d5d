#pragma once

#include <glm/glm.hpp>

#include "platform/math/Color.h"

namespace platform::testing {

// What a camera standing at `eye` and looking along `forward` shows in the middle of its view: a
// screenshot by a camera made for it (the main camera while it lives) and removed again.
Color32 CentreOfViewFrom(glm::vec3 eye, glm::vec3 forward);

}  // namespace platform::testing
