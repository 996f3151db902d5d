#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The settings panel of the player interface, closed (alpha 0, letting the pointer through) until the
// quick menu opens it: switches for the teleport avatar and the teleport arc, the eye-texture scale
// and the anti-aliasing level. It hangs on `interfaceAnchor`, the anchor that carries the quick menu,
// where the menu stands. `teleporterAvatar` and `arc` are the objects its switches show and hide.
void AddSettingsSection(platform::Entity* interfaceAnchor, platform::Entity* teleporterAvatar,
                        platform::Entity* arc);

}  // namespace tessel
