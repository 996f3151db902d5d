#pragma once

namespace tessel::scenes {

// The rabbit's own templates beside the rabbit: the hole it comes out of and leaves through, the
// sparkles of a temporary look, and the hats of its wardrobe.
inline constexpr const char* kPetHoleTemplate = "MurmelhopHole";
inline constexpr const char* kPetSkinEffectTemplate = "MurmelhopSkinChangeEffect";
// What the user throws for the rabbit, and a spoken word in 3D letters.
inline constexpr const char* kPetCarrotTemplate = "Carrot";
inline constexpr const char* kPetFetchToyTemplate = "FetchToy";
inline constexpr const char* kPetMagicFoodTemplate = "MagicFood";
inline constexpr const char* kPetWordTemplate = "MurmelhopWord";
// What each kind looks like while it waits in the launch pad.
inline constexpr const char* kPetCarrotPreviewTemplate = "CarrotPreview";
inline constexpr const char* kPetFetchToyPreviewTemplate = "FetchToyPreview";
inline constexpr const char* kPetMagicFoodPreviewTemplate = "MagicFoodPreview";
// The layer of a word's letters: they neither report each other's touches nor paint each other.
inline constexpr const char* kPetWordLayer = "Letters";

// Registers the rabbit (under kPetRabbitTemplate), its hole, effect and hats, the throwables and
// the word.
void RegisterPetRabbitTemplates();

}  // namespace tessel::scenes
