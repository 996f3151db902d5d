/*
 * Drives the offline notice against a local server whose probe answer the tests switch between
 * success and 503, in simulated time. The fixture puts recording views into the seams the notice
 * calls, builds a small scene with a menu, a follow mode panel and a physics raycaster, and starts
 * each test once the verifier has confirmed the connection. Tests then usually go through
 * GoOffline, SecondsUntilShown and ComeBackOnline in that order, since the measured delay counts
 * from the loss GoOffline records. The follower and button tests call the notice directly instead.
 */
#include "home/NoInternetDetectedNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/AppConfig.h"
#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "content/TesselApiController.h"
#include "content/testing/CatalogueServerTest.h"
#include "home/HomeNoticesSection.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/events/EventHandlers.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Camera.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ReachabilityVerifier.h"
#include "platform/testing/QueuePump.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using platform::pointerkit::KitGraphicRaycaster;
using platform::pointerkit::KitPhysicsRaycaster;
using platform::testing::CannedAnswer;
using platform::testing::StepUntil;

// Records, in one list, what the recovery asks of the views it reaches.
struct Recovery {
    std::vector<std::string> calls;
};
// This and RecordingRoom append to the same Recovery, so a comparison of its list also checks the
// order between the two views. The pointer is borrowed from the fixture, which has to outlive any
// call.
struct RecordingPhotos : FamilyPhotosView {
    Recovery* log;
    explicit RecordingPhotos(Recovery* l) : log(l) {}
    void ReloadContent() override { log->calls.push_back("ReloadContent"); }
};
struct RecordingRoom : MultiplayerControllerView {
    Recovery* log;
    explicit RecordingRoom(Recovery* l) : log(l) {}
    void CreateNewRoom() override { log->calls.push_back("CreateNewRoom"); }
};
// A count, not a flag, so that hiding the interface a second time during one loss shows up.
struct RecordingUi : TesselUiView {
    int hidden = 0;
    void HideAllUi() override { ++hidden; }
};
// ToggleControls asks IsFollower, which is not overridden here; the tests steer it through
// `leader`, where 7 makes the user a follower and -1 does not.
struct FollowingView : FollowModeView {
    int32_t leader = -1;
    std::optional<int32_t> standard;
    int32_t LeaderId() const override { return leader; }
    std::optional<int32_t> m_StandardLayerMask() const override { return standard; }
};

// Counts the pointer clicks that reach its object.
class ClickProbe : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(platform::events::PointerEventData&) override { ++clicks; }
};

struct OfflineNoticeTest : testing::CatalogueServerTest {
    OfflineNoticeTest() : CatalogueServerTest("offline-notice") {}

    // Atomic because the probe's handler reads it while the test body changes it.
    std::atomic<bool> online{true};
    Recovery recovery;
    std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
    std::shared_ptr<FollowingView> follow = std::make_shared<FollowingView>();
    platform::services::ReachabilityVerifier* verifier = nullptr;
    NoInternetDetectedNotification* notice = nullptr;
    platform::Entity* panel = nullptr;
    platform::Entity* camera = nullptr;
    KitGraphicRaycaster* noticeRaycaster = nullptr;
    KitGraphicRaycaster* followRaycaster = nullptr;
    KitGraphicRaycaster* menuRaycaster = nullptr;
    KitPhysicsRaycaster* worldRaycaster = nullptr;
    // Unscaled time at which the verifier first reported a loss; negative while none is recorded.
    double lostAt = -1;

    void SetUp() override {
        server.Route("GET", "/probe", [this](const platform::testing::RecordedRequest&) {
            // The online body has to agree with m_ExpectedText below, or the verifier would not
            // reach NetVerified and SetUp would fail.
            return online ? CannedAnswer{.body = "Tessel online"} : CannedAnswer{.status = 503};
        });
        server.Route("POST", "/start_session", CannedAnswer{.body = "{}", .contentType = "application/json"});
        StartCatalogueDevice(false, false, "/backup");
        auto& platformService = platform::headsetplatform::PlatformService::Shared();
        platformService.Reset();
        platform::headsetplatform::PlatformUser user;
        user.id = 42;
        user.userName = "offline.tester";
        platformService.AddUser(user);
        platform::headsetplatform::PlatformClient::Current().Initialize("app");
        platform::headsetplatform::PlatformClient::Current().SignIn(42);
        platform::Entity::Create("Backend")->AddComponent<TesselApiController>()->m_HeadsetType = [] {
            return 8;
        };

        Seam<FamilyPhotosView>::Set(std::make_shared<RecordingPhotos>(&recovery));
        Seam<MultiplayerControllerView>::Set(std::make_shared<RecordingRoom>(&recovery));
        Seam<TesselUiView>::Set(ui);
        Seam<FollowModeView>::Set(follow);

        camera = platform::Entity::Create("MainCamera");
        camera->AddComponent<platform::Camera>();
        camera->SetTag("MainCamera");
        // Standing off the origin and turned to face +x, so a panel placed along world z or around
        // the origin would fail the position check.
        camera->SetPosition({1, 1.6f, 0});
        camera->SetEulerAngles({0, 90, 0});
        worldRaycaster = camera->AddComponent<KitPhysicsRaycaster>();
        // Differs from the nothing mask (0) and from the standard mask the follower test uses
        // (0x30), so the value found after a switch tells which source it came from.
        worldRaycaster->eventMask = 0x5;
        menuRaycaster = platform::Entity::Create("Menu")->AddComponent<KitGraphicRaycaster>();
        followRaycaster = platform::Entity::Create("FollowMode")->AddComponent<KitGraphicRaycaster>();
        panel = platform::Entity::Create("NoInternetPanel");
        noticeRaycaster = panel->AddComponent<KitGraphicRaycaster>();

        platform::Entity* watcher = platform::Entity::Create("InternetVerifier");
        verifier = watcher->AddComponent<platform::services::ReachabilityVerifier>();
        verifier->m_ProbeUrl = server.Url("/probe");
        verifier->m_ExpectedText = "Tessel online";
        verifier->m_VerifiedInterval = 0.5;
        verifier->m_OfflineInterval = 0.5;
        verifier->OnStatusChanged.Add(
            [this](platform::services::ReachabilityStatus status) {
                // Only the first report counts; later ones during the same loss must not move the
                // start of the measured delay.
                if (status != platform::services::ReachabilityStatus::NetVerified && lostAt < 0) {
                    lostAt = platform::Time::UnscaledTime();
                }
            },
            verifier);
        notice = platform::Entity::Create("NoInternet")->AddComponent<NoInternetDetectedNotification>();
        // Set after the component is added but before the device first steps below.
        notice->m_NoInternetPanel = platform::Ref<platform::Entity>(panel);
        notice->m_NotificationRaycaster = platform::Ref<platform::ui::GraphicRaycaster>(noticeRaycaster);
        notice->m_FollowModeRaycaster = platform::Ref<platform::ui::GraphicRaycaster>(followRaycaster);
        // Each test starts from a confirmed connection. States other than NetVerified passed on
        // the way may already have set lostAt, which is why GoOffline resets it.
        ASSERT_TRUE(StepUntil(*device, [&] {
            return verifier->Status() == platform::services::ReachabilityStatus::NetVerified;
        }));
    }

    // One frame; a probe in flight is answered first, without simulated time passing, so that the
    // verifier's clock runs as if the loopback server answered at once.
    void Frame() {
        // Real time, not simulated: a probe that is never answered holds a frame for 5 s at most
        // instead of hanging the test.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (verifier->IsVerifying() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            device->Step(0);
        }
        device->Step(1.0 / 72);
    }
    // Takes the probe away and steps until the verifier notices.
    void GoOffline() {
        online = false;
        lostAt = -1;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil(*device, [&] { return lostAt >= 0; }));
    }
    // Steps until the notice shows (or `limit` seconds pass); the seconds since the loss.
    double SecondsUntilShown(double limit) {
        // Also ends when the limit passes, so callers assert that the panel is active before
        // relying on it. The result is exact to about one frame.
        while (!panel->ActiveSelf() && platform::Time::UnscaledTime() - lostAt < limit) {
            Frame();
        }
        return platform::Time::UnscaledTime() - lostAt;
    }
    void ComeBackOnline() {
        online = true;
        // Recover hides the panel after its reload calls and switches the pointer on in the same
        // call, so once this returns all of that has happened.
        ASSERT_TRUE(StepUntil(*device, [&] { return !panel->ActiveSelf(); }));
    }
};

TEST_F(OfflineNoticeTest, ABriefLossShowsNothing) {
    EXPECT_FALSE(panel->ActiveSelf());
    GoOffline();
    // Back a little before the limit: the verifier needs its next probe to notice.
    double longest = 0;
    // 72 frames a second for 12 simulated seconds, long enough to take in at least two of the
    // notice's checks, which come 5 s apart.
    for (int frame = 0; frame < 72 * 12; ++frame) {
        // Coming back at 4.3 s with probes 0.5 s apart, the verifier notices at about 4.8 s, just
        // under the limit of 5.
        if (verifier->TimeWithoutConnection() >= 4.3) {
            online = true;
        }
        longest = std::max(longest, verifier->TimeWithoutConnection());
        Frame();
    }
    // These two make sure the loss came close to the limit without reaching it; a much shorter one
    // would prove little.
    ASSERT_GE(longest, 4.3);
    ASSERT_LT(longest, NoInternetDetectedNotification::NoInternetCountLimit);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(ui->hidden, 0);
    EXPECT_TRUE(recovery.calls.empty());
}

TEST_F(OfflineNoticeTest, TheNoticeComesBetweenFiveAndTenSecondsAfterTheLossAndLeavesOnlyItselfClickable) {
    GoOffline();
    const double shownAfter = SecondsUntilShown(12);
    ASSERT_TRUE(panel->ActiveSelf());
    // The lower bound is the limit itself. The upper one adds a check period: a loss just after a
    // check reads slightly under 5 s at the next, so the notice waits for the one after, near 10
    // s.
    EXPECT_GE(shownAfter, 5.0);
    EXPECT_LE(shownAfter, 10.0);
    EXPECT_GE(verifier->TimeWithoutConnection(), NoInternetDetectedNotification::NoInternetCountLimit);
    EXPECT_TRUE(notice->m_IsNotificationActive);
    EXPECT_EQ(ui->hidden, 1);
    // 0.95 along the camera's heading (turned 90 degrees: along +x), at eye height.
    EXPECT_NEAR(panel->Position().x, 1.95f, 1e-4);
    EXPECT_NEAR(panel->Position().y, 1.6f, 1e-4);
    EXPECT_NEAR(panel->Position().z, 0.0f, 1e-4);

    EXPECT_TRUE(noticeRaycaster->Enabled());
    EXPECT_FALSE(menuRaycaster->Enabled());
    EXPECT_FALSE(followRaycaster->Enabled());
    EXPECT_EQ(worldRaycaster->eventMask, notice->m_NothingLayerMask);

    // 11 s holds at least two more checks, either of which would hide the interface again if the
    // active flag did not stop it.
    device->Advance(11);
    EXPECT_EQ(ui->hidden, 1) << "while offline the notice stays up and nothing is hidden again";
    EXPECT_TRUE(recovery.calls.empty());
}

TEST_F(OfflineNoticeTest, BackOnlineTheSessionPhotosAndRoomReloadInOrderAndThePointerReturns) {
    GoOffline();
    SecondsUntilShown(12);
    ASSERT_TRUE(panel->ActiveSelf());
    // Drops requests from before the return, so that the wait below can only be met by the one the
    // recovery sends.
    server.ClearRequests();
    ComeBackOnline();
    // The panel is gone as soon as Recover ends, but the session request may still be on its way,
    // so this keeps stepping until the server has it.
    ASSERT_TRUE(StepUntil(*device, [&] { return !server.RequestsTo("/start_session").empty(); }))
        << "the session request reaches the catalogue server";
    EXPECT_EQ(recovery.calls, (std::vector<std::string>{"ReloadContent", "CreateNewRoom"}));
    EXPECT_FALSE(notice->m_IsNotificationActive);
    EXPECT_TRUE(menuRaycaster->Enabled());
    EXPECT_TRUE(followRaycaster->Enabled());
    EXPECT_TRUE(noticeRaycaster->Enabled());
    // The user follows nobody and `standard` is empty, so the choice falls through to the mask
    // saved at switch-off.
    EXPECT_EQ(worldRaycaster->eventMask, 0x5) << "without a standard mask each keeps the mask it had";
    EXPECT_EQ(ui->hidden, 1) << "what was hidden stays hidden";
}

TEST_F(OfflineNoticeTest, AFollowerGetsBackOnlyTheFollowModePanelAndTheAvatarLayer) {
    const int32_t avatar = platform::LayerMask::NamedLayer("Avatar");
    ASSERT_GE(avatar, 0);
    // Both rows offer a standard mask of 0x30. The follower still gets the Avatar bit alone, which
    // shows that following goes before the standard mask; the user without a leader gets 0x30 and
    // the menu back.
    const struct {
        int32_t leader;
        std::optional<int32_t> standard;
        bool menu;
        int32_t mask;
    } cases[] = {
        {7, 0x30, false, 1 << avatar},
        {-1, 0x30, true, 0x30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leader);
        follow->leader = c.leader;
        follow->standard = c.standard;
        // Called directly, since the switching does not depend on the connection or on the notice
        // being shown.
        notice->ToggleControls(false);
        EXPECT_FALSE(menuRaycaster->Enabled());
        EXPECT_EQ(worldRaycaster->eventMask, 0);
        notice->ToggleControls(true);
        EXPECT_EQ(menuRaycaster->Enabled(), c.menu);
        EXPECT_TRUE(followRaycaster->Enabled());
        EXPECT_TRUE(noticeRaycaster->Enabled());
        EXPECT_EQ(worldRaycaster->eventMask, c.mask);
    }
}

// The home room's own notice under a real pointer: a panel and a cube take clicks until the notice
// is up; then only the notice's buttons do.
TEST_F(OfflineNoticeTest, WhileTheNoticeIsUpAPointerClickReachesOnlyTheNotice) {
    // The fixture's notice has to go: each watcher spares only its own raycaster, so two of them
    // would switch off each other's panel. `notice` must not be used after this.
    device->DestroyImmediate(notice->entity());
    device->DestroyImmediate(panel);
    HomeNotices notices = AddHomeNoticesSection();
    // SecondsUntilShown watches `panel`, so it has to point at the home room's own notice from
    // here on.
    panel = notices.internetNoticeRaycaster->entity();
    testing::TestRig rig;
    rig.Build(*device);
    rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")->AddComponent<KitPhysicsRaycaster>();

    platform::Entity* cube = platform::Entity::Create("Cube");
    // The cube and the menu stand 3 m apart on opposite sides, so an aim at one cannot hit the
    // other. At scale 0.001 the menu's 400 units come to 0.4 m, as wide as the cube.
    cube->SetPosition({-1.5f, 1.2f, 2.5f});
    cube->AddComponent<platform::BoxCollider>(glm::vec3(0.4f));
    auto* cubeClicks = cube->AddComponent<ClickProbe>();
    platform::Entity* menu = platform::Entity::Create("MenuCanvas");
    menu->SetPosition({1.5f, 1.2f, 2.5f});
    menu->SetLocalScale(glm::vec3(0.001f));
    menu->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({400, 300});
    menu->AddComponent<platform::ui::Canvas>();
    menu->AddComponent<KitGraphicRaycaster>();
    platform::Entity* menuButton = platform::Entity::Create("MenuButton", menu);
    menuButton->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({200, 200});
    menuButton->AddComponent<platform::ui::Image>();
    auto* menuClicks = menuButton->AddComponent<ClickProbe>();

    auto& runtime = platform::HeadsetRuntime::Of(*device);
    auto clickAt = [&](glm::vec3 point) {
        runtime.Aim(platform::ControllerKind::RightTouch, point);
        runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 1);
        // Frame rather than a plain device step, so that probes go on being answered without
        // simulated time passing.
        Frame();
        Frame();
    };
    clickAt(cube->Position());
    clickAt(menuButton->Position());
    // Both targets must take a click while online; otherwise the unchanged counts further down
    // would prove nothing.
    ASSERT_EQ(cubeClicks->clicks, 1);
    ASSERT_EQ(menuClicks->clicks, 1);

    GoOffline();
    SecondsUntilShown(12);
    ASSERT_TRUE(panel->ActiveSelf());
    clickAt(cube->Position());
    clickAt(menuButton->Position());
    EXPECT_EQ(cubeClicks->clicks, 1) << "physics objects ignore the pointer";
    EXPECT_EQ(menuClicks->clicks, 1) << "other panels ignore it";
    // Aims at where the button is now, since showing the notice moved the panel in front of the
    // camera. The count below then covers the whole way from pointer through button to
    // OpenWifiSettings.
    clickAt(panel->FindChild("WifiButton")->Position());
    EXPECT_EQ(platform::services::SystemActions::Current().WifiSettingsOpenedCount(), 1);
}

// Calls the two handlers without a loss or a pointer; neither depends on the notice being up.
TEST_F(OfflineNoticeTest, TheNoticesButtonsQuitAndOpenTheWifiPage) {
    notice->OpenWifiSettings();
    EXPECT_EQ(platform::services::SystemActions::Current().WifiSettingsOpenedCount(), 1);
    notice->CloseTessel();
    EXPECT_TRUE(device->QuitRequested());
}

}  // namespace
}  // namespace tessel
