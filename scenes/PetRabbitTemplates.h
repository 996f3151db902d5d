#pragma once

namespace tessel::scenes {

// The rabbit's own templates beside the rabbit: the hole it comes out of and leaves through, the
// sparkles of a temporary look, and the hats of its wardrobe.
inline constexpr const char* kPetHoleTemplate = "MurmelhopHole";
inline constexpr const char* kPetSkinEffectTemplate = "MurmelhopSkinChangeEffect";

// Registers the rabbit (under kPetRabbitTemplate), its hole, effect and hats.
void RegisterPetRabbitTemplates();

}  // namespace tessel::scenes
