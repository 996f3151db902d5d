#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/catalogue/ApiVideo.h"
#include "content/portal/FamilyPhotoData.h"

namespace platform {
class Entity;
}

namespace tessel {

// What the networked content indicators read of the object the relay service created for them: the
// record of their first creation datum and the person who owns it. The datum comes from another
// person's device, so anything but the record's JSON text is refused with a log line.
class IndicatorDatum {
public:
    static std::optional<ApiVideo> ReadVideo(const platform::Entity& object);
    static std::optional<FamilyPhotoData> ReadPhoto(const platform::Entity& object);
    // The owner's relay actor number; -1 for an object that is not networked.
    static int32_t OwnerActor(const platform::Entity& object);
    // The owner's player name in the room; empty when the room does not know the owner.
    static std::string OwnerName(const platform::Entity& object);
    // Makes the live indicators the position controller's to turn towards the user.
    static void InstallIndicatorLists();
    static void Remove(std::vector<platform::Entity*>& list, const platform::Entity* object);
};

}  // namespace tessel
