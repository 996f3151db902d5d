#pragma once

namespace platform {
class Entity;
}

namespace tessel {

class ContentBrowserController;

// The travel globe at the Travel position: its stand, the globe with a few continent markers, the
// continent label and the travel app's launch target, under `parent`.
void AddTravelGlobeSection(platform::Entity* parent, ContentBrowserController* carousel);

}  // namespace tessel
