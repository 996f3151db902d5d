#pragma once

#include <glm/glm.hpp>

namespace tessel::scenes {

inline constexpr const char* kHideAndSeekSceneName = "HideAndSeek";
inline constexpr int kHideAndSeekSceneIndex = 83;
// The game's arena stands apart from the room it is opened beside; the player is brought onto its stand.
inline constexpr glm::vec3 kHideAndSeekPlace{0.0f, 0.0f, 600.0f};

// Hide and Seek's own scene: the arena with the guide robot, the game-scene controller with its
// countdown and hand-held light gun, the game with its ring of hiding spots, level table and score,
// the voiced tutorial with its subtitles, and the programme's audio.
void BuildHideAndSeekScene();

}  // namespace tessel::scenes
