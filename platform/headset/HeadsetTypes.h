#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/text/EnumNames.h"

namespace platform {

// Controller kinds as bit codes; masks combine them.
enum class ControllerKind : uint32_t {
    None = 0,
    LeftTouch = 1,
    RightTouch = 2,
    BothTouch = 3,
    Remote = 4,
    Gamepad = 16,
    LeftHand = 32,
    RightHand = 64,
    BothHands = 96,
    LeftTrackedRemote = 16777216,
    RightTrackedRemote = 33554432,
    Touchpad = 134217728,
    Active = 0x80000000u,  // whichever the runtime reports as active
    All = 0xffffffffu & ~0x80000000u,
};

constexpr ControllerKind operator|(ControllerKind a, ControllerKind b) {
    return static_cast<ControllerKind>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr ControllerKind operator&(ControllerKind a, ControllerKind b) {
    return static_cast<ControllerKind>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool Includes(ControllerKind mask, ControllerKind kind) {
    return (static_cast<uint32_t>(mask) & static_cast<uint32_t>(kind)) == static_cast<uint32_t>(kind) &&
           kind != ControllerKind::None;
}

// Buttons as the application reads them. On one controller the primary buttons are its own; on
// both touch controllers together, primary means the left one and secondary the right one, One
// and Two are the right controller's face buttons and Three and Four the left one's.
enum class Button {
    One,
    Two,
    Three,
    Four,
    PrimaryIndexTrigger,
    SecondaryIndexTrigger,
    PrimaryHandTrigger,
    SecondaryHandTrigger,
    PrimaryThumbstick,
    SecondaryThumbstick,
    PrimaryTouchpad,
    Back,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

// The physical buttons of one controller, as scripts press them.
enum class ControllerButton {
    One,  // lower face button (A / X), the remote's select
    Two,  // upper face button (B / Y)
    IndexTrigger,
    HandTrigger,  // grip
    Thumbstick,   // stick click
    Touchpad,     // pad click
    Back,
    Start,  // menu button
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count,
};

enum class Axis1D { PrimaryIndexTrigger, SecondaryIndexTrigger, PrimaryHandTrigger, SecondaryHandTrigger };
enum class Axis2D { PrimaryThumbstick, SecondaryThumbstick, PrimaryTouchpad, SecondaryTouchpad };

enum class Handedness { Left, Right };
enum class TrackingSpaceType { Stationary, RoomScale };
enum class TrackingOrigin { EyeLevel, FloorLevel };
enum class TrackingConfidence { Low, High };
enum class HandFinger { Thumb, Index, Middle, Ring, Pinky, Count };
// Foveated rendering levels.
enum class FoveationLevel : int32_t { Off = 0, Low = 1, Medium = 2, High = 3, HighTop = 4 };
// The operating system's kind of device; standalone headsets are handheld.
enum class DeviceKind : int32_t { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

// A tracked pose in tracking space.
struct TrackedPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::FoveationLevel> {
    static constexpr platform::EnumEntry<platform::FoveationLevel> entries[] = {
        {platform::FoveationLevel::Off, "Off"},
        {platform::FoveationLevel::Low, "Low"},
        {platform::FoveationLevel::Medium, "Medium"},
        {platform::FoveationLevel::High, "High"},
        {platform::FoveationLevel::HighTop, "HighTop"}};
};

template <>
struct platform::EnumNames<platform::DeviceKind> {
    static constexpr platform::EnumEntry<platform::DeviceKind> entries[] = {
        {platform::DeviceKind::Unknown, "Unknown"},
        {platform::DeviceKind::Handheld, "Handheld"},
        {platform::DeviceKind::Console, "Console"},
        {platform::DeviceKind::Desktop, "Desktop"}};
};

template <>
struct platform::EnumNames<platform::ControllerKind> {
    static constexpr platform::EnumEntry<platform::ControllerKind> entries[] = {
        {platform::ControllerKind::None, "None"},
        {platform::ControllerKind::LeftTouch, "LTouch"},
        {platform::ControllerKind::RightTouch, "RTouch"},
        {platform::ControllerKind::BothTouch, "Touch"},
        {platform::ControllerKind::Remote, "Remote"},
        {platform::ControllerKind::Gamepad, "Gamepad"},
        {platform::ControllerKind::LeftHand, "LHand"},
        {platform::ControllerKind::RightHand, "RHand"},
        {platform::ControllerKind::BothHands, "Hands"},
        {platform::ControllerKind::LeftTrackedRemote, "LTrackedRemote"},
        {platform::ControllerKind::RightTrackedRemote, "RTrackedRemote"},
        {platform::ControllerKind::Touchpad, "Touchpad"},
        {platform::ControllerKind::Active, "Active"},
        {platform::ControllerKind::All, "All"}};
};
