#pragma once

namespace platform {
class Entity;
}

namespace tessel {

// The content section of the home scene: the backend session controller and the usage analytics
// writer, on objects under `parent` (or at the scene root). Returns nothing; the controllers start
// with the scene.
void AddContentSection(platform::Entity* parent = nullptr);

}  // namespace tessel
