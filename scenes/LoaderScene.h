#pragma once

namespace tessel::scenes {

inline constexpr const char* kLoaderSceneName = "Loader";
inline constexpr int kLoaderSceneIndex = 0;

// The first scene: the application loader with its progress bar, the avatar shown while loading and
// a camera.
void BuildLoaderScene();

}  // namespace tessel::scenes
