#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The player interface that travels with the user: the head-mounted anchor on the rig with the quick
// menu (ring buttons for the four main places, help and settings, and the download strip) and the
// folding dock row under it, and the controller that hides every panel at once.
void AddInterfaceSection(platform::Entity* playerRig, platform::Entity* parent);

}  // namespace tessel
