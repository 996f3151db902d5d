#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/PerDevice.h"
#include "platform/text/EnumNames.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::Rooms::Void {

// The stand's four panels, by place.
enum class PositionType : int32_t { FrontLeft = 0, FrontRight = 1, BackLeft = 2, BackRight = 3 };

// What the mini-games use of one sliding panel of the player's stand.
class IPlayerStandPanel {
public:
    virtual ~IPlayerStandPanel() = default;
    // None or empty hides the panel's label.
    virtual void SetText(const std::optional<std::string>& text) = 0;
};

// What the mini-games use of the stand the player stands on.
class IPlayerStand {
public:
    virtual ~IPlayerStand() = default;
    // Slides the panels at these places open.
    virtual void Enable(const std::vector<PositionType>& positions) = 0;
    // Slides the panels that finished opening closed again.
    virtual void Disable() = 0;
    // The panel at that place, or none.
    virtual IPlayerStandPanel* GetPanel(PositionType position) = 0;
};

// What the mini-games use of the arena room the training games are played in.
class IArenaRoom {
public:
    static constexpr tessel::SeamStatus kSeamStatus = tessel::SeamStatus::Lasting("VoidController");

    virtual ~IArenaRoom() = default;
    virtual IPlayerStand* PlayerStand() = 0;
    // The front columns' lights: dark while a game runs.
    virtual void EnableFrontColumnLights(bool enable) = 0;
};

}  // namespace Mindloft::Rooms::Void

template <>
struct platform::EnumNames<Mindloft::Rooms::Void::PositionType> {
    using E = Mindloft::Rooms::Void::PositionType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::FrontLeft, "FrontLeft"},
                                                         {E::FrontRight, "FrontRight"},
                                                         {E::BackLeft, "BackLeft"},
                                                         {E::BackRight, "BackRight"}};
};

namespace Mindloft::MiniGames {

// A game's animations on the guide robot.
class IGameRobotAnimator {
public:
    virtual ~IGameRobotAnimator() = default;
    // Back to the animator's default state.
    virtual void ResetAnimator() = 0;
};

// A game's hold on the guide robot: taken when the game scene starts, given back when it ends.
class IGameRobot {
public:
    virtual ~IGameRobot() = default;
    virtual void InitGameRobot() = 0;
    virtual void UnloadGameRobot() = 0;
    // The game's animator, or none.
    virtual IGameRobotAnimator* GameAnimator() const = 0;
};

// Where the mini-games find the room they are played in, per device. The arena room installs itself
// when it wakes (the one that woke last wins), and its view goes with it; an empty entry means the
// game runs without the room.
struct MiniGameSeams {
    static inline tessel::TrainingService<Rooms::Void::IArenaRoom> Arena;
};

}  // namespace Mindloft::MiniGames
