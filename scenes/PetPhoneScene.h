#pragma once

namespace tessel::scenes {

inline constexpr const char* kPetPhoneSceneName = "MainScene";
inline constexpr int kPetPhoneSceneIndex = 72;

// The phone edition's main scene in its first form: the pet on a floor in single-player mode with the
// phone's own host, and the talk controls: the hold-to-talk button with its rings, the tap-to-talk
// button and the switch between them.
void BuildPetPhoneScene();

}  // namespace tessel::scenes
