#pragma once

#include "platform/navigation/NavigationTypes.h"

namespace tessel::scenes {

inline constexpr const char* kHomeSceneName = "Home";
inline constexpr int kHomeSceneIndex = 1;

// Agent type 0 of the home room's navigation meshes: the rabbit, a small animal.
platform::NavAgentSettings RabbitAgentSettings();

// The home room. One section per subsystem; each adds its objects as it is written.
void BuildHomeScene();

inline constexpr const char* kInvitableUserEntryTemplate = "Prefabs/InvitableUserEntry";
// The templates the home scene's objects create at run time.
void RegisterHomeTemplates();

}  // namespace tessel::scenes
