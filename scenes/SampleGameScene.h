#pragma once

#include <string>

namespace platform {
class Entity;
}

namespace Mindloft::MiniGames {
class GameController;
}

namespace tessel::scenes {

// The configuration value that brings the sample game: the game scenes it plays as, separated by
// commas ("React,MemoryWall"); "true" plays it as "React" alone. Further values choose how its runs
// go: "training.sampleGame.seconds" (of play), ".score", ".level" (reached, counted from 0) and
// ".completed" (false leaves the run unfinished).
inline constexpr const char* kSampleGameKey = "training.sampleGame";

// Registers the sample game under each scene the configuration names that the build has no game
// of its own for. Does nothing while the value is not set.
void RegisterSampleGameScenes();

// A game-scene controller under `parent` with its start countdown.
Mindloft::MiniGames::GameController* BuildGameController(platform::Entity* parent);

// The sample game played as the scene `sceneName`: the scene's controller for the scene loader, the
// game-scene controller with its countdown and score, a row of lamps in front of the stand and the
// game's title above them.
void BuildSampleGameScene(const std::string& sceneName);

}  // namespace tessel::scenes
