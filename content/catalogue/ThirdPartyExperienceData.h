#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/catalogue/AverageTime.h"
#include "content/catalogue/PlatformFlags.h"
#include "content/catalogue/ThirdPartyExperienceType.h"

namespace platform {
class Texture;
}

namespace tessel {

// A partner experience as the experience host starts it, copied whole wherever it goes.
struct ThirdPartyExperienceData {
    // The object template of the experience's root, by its name in the template registry; the relay
    // service creates the experience under this name on every device of the room.
    std::string PrefabReference;
    ThirdPartyExperienceType ExperienceType = ThirdPartyExperienceType::Tabletop;
    // The scene a NewScene experience loads.
    std::string SceneName;
    std::shared_ptr<const platform::Texture> ExperienceThumbnail;
    // Shown to the user; also the details of the launch and end analytics events.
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
