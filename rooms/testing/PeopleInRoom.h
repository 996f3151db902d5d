#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "rooms/testing/RoomsFixture.h"

namespace platform {
namespace pointerkit {
class KitGraphicRaycaster;
class KitPhysicsRaycaster;
}  // namespace pointerkit
}  // namespace platform

namespace tessel {
class ActivePlayerUIPanel;
class AvatarUiController;
class FollowModeController;
}  // namespace tessel

namespace tessel::testing {

// People in the local-files room "DEVROOM", the first of them its owner and master. Their home
// scenes hold follow mode, the VR video synchronisation, the players panel and the pointer's
// raycasters: the notification panel's and the no-internet notice's (which follow mode leaves
// usable), another panel's, and a physics raycaster. People join in order, so a test can keep some
// out until it wants them in.
class PeopleInRoom : public RoomsFixture {
public:
    static constexpr int32_t kStandardLayerMask = 0x0F;

    struct Pointer {
        platform::pointerkit::KitGraphicRaycaster* notification = nullptr;
        platform::pointerkit::KitGraphicRaycaster* internetNotice = nullptr;
        platform::pointerkit::KitGraphicRaycaster* panel = nullptr;
        platform::pointerkit::KitPhysicsRaycaster* physics = nullptr;
    };

    // The first `joining` people (all by default) join at once.
    explicit PeopleInRoom(int people, int playerButtons = 3, int joining = -1);

    // Loads the person's home scene and waits until the person is in "DEVROOM" with avatars made.
    void Join(size_t index);
    FollowModeController& Follow(size_t index);
    ActivePlayerUIPanel& Panel(size_t index);
    Pointer PointerOf(size_t index);
    int ActorOf(size_t index);
    int32_t LeaderOf(size_t index);
    // The label over `owner`'s avatar on `viewer`'s device, or null.
    AvatarUiController* LabelOf(size_t viewer, size_t owner);
    // A player property as `viewer` sees it (null when absent).
    platform::relay::Value PlayerProperty(size_t viewer, size_t owner, const std::string& key);
};

}  // namespace tessel::testing
