/*
 * Drives the launch panel through a whole launch on a simulated device and checks what reaches the
 * platform, the other controllers and the log. The fixture replaces the analytics, position and
 * notification seams with doubles that write into one journal, but keeps the real deep link
 * component and two real faders. Tests confirm on the panel, advance the device past the 0.5 s
 * fade and then compare the journal and the recorded launches. The last test covers
 * SceneController alone, without the fixture.
 */
#include "content/launch/InterstitialController.h"

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/deeplinks/OculusDeepLinkController.h"
#include "app/fades/Fader.h"
#include "app/seams/AppSeams.h"
#include "content/catalogue/AppContent.h"
#include "content/launch/LaunchPanelSection.h"
#include "content/launch/SceneController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformService;

// What the panel reaches around it, in the order it was reached.
struct Journal {
    // The three doubles share this list, so a test can compare the order of calls across them.
    std::vector<std::string> entries;
};

struct JournalAnalytics : AnalyticsView {
    explicit JournalAnalytics(Journal& j) : journal(j) {}
    void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                    const std::optional<std::string>& contentToken) override {
        // An absent value becomes "-", so an entry keeps its shape and a missing token shows up in
        // a comparison.
        journal.entries.push_back("event " + eventName + " " + details.value_or("-") + " " +
                                  contentToken.value_or("-"));
    }
    Journal& journal;
};

struct JournalPosition : PositionControllerView {
    explicit JournalPosition(Journal& j) : journal(j) {}
    void SetLoadingOtherApp(bool loading) override {
        journal.entries.push_back(std::string("position loading ") + (loading ? "on" : "off"));
    }
    Journal& journal;
};

struct JournalNotices : NotificationPanelView {
    explicit JournalNotices(Journal& j) : journal(j) {}
    void ShowNotification(NotificationData data) override {
        // Keeps the header alone; the wording of the message can change without breaking a test.
        journal.entries.push_back("notice " + data.HeaderText.value_or(""));
    }
    Journal& journal;
};

struct InRoom : MultiplayerControllerView {
    // Installed by one test only; the others expect a payload without a room.
    std::optional<std::string> SharedRoomName() const override { return "relay-room"; }
};

struct LaunchPanelTest : ::testing::Test {
    platform::Device device;
    // Declared after the device it points to, so it is also destroyed before it.
    platform::DeviceScope scope{&device};
    platform::testing::LogCapture log;
    Journal journal;
    std::vector<Fader*> faders;
    InterstitialController* panel = nullptr;

    LaunchPanelTest() {
        // The same id comes back as SenderAppId in the payloads the tests expect.
        AppConfig::SetProcessOverrides({{"platform.appId", "777"}});
        PlatformService& service = PlatformService::Shared();
        // The service is shared, so launches and planned failures left by an earlier test have to
        // go first.
        service.Reset();
        platform::headsetplatform::PlatformUser user;
        user.id = 5;
        service.AddUser(user);
        PlatformClient::Current().Initialize("777");
        PlatformClient::Current().SignIn(5);
        Seam<AnalyticsView>::Set(std::make_shared<JournalAnalytics>(journal));
        Seam<PositionControllerView>::Set(std::make_shared<JournalPosition>(journal));
        Seam<NotificationPanelView>::Set(std::make_shared<JournalNotices>(journal));
        // The real component, so the tests see the message that is actually built from the launch.
        platform::Entity::Create("OculusDeepLinkController")->AddComponent<OculusDeepLinkController>();
        for (const char* name : {"Sphere", "Screen"}) {
            platform::Entity* e = platform::Entity::Create(name);
            // Inactive while it is built, so that the fader wakes with its alpha and its duration
            // already set.
            e->SetActive(false);
            e->AddComponent<platform::ui::CanvasGroup>()->SetAlpha(0);
            Fader* fader = e->AddComponent<Fader>();
            fader->m_Duration = 0.5f;
            e->SetActive(true);
            faders.push_back(fader);
        }
        platform::Entity* carousel = platform::Entity::Create("Carousel");
        panel = AddLaunchPanelSection(carousel);
        device.StepFrames(1);
        // Goes through the seam, as the carousel does, which also proves that the panel installed
        // itself.
        Seam<InterstitialView>::Get().SetApp(MakeApp("4242"));
        Seam<InterstitialView>::Get().SetActive(true);
    }
    // The overrides belong to the process and would otherwise reach the tests that run next.
    ~LaunchPanelTest() override { AppConfig::SetProcessOverrides({}); }

    static std::shared_ptr<AppContent> MakeApp(const std::string& appId) {
        auto app = std::make_shared<AppContent>();
        app->SetName("Garden Walk");
        app->SetAppId(appId);
        app->SetPackageName("com.partner.garden");
        app->SetExtraData("level=2");
        app->SetPublicToken("tok-1");
        return app;
    }
    bool AllBlack() const {
        for (Fader* fader : faders) {
            // One fader short of full alpha means that part of the room can still be seen.
            if (fader->FadeAlpha() < 1.0f) {
                return false;
            }
        }
        return true;
    }
    const std::vector<platform::headsetplatform::AppLaunch>& Launches() const {
        return PlatformService::Shared().AppLaunches();
    }
};

TEST_F(LaunchPanelTest, ConfirmingFadesOutThenLaunchesOnceAndWritesTheEventAfterIt) {
    EXPECT_EQ(Seam<InterstitialView>::Get().App()->Name(), "Garden Walk");
    EXPECT_EQ(panel->m_AppNameText->GetText(), "Garden Walk");
    panel->StartApp();
    // StartApp has set m_Starting by now, so this call returns before it builds a request.
    panel->StartApp();  // a second press during the fade
    device.StepFrames(3);
    EXPECT_TRUE(journal.entries.empty()) << "nothing happens before the room is black";
    EXPECT_TRUE(Seam<InterstitialView>::Get().IsActive());

    // Longer than the whole 0.5 s fade, whatever part of it the three frames above have used.
    device.Advance(0.6);
    EXPECT_TRUE(AllBlack());
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches()[0].appId, 4242u);
    EXPECT_EQ(Launches()[0].deeplinkMessage, R"({"SenderAppId":"777","ExtraData":"level=2"})")
        << "outside a room the payload has no room";
    // The flag goes up before the request and the event follows it; both are written in the same
    // callback, after the fade.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"position loading on",
                                                         "event LaunchedThirdPartyApp Garden Walk tok-1"}));
    EXPECT_TRUE(*SceneController::LoadingOtherApp);
    // Hidden by the callback that StartApp passes to the launcher.
    EXPECT_FALSE(Seam<InterstitialView>::Get().IsActive());
    EXPECT_TRUE(log.Contains("Deep Link Launching"));
}

TEST_F(LaunchPanelTest, InASharedRoomThePayloadCarriesTheRoomsName) {
    Seam<MultiplayerControllerView>::Set(std::make_shared<InRoom>());
    panel->StartApp();
    device.Advance(0.7);
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches()[0].deeplinkMessage,
              R"({"SenderAppId":"777","MultiplayerRoomId":"relay-room","ExtraData":"level=2"})");
}

TEST_F(LaunchPanelTest, ARefusedLaunchFadesTheRoomBackInClearsTheFlagsAndSaysSo) {
    // Makes the next launch request fail, so the error handler of StartApp runs instead of a
    // launch.
    PlatformService::Shared().FailNext("LaunchOtherApp", "not installed");
    panel->StartApp();
    device.Advance(0.7);
    EXPECT_TRUE(Launches().empty());
    // Cleared as soon as the refusal arrives, without waiting for the room to fade back in.
    EXPECT_FALSE(*SceneController::LoadingOtherApp);
    // A second full fade, this time back to a clear view.
    device.Advance(0.7);
    for (Fader* fader : faders) {
        EXPECT_EQ(fader->FadeAlpha(), 0.0f);
    }
    // The usage event is there although the launch failed: it is written straight after the
    // request, before the refusal is handled.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{
                                   "position loading on", "event LaunchedThirdPartyApp Garden Walk tok-1",
                                   "position loading off", "notice Could not start the app"}));
    EXPECT_TRUE(log.Contains("Error launching other app: not installed"));
    EXPECT_FALSE(Seam<InterstitialView>::Get().IsActive()) << "the panel stays hidden";
}

TEST_F(LaunchPanelTest, AnAppIdThatIsNotANumberNeverFades) {
    // Among these, "-1" has a sign, "12x" has trailing letters and 18446744073709551616 is 2^64,
    // one more than a uint64_t can hold.
    for (const char* id : {"", "abc", "-1", "18446744073709551616", "12x"}) {
        SCOPED_TRACE(id);
        Seam<InterstitialView>::Get().SetApp(MakeApp(id));
        // A rejected id leaves m_Starting false, so each pass reaches the id check again without
        // showing the panel anew.
        panel->StartApp();
        device.Advance(0.7);
        EXPECT_EQ(faders[0]->FadeAlpha(), 0.0f);
        EXPECT_TRUE(Launches().empty());
        EXPECT_TRUE(journal.entries.empty());
        EXPECT_TRUE(log.Contains(std::string("Cannot launch Garden Walk: its app id \"") + id +
                                 "\" is not a number"));
    }
}

TEST_F(LaunchPanelTest, HoverFollowsThePointerAndEndsWhenThePanelHides) {
    platform::events::PointerEventData data;
    panel->OnPointerEnter(data);
    EXPECT_TRUE(Seam<InterstitialView>::Get().IsHovered());
    panel->OnPointerExit(data);
    EXPECT_FALSE(Seam<InterstitialView>::Get().IsHovered());
    panel->OnPointerEnter(data);
    // No exit event is sent here, so only OnDisable can end the hover.
    Seam<InterstitialView>::Get().SetActive(false);
    EXPECT_FALSE(Seam<InterstitialView>::Get().IsHovered());
}

TEST(SceneControllerTest, APauseOrAResumeEndsTheLaunchFlag) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::Entity::Create("SceneController")->AddComponent<SceneController>();
    for (bool paused : {true, false}) {
        // Raised again in each pass, because the pass before has cleared it.
        SceneController::LoadingOtherApp = true;
        device.SendPause(paused);
        EXPECT_FALSE(*SceneController::LoadingOtherApp);
    }
}

}  // namespace
}  // namespace tessel
