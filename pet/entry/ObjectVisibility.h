#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// Switches every renderer under the object, those of inactive objects too, so an object shows or
// hides whole without changing what is active.
void SetRenderersEnabled(platform::Entity& root, bool enabled);

}  // namespace tessel
