#pragma once

namespace tessel::scenes {

// The dress-up stand the room's host puts up at the user's rabbit, with its arrows panel.
inline constexpr const char* kPetDressupStandTemplate = "MurmelhopDressupStand";

void RegisterPetDressupTemplates();

}  // namespace tessel::scenes
