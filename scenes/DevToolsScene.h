#pragma once

namespace tessel::scenes {

inline constexpr const char* kDevToolsSceneName = "DevTools";
inline constexpr int kDevToolsSceneIndex = 5;
// One member of a flock: a small bird-like body that its neighbours find on the physics layer.
inline constexpr const char* kFlockMemberTemplate = "DevTools/FlockMember";
// What a touch of the measuring tool leaves behind.
inline constexpr const char* kDevToolsMarkerTemplate = "DevTools/Marker";

// A developers' test room: a flock, a rotator, a billboard, the holographic room and a materialising
// statue, the debug window, the measuring tool, the test menu and the screenshot tool.
void BuildDevToolsScene();
void RegisterDevToolsTemplates();

}  // namespace tessel::scenes
