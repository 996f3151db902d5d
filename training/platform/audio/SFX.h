#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Mindloft::Audio {

// The training programme's sound effects: one value of one of the nested enumerations.
class SFX {
public:
    enum class UI : int32_t {
        Click,
        Hover,
        InputError,
        InputSuccess,
        KeyDelete,
        Login,
        Logout,
        PageNext,
        PagePrevious
    };
    enum class HideAndSeek : int32_t {
        AmbientSound,
        RobotBeep,
        RobotBeepContinuous,
        GunReveal,
        GunShotMiss,
        GunShotHit,
        RobotVanishing,
        RobotVanishingQuicklyIn,
        RobotVanishingQuicklyOut,
        Distractor1,
        Distractor2,
        Distractor3,
        RobotFound,
        RobotMiss,
        RobotFound1,
        RobotFound2,
        RobotFound3,
        RobotFound4
    };
    enum class MemoryWall : int32_t {
        TileHover,
        TileSuccess,
        TileError,
        TileReveal,
        GridIn,
        GridAppear,
        GridDisappear
    };
    enum class React : int32_t {
        TaskSwitch,
        PaddleHit,
        PortalSuccess,
        PortalError,
        ObjectSpawn,
        ObjectDestroy,
        ConveyorExtend
    };
    enum class Balance : int32_t {
        DispenserBallSpawn,
        DispenserWarning,
        ValidationSuccess,
        ValidationInterrupted,
        BallDestroyed,
        PlatesColliding,
        PlatesAir
    };
    enum class PizzaBuilder : int32_t {
        DoughPick,
        DoughSpread,
        IngredientPick,
        IngredientSpread,
        SauceSquished,
        SauceSpread,
        SauceReleased,
        OrderSpawned,
        OrderExpired,
        PizzaEnteredOven,
        PizzaCooking,
        OvenCookBell,
        OvenOvercookAlarm,
        PizzaBurned,
        OrderCorrect,
        OrderWrong
    };
};

// One sound: the name of its enumeration and of its value ("UI", "Click").
struct Sound {
    std::string_view enumeration;
    std::string_view value;

    Sound(SFX::UI v);
    Sound(SFX::HideAndSeek v);
    Sound(SFX::MemoryWall v);
    Sound(SFX::React v);
    Sound(SFX::Balance v);
    Sound(SFX::PizzaBuilder v);

    // "UI-Click": names the object that plays it and keys the clip cache.
    std::string Name() const;
    // "Audio/SFX/UI/Click": the packaged clip.
    std::string ResourcePath() const;
};

}  // namespace Mindloft::Audio
