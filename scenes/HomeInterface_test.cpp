/*
 * Drives the real home scene with simulated headset input and checks the menu, the anchor and the
 * people panel the way a user reaches them. The first test runs on one device; the fixture puts
 * two devices in a shared room under one simulation, so each advance of time moves both. Code that
 * needs a device's own current services goes through that device's `Run`, while time is stepped
 * outside it. Aiming returns what the laser hits and leaves it there, and a later trigger press
 * acts on that spot, so the order of aiming and pressing carries the tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "app/AppConfig.h"
#include "app/ApplicationLoader.h"
#include "app/seams/AppSeams.h"
#include "home/ui/HeadMountedUIBehaviour.h"
#include "home/ui/QuickMenuBehaviour.h"
#include "home/ui/TesselUiController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/json/Json.h"
#include "platform/math/Rotation.h"
#include "platform/pointerkit/KitInputModule.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayService.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/people/ActivePlayerUIPanel.h"
#include "rooms/people/AvatarUiController.h"
#include "rooms/people/FollowModeController.h"
#include "rooms/people/InvitationListEntry.h"
#include "rooms/people/SecondaryQuickMenuBehaviour.h"
#include "scenes/AppScenes.h"
#include "scenes/HomeScene.h"
#include "scenes/testing/HomeRoomTogether.h"

namespace tessel {
namespace {

// The home scene wires the travelling interface: the quick menu, the hide-all controller and the
// anchor are the views the rest of the app reaches, and the anchor hears the real menu open.
TEST(HomeInterface, TheHomeSceneInstallsTheMenuTheAnchorAndTheHideAllControllerAsTheirViews) {
    platform::testing::TempDir shared("home-interface");
    platform::Device::Options options;
    options.sharedStorageDir = shared.Path();
    platform::Device device(options);
    // The `Current()` and `Instance()` calls below need this device as the current one. Declared
    // after the device, the scope also ends before the device is destroyed.
    platform::DeviceScope scope{&device};
    RegisterAppScenes();
    platform::SceneManager::Current().LoadScene(scenes::kHomeSceneName);
    device.Advance(1.0);

    UI::QuickMenuBehaviour* menu = UI::QuickMenuBehaviour::Instance();
    HeadMountedUIBehaviour* anchor = HeadMountedUIBehaviour::Instance();
    ASSERT_TRUE(menu && anchor && TesselUiController::Instance());
    // Addresses are compared, so another object installed behind the same view would fail. The
    // casts pick the view base inside each component, which is the type the seam returns.
    EXPECT_EQ(&Seam<QuickMenuView>::Get(), static_cast<QuickMenuView*>(menu));
    EXPECT_EQ(&Seam<HeadMountedUiView>::Get(), static_cast<HeadMountedUiView*>(anchor));
    EXPECT_EQ(&Seam<TesselUiView>::Get(), static_cast<TesselUiView*>(TesselUiController::Instance()));

    // The pose is off the origin and turned, so an anchor still lying unturned at the origin would
    // fail both checks below.
    platform::HeadsetRuntime::Current().SetHeadPose(
        {{0.3f, 1.6f, 0.2f}, platform::math::EulerToQuaternion({0.0f, 25.0f, 0.0f})});
    device.StepFrames(1);
    // No frame runs between this call and the checks: the anchor has to snap during the opening
    // itself, not glide there over later frames.
    menu->ForceOpen();
    platform::Entity* head = anchor->_cameraTransform.Get();
    ASSERT_TRUE(head);
    EXPECT_LT(glm::distance(anchor->entity()->Position(), head->Position()), 0.001f)
        << "the anchor snapped when the menu opened";
    EXPECT_NEAR(platform::math::QuaternionToEuler(anchor->entity()->Rotation()).y, 25.0f, 0.01f);
}

// Two people in the real home scene, in the first one's shared room (the second was launched from
// its invitation), and a third friend of the first who is online elsewhere. Each device points with
// the kit's laser from the right hand.
class PeoplePanelTest : public ::testing::Test {
protected:
    static constexpr uint64_t kFirstId = 1000000000000001ull;

    void SetUp() override {
        // The internet answers, so that no offline notice takes the pointer.
        probe.Route("GET", "/online.txt", [](const platform::testing::RecordedRequest&) {
            return platform::testing::CannedAnswer{.body = "Tessel online"};
        });
        // This has to precede the opening of the scenes, because the home scene copies both values
        // into its reachability verifier while it is being built.
        AppConfig::SetProcessOverrides({{"reachability.probeUrl", probe.Url("/online.txt")},
                                        {"reachability.expectedText", "Tessel online"}});
        platform::relay::RelayService::Shared().SetLatencyFrames(0);
        auto& service = platform::headsetplatform::PlatformService::Shared();
        // Ids and names run in step: i = 0 gives kFirstId and "tessel.user1", i = 2 gives kFirstId
        // + 2 and "tessel.user3". The tests look people up by these names.
        for (int i = 0; i < 3; ++i) {
            platform::headsetplatform::PlatformUser user;
            user.id = kFirstId + static_cast<uint64_t>(i);
            user.userName = "tessel.user" + std::to_string(i + 1);
            user.inviteToken = "invite-" + user.userName;
            user.presenceStatus = platform::headsetplatform::PresenceStatus::Online;
            user.presence = "In Tessel";
            service.AddUser(user);
        }
        // The second user is a friend too, so the later check that the invitation list leaves them
        // out tests their presence in the room, not a missing friendship.
        service.MakeFriends(kFirstId, kFirstId + 1);
        service.MakeFriends(kFirstId, kFirstId + 2);
        // A fatal failure here ends the set-up, and the test body is then skipped, so the device
        // pointers are not used unfilled.
        ASSERT_TRUE(tessel::testing::OpenHomeRoomTogether(sim, storage.Path(), kFirstId,
                                                          {"tessel.user1", "tessel.user2"}, devices));
        for (platform::Device* device : devices) {
            // The laser comes on with the first trigger press; aimed at the sky, it presses nothing.
            device->Run([] {
                platform::HeadsetRuntime::Current().Aim(platform::ControllerKind::RightTouch, {0, 8, 4});
            });
            Press(*device, platform::ControllerButton::IndexTrigger);
            PutGreetingsAway(*device);
        }
    }

    // What's new and the help canvas greet every first start: their close buttons put them away.
    void PutGreetingsAway(platform::Device& device) {
        // A path that finds nothing is passed over. The wait after each press gives the closed
        // panel time to go before the next button is aimed at.
        for (const char* close : {"WhatsNewPanel/CloseButton", "HelpCanvas/CloseButton"}) {
            if (platform::Entity* button = Find(device, close)) {
                HitAfterAiming(device, button);
                Press(device, platform::ControllerButton::IndexTrigger);
                sim.Advance(0.6);
            }
        }
    }

    // Both accessors dereference pointers that are null until the shared room has been opened in
    // `SetUp`.
    platform::Device& A() { return *devices[0]; }
    platform::Device& B() { return *devices[1]; }

    // The object the laser of `device` points at after aiming at the centre of `target`.
    platform::Entity* HitAfterAiming(platform::Device& device, platform::Entity* target) {
        // The target's position is read once, so a target that moves afterwards is not tracked.
        // Two frames pass before the result is read. The answer is null without an input module or
        // event data, or when the laser meets nothing.
        device.Run([&] {
            platform::HeadsetRuntime::Current().Aim(platform::ControllerKind::RightTouch, target->Position());
        });
        sim.StepFrames(2);
        platform::Entity* hit = nullptr;
        device.Run([&] {
            auto* module = platform::pointerkit::KitInputModule::Instance();
            auto* data = module ? module->CurrentPointerEventData() : nullptr;
            hit = data ? data->pointerCurrentRaycast.entity.Get() : nullptr;
        });
        return hit;
    }

    // The laser often meets a child, such as the text on a button, so the walk climbs from the hit
    // through its parents. A hit on the target itself succeeds at the first step; a null hit gives
    // false.
    static bool IsUnder(const platform::Entity* hit, const platform::Entity* target) {
        for (const platform::Entity* at = hit; at; at = at->Parent()) {
            if (at == target) {
                return true;
            }
        }
        return false;
    }

    // Press and release each get their own frame. Without the step between them, no frame would
    // run with the button held down.
    void Press(platform::Device& device, platform::ControllerButton button,
               platform::ControllerKind hand = platform::ControllerKind::RightTouch) {
        device.Run([&] { platform::HeadsetRuntime::Current().Press(hand, button); });
        sim.StepFrames(1);
        device.Run([&] { platform::HeadsetRuntime::Current().Release(hand, button); });
        sim.StepFrames(1);
    }
    // With the quick menu closed, this opens it; with the people list open, it shrinks the panel
    // and leaves the menu open.
    void PressBack(platform::Device& device) {
        Press(device, platform::ControllerButton::Start, platform::ControllerKind::LeftTouch);
    }

    platform::Entity* Find(platform::Device& device, const std::string& path) {
        platform::Entity* found = nullptr;
        device.Run([&] { found = platform::FindEntity(path); });
        return found;
    }

    // This is a running total, so callers take a reading first and compare differences.
    int InvitableUsersRequests(platform::Device& device) {
        int count = 0;
        device.Run([&] {
            count = platform::headsetplatform::PlatformClient::Current().RequestCount("GetInvitableUsers");
        });
        return count;
    }

    void TearDown() override {
        // Cleared so that later tests in the same process do not inherit the address of a stopped
        // server.
        AppConfig::SetProcessOverrides({});
        probe.Stop();
    }

    platform::testing::LoopbackServer probe;
    platform::testing::TempDir storage{"people-panel"};
    // Members are destroyed in reverse order, so the simulation goes before the storage folder and
    // the probe server. The fixture never deletes the `devices` pointers itself.
    platform::Simulation sim;
    std::array<platform::Device*, 2> devices{};
};

TEST_F(PeoplePanelTest, EveryControlOfThePanelAndTheLabelIsReachedByTheLaser) {
    SecondaryQuickMenuBehaviour* panel = nullptr;
    A().Run([&] {
        panel = SecondaryQuickMenuBehaviour::Instance();
        ASSERT_NE(panel, nullptr);
        // The flag is set by hand only to see it through the view, then put back so that the open
        // button later starts from a closed list.
        panel->IsBrowsingPlayerList = true;
        EXPECT_TRUE(Seam<SecondaryQuickMenuView>::Get().IsBrowsingPlayerList()) << "the panel is the view";
        panel->IsBrowsingPlayerList = false;
    });
    PressBack(A());
    A().Run([] { ASSERT_TRUE(UI::QuickMenuBehaviour::Instance()->IsOpen()); });
    sim.Advance(0.6);  // the menu has slid open

    struct Control {
        const char* name;
        std::function<platform::Entity*()> find;
        std::function<void()> before;
    };
    // The player button has to stay last: the laser rests on it when the loop ends, and the next
    // trigger press opens its options.
    const Control small[] = {
        {"open button", [&] { return Find(A(), "PlayersPanel/MultiplayerButton"); }, nullptr},
        {"invite button", [&] { return Find(A(), "PlayersPanel/InviteButton"); }, nullptr},
        {"disconnect button", [&] { return Find(A(), "PlayersPanel/DisconnectButton"); }, nullptr},
        {"player button", [&] { return Find(A(), "PlayerList/tessel.user2"); }, nullptr},
    };
    for (const Control& control : small) {
        SCOPED_TRACE(control.name);
        platform::Entity* target = control.find();
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(IsUnder(HitAfterAiming(A(), target), target));
    }
    // The player's options open over the button.
    Press(A(), platform::ControllerButton::IndexTrigger);
    sim.Advance(0.3);
    // The options are only aimed at, not pressed, so A neither follows nor leads anyone when B's
    // part begins.
    for (const char* option : {"tessel.user2/Options/Follow", "tessel.user2/Options/Lead"}) {
        SCOPED_TRACE(option);
        platform::Entity* target = Find(A(), option);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(IsUnder(HitAfterAiming(A(), target), target));
    }

    // The open button: the list opens and asks for the invitable friends at once, then every 3 s.
    platform::Entity* open = Find(A(), "PlayersPanel/MultiplayerButton");
    ASSERT_TRUE(IsUnder(HitAfterAiming(A(), open), open));
    int before = InvitableUsersRequests(A());
    Press(A(), platform::ControllerButton::IndexTrigger);
    A().Run([&] { EXPECT_TRUE(panel->IsBrowsingPlayerList); });
    EXPECT_EQ(InvitableUsersRequests(A()), before + 1);
    // The loop the menu started on opening refreshes the open list every 3 s.
    sim.Advance(3.05);
    // The counts are exact: 3.05 s brings one refresh and the next 3.0 s one more, so the total
    // goes from before + 1 to + 2 and + 3. A second loop running alongside would overshoot.
    EXPECT_EQ(InvitableUsersRequests(A()), before + 2);
    sim.Advance(3.0);
    EXPECT_EQ(InvitableUsersRequests(A()), before + 3);
    EXPECT_EQ(Find(A(), "tessel.user2ListEntry"), nullptr) << "the friend in the room is not offered";
    platform::Entity* row = Find(A(), "tessel.user3ListEntry/InviteButton");
    // Despite its name, `row` is the invite button inside the entry, which is why the button
    // component is read straight from it below.
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(IsUnder(HitAfterAiming(A(), row), row));
    Press(A(), platform::ControllerButton::IndexTrigger);
    A().Run([&] {
        auto* button = row->GetComponent<platform::ui::Button>();
        EXPECT_FALSE(button->Interactable());
        EXPECT_EQ(row->GetComponentInChildren<platform::ui::Text>()->GetText(),
                  InvitationListEntry::InvitedPlayerConfirm);
    });

    // Back makes the panel small; the menu stays open.
    PressBack(A());
    sim.Advance(0.5);
    // The height must match almost to the last bit, so the wait above has to outlast the panel's
    // shrinking.
    A().Run([&] {
        EXPECT_FALSE(panel->IsBrowsingPlayerList);
        EXPECT_TRUE(UI::QuickMenuBehaviour::Instance()->IsOpen());
        EXPECT_FLOAT_EQ(panel->secondaryPanel->SizeDelta().y, SecondaryQuickMenuBehaviour::kSmallHeight);
    });

    // On B's device: the label over A's avatar, shown while the laser is on the avatar, and its button.
    platform::Entity* collider = Find(B(), "FollowCollider");
    ASSERT_NE(collider, nullptr);
    // This aim is also what brings the label up, so the follow button can only be looked up after
    // it.
    EXPECT_TRUE(IsUnder(HitAfterAiming(B(), collider), collider));
    platform::Entity* follow = Find(B(), "FollowButton");
    ASSERT_NE(follow, nullptr) << "the label shows while the pointer is on the avatar";
    EXPECT_TRUE(IsUnder(HitAfterAiming(B(), follow), follow));
    Press(B(), platform::ControllerButton::IndexTrigger);
    int actorA = 0;
    // The number comes from A's own relay client, so the last check ties the leader B stored to
    // A's actual place in the room.
    A().Run([&] { actorA = platform::relay::RelayClient::Current().LocalActorNumber(); });
    B().Run([&] { EXPECT_EQ(*FollowModeController::LeaderId, actorA); });
}

}  // namespace
}  // namespace tessel
