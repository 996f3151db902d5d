#pragma once

namespace tessel::scenes {

inline constexpr const char* kPhoneTitleSceneName = "PhoneTitle";
inline constexpr int kPhoneTitleSceneIndex = 73;

// The phone edition's title scene: the welcome, the paged introduction, the permissions panel, and
// the fade into the main scene.
void BuildPhoneTitleScene();

}  // namespace tessel::scenes
