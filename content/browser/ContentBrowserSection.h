#pragma once

namespace platform {
class Entity;
}

namespace tessel {

class ContentBrowserController;

// The names of the templates the carousel and the room controller create.
inline constexpr const char* kContentPanelTemplate = "ContentPanel";
inline constexpr const char* kVrVideoIndicatorTemplate = "VrVideoContentIndicator";
inline constexpr const char* kPhotoIndicatorTemplate = "PhotoContentIndicator";

// Registers the content panel and the two content indicator templates (harmless to repeat).
void RegisterContentBrowserTemplates();

// The content carousel of the home scene, closed, with its snapping list of panels, under `parent`
// (or at the scene root). Registers the templates it and the room controller use.
ContentBrowserController* AddContentBrowserSection(platform::Entity* parent = nullptr);

}  // namespace tessel
