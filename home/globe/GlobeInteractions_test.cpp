/*
 * Runs the launch path on a simulated device, with fakes in the seams for position, room and
 * analytics, and a platform service that records launches. The fixture sets up a state in which a
 * launch is allowed: headset type 7, at Travel, with a store id. Tests then either break one
 * condition or let the launch go ahead, advancing time by hand to look at the fade before and
 * after.
 */
#include "home/globe/GlobeInteractions.h"

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/deeplinks/OculusDeepLinkController.h"
#include "app/fades/Fader.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/CanvasGroup.h"

namespace tessel {
namespace {

using platform::headsetplatform::PlatformClient;
using platform::headsetplatform::PlatformService;

struct AtPlace : PositionControllerView {
    UserPosition position = UserPosition::Travel;
    UserPosition CurrentPosition() const override { return position; }
};

// This name has to turn up as MultiplayerRoomId in the launch message.
struct InRoom : MultiplayerControllerView {
    std::optional<std::string> SharedRoomName() const override { return "relay-room"; }
};

struct Events : AnalyticsView {
    std::vector<std::string> written;
    void WriteEvent(const std::string& name, const std::optional<std::string>& details,
                    const std::optional<std::string>& token) override {
        // An absent value is written as "-", so a missing detail or token shows in the compared
        // text.
        written.push_back(name + " " + details.value_or("-") + " " + token.value_or("-"));
    }
};

platform::Device::Options TravelAppStorageAt(const platform::testing::TempDir& dir) {
    platform::Device::Options options;
    options.sharedStorageDir = dir.Path();
    return options;
}

struct TravelAppTest : ::testing::Test {
    // Must be declared before device, whose options take this directory's path; members are
    // initialised in order of declaration.
    platform::testing::TempDir shared{"globe-shared-storage"};
    platform::Device device{TravelAppStorageAt(shared)};
    platform::DeviceScope scope{&device};
    platform::testing::LogCapture log;
    std::shared_ptr<AtPlace> place = std::make_shared<AtPlace>();
    std::shared_ptr<Events> events = std::make_shared<Events>();
    Fader* fader = nullptr;
    GlobeInteractions* target = nullptr;

    TravelAppTest() {
        // Only one store id is set: headset type 7 gets 5150, while type 3 finds none.
        AppConfig::SetProcessOverrides(
            {{"travelApp.goStoreId", "5150"}, {"travelApp.packageName", "com.wander.app"}});
        PlatformService::Shared().Reset();
        platform::headsetplatform::PlatformUser user;
        user.id = 9;
        PlatformService::Shared().AddUser(user);
        PlatformClient::Current().Initialize("1");
        PlatformClient::Current().SignIn(9);
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = 7;
        Seam<PositionControllerView>::Set(place);
        Seam<AnalyticsView>::Set(events);
        Seam<MultiplayerControllerView>::Set(std::make_shared<InRoom>());
        platform::Entity::Create("Routes")->AddComponent<OculusDeepLinkController>();
        platform::Entity* faderObject = platform::Entity::Create("Fader");
        // Kept inactive while it is put together, so the fader has its canvas group and duration
        // before it becomes active.
        faderObject->SetActive(false);
        faderObject->AddComponent<platform::ui::CanvasGroup>()->SetAlpha(0);
        fader = faderObject->AddComponent<Fader>();
        fader->m_Duration = 0.5f;
        faderObject->SetActive(true);
        target = platform::Entity::Create("TravelApp")->AddComponent<GlobeInteractions>();
        device.StepFrames(1);
    }
    // The overrides belong to the process, not the device, and would otherwise carry over into
    // later tests.
    ~TravelAppTest() override { AppConfig::SetProcessOverrides({}); }

    // The constructor resets the service, so the count starts at 0 in each test.
    size_t Launches() const { return PlatformService::Shared().AppLaunches().size(); }
};

TEST_F(TravelAppTest, NothingHappensOnTheQuestAwayFromTravelOrWithoutAnId) {
    const struct {
        const char* name;
        std::function<void(TravelAppTest&)> setUp;
    } cases[] = {
        {"away from Travel",
         [](TravelAppTest& t) { t.place->position = PositionControllerView::UserPosition::Family; }},
        {"the Quest",
         [](TravelAppTest&) { platform::HeadsetRuntime::Current().MutableIdentity().headsetType = 8; }},
        {"no id for this headset",
         [](TravelAppTest&) { platform::HeadsetRuntime::Current().MutableIdentity().headsetType = 3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Position and headset are restored before each case, so that only the condition under
        // test can stop the launch.
        place->position = PositionControllerView::UserPosition::Travel;
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = 7;
        c.setUp(*this);
        target->LaunchTravelApp();
        // A full second outlasts the 0.5 second fade, so a launch begun by mistake would have
        // shown itself by now.
        device.Advance(1.0);
        EXPECT_EQ(fader->FadeAlpha(), 0.0f) << "nothing fades";
        EXPECT_EQ(Launches(), 0u);
        EXPECT_TRUE(events->written.empty());
    }
    EXPECT_TRUE(log.Contains("The travel app has no store id for headset type 3"));
}

// The local-files switch is read once per device, so this case has a device of its own.
struct TravelAppFromLocalFilesTest : TravelAppTest {
    // Runs after the base fixture is built but before the test calls LaunchTravelApp, whose first
    // check asks for the switch.
    TravelAppFromLocalFilesTest() { shared.WriteFile("MIRT/uselocal.txt", "{}"); }
};

// Position, headset and store id still allow a launch here, which leaves the local files as the
// sole reason for stopping.
TEST_F(TravelAppFromLocalFilesTest, NothingHappensFromLocalFiles) {
    target->LaunchTravelApp();
    device.Advance(1.0);
    EXPECT_EQ(fader->FadeAlpha(), 0.0f);
    EXPECT_EQ(Launches(), 0u);
}

TEST_F(TravelAppTest, ALaunchFadesOutThenStartsTheAppWithTheRoomAndARefusalFadesBackIn) {
    target->LaunchTravelApp();
    device.StepFrames(2);
    EXPECT_EQ(Launches(), 0u) << "not before the room is black";
    // Longer than the 0.5 second fade, with some room for the launch that follows it.
    device.Advance(0.7);
    ASSERT_EQ(Launches(), 1u);
    EXPECT_EQ(PlatformService::Shared().AppLaunches()[0].appId, 5150u);
    EXPECT_EQ(PlatformService::Shared().AppLaunches()[0].deeplinkMessage,
              R"({"SenderAppId":"0","MultiplayerRoomId":"relay-room"})");
    EXPECT_EQ(events->written, std::vector<std::string>{"LaunchedThirdPartyApp Wander 2ce66cdd"});
    EXPECT_TRUE(log.Contains("Launched deep link successfully: "));

    // Set after the first launch has gone through, so the refusal hits the second one.
    PlatformService::Shared().FailNext("LaunchOtherApp", "not installed");
    target->LaunchTravelApp();
    device.Advance(0.7);
    EXPECT_TRUE(log.Contains("Failed deep link: not installed"));
    // The first 0.7 seconds covered the fade to black and the refusal; these cover the way back.
    device.Advance(0.7);
    EXPECT_EQ(fader->FadeAlpha(), 0.0f) << "the room fades back in";
}

}  // namespace
}  // namespace tessel
