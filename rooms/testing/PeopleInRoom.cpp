/*
 * Fills each person's home scene with follow mode, VR synchronisation, a players panel and named
 * raycasters, then brings people into the room one after another. The constructor passes the scene
 * builder to RoomsFixture as an option, and Join loads the scene that uses it. The accessors
 * switch to a person's device with Run before reading scene objects, per-device statics or relay
 * state, and carry the result out through a captured local.
 */
#include "rooms/testing/PeopleInRoom.h"

#include <cstdlib>
#include <typeinfo>

#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/relay/RelayClient.h"
#include "platform/ui/Canvas.h"
#include "rooms/people/ActivePlayerUIPanel.h"
#include "rooms/people/AvatarUiController.h"
#include "rooms/people/FollowModeController.h"
#include "rooms/people/PeopleSection.h"
#include "rooms/room/VrVideoSyncController.h"

namespace tessel::testing {

namespace {

platform::pointerkit::KitGraphicRaycaster* AddPanelRaycaster(const char* name) {
    platform::Entity* canvas = platform::Entity::Create(name);
    canvas->AddComponent<platform::ui::Canvas>();
    return canvas->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
}

void BuildPeople(int playerButtons) {
    FollowModeController* follow = AddFollowMode(nullptr, PeopleInRoom::kStandardLayerMask);
    // Follow mode is given these two raycasters and not "OtherPanel" or the pointer's physics one,
    // so tests can compare those it knows with those it does not.
    follow->m_NotificationRaycaster =
        platform::Ref<platform::ui::GraphicRaycaster>(AddPanelRaycaster("NotificationPanel"));
    follow->m_InternetNotificationRaycaster =
        platform::Ref<platform::ui::GraphicRaycaster>(AddPanelRaycaster("InternetNotice"));
    AddPanelRaycaster("OtherPanel");
    platform::Entity::Create("Pointer")->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
    platform::Entity::Create("VrVideoSync")->AddComponent<VrVideoSyncController>();
    AddPlayersPanel(nullptr, playerButtons);
}

RoomsFixtureOptions Options(int playerButtons) {
    RoomsFixtureOptions options;
    options.roomController = true;
    options.localFiles = true;
    // Homes are not loaded by the base constructor, because Join loads them one by one; loading
    // all at once would lose the joining order that makes the first person the owner.
    options.loadHome = false;
    // The count is captured by value, since the builder runs on later home loads, when this
    // function has long returned.
    options.homeExtras = [playerButtons] { BuildPeople(playerButtons); };
    return options;
}

// Searches the current device's scene, so call it inside Run. The names must match those given in
// BuildPeople; an unknown name, or a home not yet loaded, gives null.
platform::pointerkit::KitGraphicRaycaster* RaycasterOn(const char* name) {
    platform::Entity* object = platform::FindEntity(name);
    return object ? object->GetComponent<platform::pointerkit::KitGraphicRaycaster>() : nullptr;
}

}  // namespace

PeopleInRoom::PeopleInRoom(int people, int playerButtons, int joining)
    : RoomsFixture(people, Options(playerButtons)) {
    // A negative value means everyone. PeopleInRoom(3, 3, 1) joins only index 0, and the test
    // calls Join(1) and Join(2) when it wants them. The value must not exceed the number of
    // people.
    size_t first = joining < 0 ? Size() : static_cast<size_t>(joining);
    for (size_t i = 0; i < first; ++i) {
        Join(i);
    }
}

void PeopleInRoom::Join(size_t index) {
    LoadHomeScene(index);
    // Waits up to 3 s for the room. A timeout is reported with the person's index, and the setup
    // carries on.
    EXPECT_TRUE(StepUntil([&] { return RelayRoomName(index) == "DEVROOM"; }, 3.0)) << index;
    // The avatars come 0.1 s (real time) after their spawn events, their labels settle after loading.
    Advance(0.5);
}

FollowModeController& PeopleInRoom::Follow(size_t index) {
    return FindOn<FollowModeController>(*this, index);
}

ActivePlayerUIPanel& PeopleInRoom::Panel(size_t index) {
    return FindOn<ActivePlayerUIPanel>(*this, index);
}

// The pointers belong to the home scene loaded at the time of the call, so fetch them again after
// loading it anew.
PeopleInRoom::Pointer PeopleInRoom::PointerOf(size_t index) {
    Pointer pointer;
    Run(index, [&pointer] {
        pointer.notification = RaycasterOn("NotificationPanel");
        pointer.internetNotice = RaycasterOn("InternetNotice");
        pointer.panel = RaycasterOn("OtherPanel");
        pointer.physics = platform::FindFirst<platform::pointerkit::KitPhysicsRaycaster>();
    });
    return pointer;
}

int PeopleInRoom::ActorOf(size_t index) {
    int actor = 0;
    Run(index, [&actor] { actor = platform::relay::RelayClient::Current().LocalActorNumber(); });
    return actor;
}

int32_t PeopleInRoom::LeaderOf(size_t index) {
    int32_t leader = 0;
    Run(index, [&leader] { leader = *FollowModeController::LeaderId; });
    return leader;
}

AvatarUiController* PeopleInRoom::LabelOf(size_t viewer, size_t owner) {
    // Resolved first on the owner's own device: fixture indexes mean nothing to the relay, and the
    // actor number is what the viewer's labels are keyed by.
    int actor = ActorOf(owner);
    AvatarUiController* found = nullptr;
    Run(viewer, [&] {
        for (AvatarUiController* label : *AvatarUiController::AllAvatarUiControllers) {
            if (label->m_PlayerId == actor) {
                found = label;
            }
        }
    });
    return found;
}

platform::relay::Value PeopleInRoom::PlayerProperty(size_t viewer, size_t owner, const std::string& key) {
    int actor = ActorOf(owner);
    platform::relay::Value value;
    Run(viewer, [&] {
        const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
        // Outside a room, or when the viewer does not know the actor, the value stays null, just
        // as for a missing key.
        const platform::relay::Player* player = room ? room->GetPlayer(actor) : nullptr;
        if (player && player->customProperties.contains(key)) {
            value = player->customProperties.at(key);
        }
    });
    return value;
}

}  // namespace tessel::testing
