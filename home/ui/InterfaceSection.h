#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The player interface that travels with the user: the head-mounted anchor on the rig with the quick
// menu (ring buttons for the four main places, help and settings, and the download strip) and the
// folding dock row under it, and the controller that hides every panel at once.
void AddInterfaceSection(platform::Entity* playerRig, platform::Entity* parent);

// The anchor of the panels that travel with the user ("HeadMountedUI" on the rig), made on first use,
// so that sections built before the interface can hang their panels on it too.
platform::Entity* PlayerInterfaceAnchor(platform::Entity* playerRig);

}  // namespace tessel
