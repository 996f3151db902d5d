#pragma once

namespace tessel::scenes {

inline constexpr const char* kHomeSceneName = "Home";
inline constexpr int kHomeSceneIndex = 1;

// The home room. One section per subsystem; each adds its objects as it is written.
void BuildHomeScene();

}  // namespace tessel::scenes
