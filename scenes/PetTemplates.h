#pragma once

#include <glm/vec2.hpp>

namespace platform {
class Entity;
namespace ui {
class Toggle;
}
}  // namespace platform

namespace tessel::kit {
class Builder;
}

namespace tessel {
class HelpToggleButtonController;
class PlayerFacade;
}  // namespace tessel

namespace tessel::scenes {

// The pet rabbit's object templates, registered under these names on every device so that the
// relay service makes the same objects everywhere.
inline constexpr const char* kPetRootTemplate = "Murmelhop";
inline constexpr const char* kPetExperienceTemplate = "MurmelhopExperience";
inline constexpr const char* kPetSinglePlayerTemplate = "MurmelhopSinglePlayer";
inline constexpr const char* kPetNetworkManagerTemplate = "MurmelhopNetworkManager";
inline constexpr const char* kPetRabbitTemplate = "MurmelhopRabbit";
inline constexpr const char* kPetEasterBasketTemplate = "MurmelhopEasterBasket";
inline constexpr const char* kPetAwardTemplate = "MurmelhopAward";

// What the user's words mean: the speech processor with its playtime and naming interpreters, under
// `parent`.
platform::Entity* BuildPetSpeech(platform::Entity* parent);

// The help switch's controller: `dialog` (hidden until the switch is on) pages through the pet's hints,
// each page `pageSize` units large.
HelpToggleButtonController* BuildHelpToggle(const kit::Builder& kit, platform::ui::Toggle* helpSwitch,
                                            platform::Entity* dialog, glm::vec2 pageSize);

// The experience's panels under `parent`: the main panel (its throw buttons working through `facade`)
// with the banner, the talking, settings and help cards and the see-all list, and the reminder manager.
void BuildPetPanels(platform::Entity* parent, PlayerFacade* facade);

// Registers the templates and names the pet's physics layers.
void RegisterPetTemplates();

// The pet as the experience host offers it: an inactive, never woken root named "Murmelhop".
platform::Entity* BuildOfferedPet();

}  // namespace tessel::scenes
