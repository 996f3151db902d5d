#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/catalogue/ThirdPartyExperienceType.h"
#include "platform/text/EnumNames.h"

namespace platform {
class Texture;
}

namespace tessel {

// What a partner experience supports (a bit set).
enum class PlatformFlags : int32_t {
    None = 0,
    HandTrackingSupported = 1,
    MultiplayerSupported = 2,
};

constexpr PlatformFlags operator|(PlatformFlags a, PlatformFlags b) {
    return static_cast<PlatformFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr PlatformFlags operator&(PlatformFlags a, PlatformFlags b) {
    return static_cast<PlatformFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasFlag(PlatformFlags flags, PlatformFlags flag) {
    return (flags & flag) == flag;
}

// The typical length of a session of an experience, shown on its content panel.
enum class AverageTime : int32_t {
    None = 0,
    NoLength = 1,
    Short = 2,
    Medium = 3,
    Long = 4,
};

// A partner experience as the experience host offers it; a value, copied whole wherever it goes.
struct ThirdPartyExperienceData {
    // The name of the experience's root object template; the relay service creates it by this name.
    std::string PrefabReference;
    ThirdPartyExperienceType ExperienceType = ThirdPartyExperienceType::Tabletop;
    // The scene a NewScene experience loads.
    std::string SceneName;
    std::shared_ptr<platform::Texture> ExperienceThumbnail;
    std::string ExperienceName;
    std::string ExperienceDescription;
    tessel::PlatformFlags PlatformFlags = tessel::PlatformFlags::None;
    uint8_t MinimumPlayers = 0;
    // 0: only MinimumPlayers is shown.
    uint8_t MaximumPlayers = 0;
    // The headset-platform application id (decimal digits) of a DeepLink experience.
    std::string AppId;
    // Handed to a DeepLink application in its launch payload.
    std::string ExtraData;
    tessel::AverageTime AverageTime = tessel::AverageTime::None;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::PlatformFlags> {
    using E = tessel::PlatformFlags;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::HandTrackingSupported, "HandTrackingSupported"},
        {E::MultiplayerSupported, "MultiplayerSupported"},
    };
};

template <>
struct platform::EnumNames<tessel::AverageTime> {
    using E = tessel::AverageTime;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::None, "None"},     {E::NoLength, "NoLength"}, {E::Short, "Short"},
        {E::Medium, "Medium"}, {E::Long, "Long"},
    };
};
