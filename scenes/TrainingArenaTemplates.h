#pragma once

namespace platform {
class Entity;
}

namespace tessel::scenes {

inline constexpr const char* kTrainingArenaTemplate = "Prefabs/Training/Arena";
inline constexpr const char* kGuideRobotTemplate = "Prefabs/Training/GuideRobot";
inline constexpr const char* kFlyingCarTemplate = "Prefabs/Training/FlyingCar";

// The dark arena the training games are played in, centred on the player's stand: the floor, the
// front columns with their lights, the stand with four sliding panels that show the game's time or
// round and score, the entrance animation, the wave, the flying cars and the guide robot's spawner
// with its idle and loading points.
platform::Entity* BuildTrainingArena();
// The guide robot: a floating body and head that face the player, its animator (with "loading"),
// hover animation, outline and voice.
platform::Entity* BuildGuideRobot();

// Registers the arena's templates once per process.
void RegisterTrainingArenaTemplates();

}  // namespace tessel::scenes
