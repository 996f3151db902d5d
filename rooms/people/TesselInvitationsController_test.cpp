/*
 * Drives the invitation list and the answer to an invitation with two or three simulated people in
 * one process. The helpers register a row template and an experience scene, build the home scene's
 * controller and quick menu, and read back what one person sees. Each test sets presence on the
 * shared PlatformService, refreshes a list, clicks a row and steps frames until the effect shows
 * on the other side. Instances and current clients belong to a person, so code that touches them
 * runs inside people.Run with that person's index. Index 0 is tessel.user1, index 1 is
 * tessel.user2 and index 2 is tessel.user3.
 */
#include "rooms/people/TesselInvitationsController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "app/ApplicationLoader.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/media/ImageCodec.h"
#include "platform/relay/RelayClient.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"
#include "rooms/people/InvitationListEntry.h"
#include "rooms/people/OtherSceneInvitationsController.h"
#include "rooms/people/SecondaryQuickMenuBehaviour.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
namespace {

using platform::headsetplatform::PlatformService;
using platform::headsetplatform::PlatformUser;
using platform::headsetplatform::PresenceStatus;
using testing::RoomsFixture;
using testing::RoomsFixtureOptions;

// BuildRow is registered under this name and the controller's m_InvitableUserPrefab is set to it,
// so both must use the same constant.
constexpr const char* kRowTemplate = "Tests/InvitableUserRow";
constexpr const char* kExperienceScene = "InvitationsTestExperience";

// The row a scene editor would build: name, presence, a rounded picture and the invite button.
platform::Entity* BuildRow() {
    // Static, so the rows share one fallback picture, while each row gets a material of its own
    // below.
    static const auto defaultPicture = std::make_shared<platform::Texture>(2, 2);
    platform::Entity* row = platform::Entity::Create("InvitableUserRow");
    auto* entry = row->AddComponent<InvitationListEntry>();
    entry->playerName = platform::Ref<platform::ui::Text>(
        platform::Entity::Create("Name", row)->AddComponent<platform::ui::Text>());
    entry->playerActivityStatus = platform::Ref<platform::ui::Text>(
        platform::Entity::Create("Presence", row)->AddComponent<platform::ui::Text>());
    auto* picture = platform::Entity::Create("Picture", row)->AddComponent<platform::ui::RectangleShape>();
    picture->SetMaterial(std::make_shared<platform::Material>("UI/RoundedPicture"));
    entry->playerProfileImage = platform::Ref<platform::ui::RectangleShape>(picture);
    platform::Entity* button = platform::Entity::Create("Invite", row);
    entry->invitePlayerButton =
        platform::Ref<platform::ui::Button>(button->AddComponent<platform::ui::Button>());
    // The label is only made a child of the button; unlike the name, presence and picture it is
    // not assigned to the entry here.
    platform::Entity::Create("Label", button)->AddComponent<platform::ui::Text>();
    entry->defaultAvatarImage = defaultPicture;
    return row;
}

// Every fixture set-up passes through here, but the registries outlive a single test, so the once
// flag keeps the names from being registered again.
void RegisterScenes() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kRowTemplate, &BuildRow);
        // The experience holds only OtherSceneInvitationsController, so an invitation that arrives
        // there is handled without the home scene's list controller.
        platform::SceneRegistry::Register(kExperienceScene, 7, [] {
            platform::Entity::Create("Invitations")->AddComponent<OtherSceneInvitationsController>();
        });
    });
}

// The invitations controller under the room controller (or alone, without one), its list and the
// quick menu's info line.
RoomsFixtureOptions WithInvitations(bool roomController = true, bool loadHome = true) {
    // Must happen before a fixture uses the options, because the home scene's extras refer to the
    // row template by name.
    RegisterScenes();
    RoomsFixtureOptions options;
    options.roomController = roomController;
    options.loadHome = loadHome;
    options.homeExtras = [] {
        platform::Entity* parent = platform::FindEntity("MultiplayerController");
        auto* invitations =
            platform::Entity::Create("Invitations", parent)->AddComponent<TesselInvitationsController>();
        invitations->m_InvitableUserPrefab = kRowTemplate;
        invitations->m_InvitableUsersContentTransform =
            platform::Ref<platform::Entity>(platform::Entity::Create("InvitableUsers", parent));
        auto* menu = platform::Entity::Create("QuickMenu")->AddComponent<SecondaryQuickMenuBehaviour>();
        menu->multiplayerPanelInfo = platform::Ref<platform::ui::Text>(
            platform::Entity::Create("MultiplayerPanelInfo")->AddComponent<platform::ui::Text>());
    };
    return options;
}

// The person's home scene must be loaded, since the instance is dereferenced without a check. The
// reference stays usable only as long as that scene's controller lives.
TesselInvitationsController& Invitations(RoomsFixture& people, size_t index) {
    TesselInvitationsController* controller = nullptr;
    people.Run(index, [&controller] { controller = TesselInvitationsController::Instance(); });
    return *controller;
}

// Names come out in the map's order, sorted by user name, so tests can compare with ElementsAre.
// An entry whose row component no longer exists appears as "(gone)", which makes a stale entry
// fail the comparison instead of crashing.
std::vector<std::string> Rows(RoomsFixture& people, size_t index) {
    std::vector<std::string> names;
    for (const auto& [userName, listed] : Invitations(people, index).activeUserDict) {
        names.push_back(listed.second ? listed.second->entity()->Name() : "(gone)");
    }
    return names;
}

// Throws std::out_of_range when the user is not listed. The reference is good until that row is
// removed, which a later refresh may do.
InvitationListEntry& RowOf(RoomsFixture& people, size_t index, const std::string& userName) {
    return *Invitations(people, index).activeUserDict.at(userName).second;
}

bool InfoShown(RoomsFixture& people, size_t index) {
    bool shown = false;
    people.Run(index, [&shown] {
        shown = SecondaryQuickMenuBehaviour::Instance()->multiplayerPanelInfo->entity()->ActiveSelf();
    });
    return shown;
}

// The platform answers through a message callback, so frames are stepped before the caller looks
// at the rows. Invitations() enters Run again for the same person, inside the Run already open
// here.
void Refresh(RoomsFixture& people, size_t index) {
    people.Run(index, [&] { Invitations(people, index).GetInvitableUsers(); });
    people.StepFrames(2);
}

// Goes straight to the shared service by user id, so no Run is needed. Lists that are already
// built change only when they are refreshed.
void SetPresence(RoomsFixture& people, size_t index, PresenceStatus status) {
    PlatformService::Shared().SetPresence(people[index].userId, status,
                                          status == PresenceStatus::Online ? "In Tessel" : "Away");
}

// The substitute text turns a missing label into a readable mismatch rather than a null
// dereference.
std::string InviteButtonText(InvitationListEntry& row) {
    return row._invitePlayerText ? row._invitePlayerText->GetText() : "(no text)";
}

// Keeps each event as its name plus the details after a space, so "InvitedUser" with details
// "tessel.user2" is stored as "InvitedUser tessel.user2". The third argument is dropped.
struct RecordingAnalytics : AnalyticsView {
    std::vector<std::string> events;
    void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                    const std::optional<std::string>&) override {
        events.push_back(eventName + (details ? " " + *details : ""));
    }
};

// Runs without a room controller, so the test decides who shares a relay room by calling
// JoinRelayRoom and LeaveRoom itself.
TEST(TesselInvitationsController, TheListOffersOnlineFriendsOutsideTheRoomAndShowsTheInfoLineWhenEmpty) {
    platform::testing::LogCapture log;
    RoomsFixture people(3, WithInvitations(false));
    people.MakeEveryoneFriends();
    SetPresence(people, 1, PresenceStatus::Online);
    SetPresence(people, 2, PresenceStatus::Offline);

    Refresh(people, 0);
    EXPECT_THAT(Rows(people, 0), ::testing::ElementsAre("tessel.user2ListEntry"));
    EXPECT_EQ(RowOf(people, 0, "tessel.user2").playerName->GetText(), "tessel.user2");
    EXPECT_EQ(RowOf(people, 0, "tessel.user2").playerActivityStatus->GetText(), "In Tessel");
    EXPECT_FALSE(InfoShown(people, 0));

    SetPresence(people, 2, PresenceStatus::Online);
    Refresh(people, 0);
    EXPECT_EQ(Rows(people, 0).size(), 2u);
    SetPresence(people, 1, PresenceStatus::Offline);
    SetPresence(people, 2, PresenceStatus::Offline);
    Refresh(people, 0);
    EXPECT_TRUE(Rows(people, 0).empty());
    EXPECT_TRUE(InfoShown(people, 0));

    // A friend in the relay room is not offered; once they leave, the next refresh offers them again.
    SetPresence(people, 1, PresenceStatus::Online);
    // The second user is online again and the third still offline, so an empty list after this can
    // only come from the shared room.
    ASSERT_TRUE(people.JoinRelayRoom(0, "den"));
    ASSERT_TRUE(people.JoinRelayRoom(1, "den"));
    Refresh(people, 0);
    EXPECT_TRUE(Rows(people, 0).empty());
    people.Run(1, [] { platform::relay::RelayClient::Current().LeaveRoom(); });
    // Leaving reaches the first person over the relay some frames later; a refresh before their
    // count drops to 1 would still find the friend in the room.
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayPlayerCount(0) == 1; }));
    Refresh(people, 0);
    EXPECT_THAT(Rows(people, 0), ::testing::ElementsAre("tessel.user2ListEntry"));

    // An error changes nothing.
    PlatformService::Shared().FailNext("GetInvitableUsers", "The platform is busy");
    // The row from the previous refresh has to survive the failed request, hence a size of 1 and
    // not 0.
    Refresh(people, 0);
    EXPECT_EQ(Rows(people, 0).size(), 1u);
    EXPECT_TRUE(log.Contains("[Multiplayer] Error on getting invitable users The platform is busy"));
}

TEST(TesselInvitationsController, AnInvitationIsSentAtOnceAnsweredOnTheOtherSideAndTheDockResetsTheRows) {
    platform::testing::LogCapture log;
    RoomsFixture people(3, WithInvitations());
    people.MakeEveryoneFriends();
    for (size_t i = 0; i < 3; ++i) {
        SetPresence(people, i, PresenceStatus::Online);
    }
    ASSERT_TRUE(people.StepUntilEveryoneIsInARelayRoom());
    auto analytics = std::make_shared<RecordingAnalytics>();
    // Installed after everyone has settled into a room, so events from joining are not recorded.
    people.Run(0, [&] { Seam<AnalyticsView>::Set(analytics); });
    Refresh(people, 0);
    Refresh(people, 2);

    InvitationListEntry& rowOfB = RowOf(people, 0, "tessel.user2");
    // Clicks through the button's own event, which also proves that the row connected its handler;
    // later steps call OnClickInviteUser directly.
    people.Run(0, [&] { rowOfB.invitePlayerButton->onClick.Invoke(); });
    // No frame has been stepped since the click, so the label and the disabled button come from
    // the click itself and not from the platform's reply.
    EXPECT_EQ(InviteButtonText(rowOfB), "Sent Invite!");
    EXPECT_FALSE(rowOfB.invitePlayerButton->Interactable()) << "before any answer";

    auto& panelOfB = *people[1].fakes.notifications;
    ASSERT_TRUE(people.StepUntil([&] { return panelOfB.IsVisible(); }));
    EXPECT_EQ(panelOfB.Shown()->HeaderText, "New Invite!");
    EXPECT_EQ(panelOfB.Shown()->MessageText, "You've been invited to join a group session by tessel.user1");
    EXPECT_EQ(panelOfB.Shown()->AcceptButtonText, "Join");
    EXPECT_EQ(panelOfB.Shown()->CancelButtonText, "Deny");
    EXPECT_THAT(analytics->events, ::testing::Contains("InvitedUser tessel.user2"));
    EXPECT_TRUE(log.Contains("[Multiplayer] Successfully invited user tessel.user2"));
    EXPECT_TRUE(log.Contains("[Multiplayer] Invite received for room with id " +
                             std::to_string(people.PlatformRoomId(0)) + " from user " +
                             std::to_string(people[0].userId)));
    // Checked while the question is still open, so marking the notification read cannot depend on
    // "Join" or "Deny".
    people.StepFrames(2);
    EXPECT_FALSE(PlatformService::Shared().FindNotification(people[1].userId, 9000000000000001u))
        << "marked read";

    // Uses the same row reference as before: opening the dock resets existing rows in place and
    // does not rebuild them.
    people.Run(0, [&] { people[0].fakes.quickMenu->Open(); });
    EXPECT_EQ(InviteButtonText(rowOfB), "Invite to Tessel");
    EXPECT_TRUE(rowOfB.invitePlayerButton->Interactable());

    // C invites B too: the second question replaces the first, and "Join" joins C's room.
    people.Run(2, [&] { RowOf(people, 2, "tessel.user2").OnClickInviteUser(); });
    // The panel is already visible with the first question, so waiting for visibility would
    // succeed at once; the text naming tessel.user3 shows that the second one has arrived.
    ASSERT_TRUE(people.StepUntil([&] {
        return panelOfB.Shown()->MessageText == "You've been invited to join a group session by tessel.user3";
    }));
    people.Run(1, [&] { panelOfB.Accept(); });
    // Moving takes both a platform room and a relay room, so the relay names are awaited first and
    // the platform ids compared afterwards.
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(1) == people.RelayRoomName(2); }, 3.0));
    EXPECT_EQ(people.PlatformRoomId(1), people.PlatformRoomId(2));

    // "Deny" sends nothing back and B stays.
    people.Run(0, [&] { RowOf(people, 0, "tessel.user2").OnClickInviteUser(); });
    ASSERT_TRUE(people.StepUntil([&] { return panelOfB.IsVisible(); }));
    people.Run(1, [&] { panelOfB.Cancel(); });
    // There is no event to wait for when nothing should happen, so a full second passes to let an
    // unwanted move show itself. B must still be with C, not with A who sent this invitation.
    people.Advance(1.0);
    EXPECT_EQ(people.PlatformRoomId(1), people.PlatformRoomId(2));
    EXPECT_EQ(people.RelayRoomName(1), people.RelayRoomName(2));
}

// Covers two ways to fail: the platform refuses after the request was made, and the current room
// id is not one that can be sent at all.
TEST(TesselInvitationsController, AnInvitationThatCannotGoOutLeavesTheRowReadyToTryAgain) {
    platform::testing::LogCapture log;
    RoomsFixture people(2, WithInvitations());
    people.MakeEveryoneFriends();
    SetPresence(people, 1, PresenceStatus::Online);
    ASSERT_TRUE(people.StepUntilEveryoneIsInARelayRoom());
    Refresh(people, 0);
    InvitationListEntry& row = RowOf(people, 0, "tessel.user2");

    PlatformService::Shared().FailNext("InviteUser", "Invitations are switched off");
    people.Run(0, [&] { row.OnClickInviteUser(); });
    // The failure is already arranged, but it arrives by callback; until frames are stepped the
    // row shows the optimistic text, and the error then turns it back.
    EXPECT_EQ(InviteButtonText(row), "Sent Invite!");
    people.StepFrames(2);
    EXPECT_EQ(InviteButtonText(row), "Invite to Tessel");
    EXPECT_TRUE(log.Contains("[Multiplayer] Error sending invite Invitations are switched off"));

    // Local-files mode's room is no platform room: nothing is sent.
    people.Run(0, [&] {
        MultiplayerPhotonOculusController::CurrentOculusRoomId = std::string("DEVROOM");
        row.OnClickInviteUser();
    });
    // No frames are stepped here, unlike after the refused request: the room id is rejected within
    // the click, so the row is clickable again when the call returns.
    EXPECT_EQ(InviteButtonText(row), "Invite to Tessel");
    EXPECT_TRUE(log.ContainsPrefix("[Multiplayer] Cannot invite tessel.user2"));
    people.StepFrames(2);
    EXPECT_FALSE(people[1].fakes.notifications->IsVisible());

    people.Run(0, [&] {
        log.Clear();
        // A value the row has no text for is logged and leaves the label as it was. The log is
        // cleared first so that the match can only come from this call.
        row.SetActivityStatus(static_cast<ActivityStatus>(7));
        EXPECT_TRUE(log.ContainsPrefix("activityStatus"));
        EXPECT_EQ(InviteButtonText(row), "Invite to Tessel");
    });
}

// Homes are loaded one by one instead of by the fixture, because B's launch needs the id of a room
// that C is already in.
TEST(TesselInvitationsController, AnInvitationAcceptedInsideAnExperienceEndsItAndJoinsTheInvitersRoom) {
    RoomsFixture people(3, WithInvitations(true, false));
    people.MakeEveryoneFriends();
    SetPresence(people, 1, PresenceStatus::Online);
    people.LoadHomeScene(0);
    people.LoadHomeScene(2);
    ASSERT_TRUE(people.StepUntil(
        [&] { return !people.RelayRoomName(0).empty() && !people.RelayRoomName(2).empty(); }, 3.0));
    // B was launched from an earlier invitation into C's room.
    people.Run(1, [&] { ApplicationLoader::InviteRoomIdAtLaunch = people.PlatformRoomId(2); });
    // The launch room id has to be set before this load, so that B goes to C's room on arrival. B
    // is then outside A's room and can appear in A's list.
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(1) == people.RelayRoomName(2); }, 3.0));

    people.Run(1, [] {
        // Set before leaving home, as it names the scene to come back to; the end of the test
        // expects that scene to be active.
        TesselThirdPartyExperienceController::HomeEnvironmentSceneName =
            std::string(RoomsFixture::kHomeScene);
        platform::SceneManager::Current().LoadScene(kExperienceScene);
    });
    people.StepFrames(2);
    Refresh(people, 0);
    people.Run(0, [&] { RowOf(people, 0, "tessel.user2").OnClickInviteUser(); });
    auto& panelOfB = *people[1].fakes.notifications;
    ASSERT_TRUE(people.StepUntil([&] { return panelOfB.IsVisible(); }));
    people.Run(1, [] {
        EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), kExperienceScene)
            << "asked inside it";
    });
    people.Run(1, [&] { panelOfB.Accept(); });
    // The longer limit covers ending the experience, loading home and joining A's room in turn.
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(1) == people.RelayRoomName(0); }, 5.0));
    EXPECT_EQ(people.PlatformRoomId(1), people.PlatformRoomId(0));
    people.Run(1, [] {
        EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), RoomsFixture::kHomeScene);
    });
}

}  // namespace
}  // namespace tessel
