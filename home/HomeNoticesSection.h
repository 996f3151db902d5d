#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The home room's two-button dialog (hidden until something asks) and the notice shown while the
// internet connection is lost, each a world-space panel the pointer can click.
void AddHomeNoticesSection(platform::Entity* parent = nullptr);

}  // namespace tessel
