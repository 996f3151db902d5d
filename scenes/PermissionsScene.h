#pragma once

namespace tessel::scenes {

inline constexpr const char* kPermissionsSceneName = "Permissions";
inline constexpr int kPermissionsSceneIndex = 70;

// The start-up page that lets the user grant what a feature needs before the main scene: a message,
// one line per permission (camera, microphone, location) with its status, the page's button
// ("Let's Go!", then "Go to Settings" or "Next") and a button to the system settings. Its selector
// goes on to the home scene once everything is granted.
void BuildPermissionsScene();

}  // namespace tessel::scenes
