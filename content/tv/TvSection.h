#pragma once

#include <string>
#include <vector>

namespace platform {
class Entity;
}

namespace tessel {

class EntertainmentCenterController;

inline constexpr const char* kTvVideoButtonTemplate = "TvVideoButton";
inline constexpr const char* kTvCategoryEntryTemplate = "TvCategoryEntry";

// Registers the TV's list button and category entry templates (harmless to repeat).
void RegisterTvTemplates();

// The TV of the entertainment corner with its side panels (categories, the video list, what is on now)
// and the porch TV at the health corner, under `parent` (or at the scene root). `categories` are the
// category entries of the catalogue the device is given; the three entries of the user's own portal
// content follow them.
EntertainmentCenterController* AddTvSection(const std::vector<std::string>& categories,
                                            platform::Entity* parent = nullptr);

}  // namespace tessel
