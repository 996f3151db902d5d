#pragma once

namespace platform {
class Entity;
}

namespace tessel {

class EnvironmentController;

// The packaged backdrops (meadow, mountains, desert, ocean), each with its sky and ambience.
// Registered once per process; the references are "Backdrops/" followed by the type's name.
void RegisterBackdropTemplates();

// The backdrop controller with the four backdrops, and the four backdrop buttons on a stand to the
// right of the entertainment corner's seats.
EnvironmentController* AddBackdropSection(platform::Entity* parent);

}  // namespace tessel
