#pragma once

#include <string>

#include "platform/core/Entity.h"

namespace tessel {

// The tower menu's music modes are three objects, "DefaultMode", "JazzMode" and "ClassicalMode";
// choosing one keeps its object for the game scene and removes the other two, so the game scene
// plays what survives.
struct MusicModeChoice {
    static constexpr const char* kDefault = "DefaultMode";
    static constexpr const char* kJazz = "JazzMode";
    static constexpr const char* kClassical = "ClassicalMode";

    // Keeps `me` across scene loads and destroys the two modes other than `chosen`.
    static void Choose(platform::Entity* me, const std::string& chosen);
};

}  // namespace tessel
