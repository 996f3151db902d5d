/*
 * Checks the training programme's start-up and session code on a simulated device: settings reset,
 * backend choice, configuration, data service, pause and focus, debug overlay and game names.
 * Tests that need state create a platform::Device of their own, register fakes through Seams where
 * the code talks to the outside, and then add the component under test to an entity. Events are
 * invoked on the fakes or sent through the device, StepFrames lets the per-frame work run, and
 * results are read from the fakes, the stores or the recorded calls. Configuration overrides
 * outlive a device, so the test that sets them clears them again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/shell/AppConfig.h"
#include "training/platform/shell/AppController.h"
#include "training/platform/shell/AppDebug.h"
#include "training/platform/shell/AppSessionController.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/shell/GameType.h"
#include "training/platform/shell/ServerConfig.h"
#include "training/platform/testing/FakeSeams.h"

namespace tessel {
namespace {

using Mindloft::Enums::GameType;
using Mindloft::Enums::GameTypeHelper;
using ::testing::ElementsAre;

// Session that counts its starts and logs Pause and Focus calls with their argument, so a test can
// check their order as well as their effect. The overrides still call the base class, so the time
// scale and the player change as they do in a plain session.
class TestSession : public AppSessionController {
public:
    std::vector<std::string> calls;
    int started = 0;

    // Counted only after the base class has run, so started tells how often a start ran to its
    // end.
    void StartSession() override {
        AppSessionController::StartSession();
        ++started;
    }
    using AppSessionController::EnablePlayerInteraction;
    using AppSessionController::Loading;

protected:
    // Recorded before the base call, so a call made from inside it is listed after the one that
    // caused it.
    void Pause(bool pause) override {
        calls.push_back(pause ? "Pause(true)" : "Pause(false)");
        AppSessionController::Pause(pause);
    }
    void Focus(bool focus) override {
        calls.push_back(focus ? "Focus(true)" : "Focus(false)");
        AppSessionController::Focus(focus);
    }
};

// Registers fakes for one test and clears them again.
struct Seams {
    // The fakes are members, so they exist before the constructor body registers them and until
    // the destructor body has unregistered them.
    testing::FakeInput input;
    testing::FakeSceneLoader loader;
    testing::FakePlayer player;
    testing::FakePointer pointer;
    testing::FakeMusic music;
    testing::FakeRobot robot;
    // On this family focus notifications reach the session. A test for another family changes the
    // field before it creates the session.
    testing::FakePlatform platformInfo{DeviceFamily::HTC};

    Seams() {
        Seam<IInputEvents>::Set(input);
        Seam<ISceneLoader>::Set(loader);
        Seam<IPlayerRig>::Set(player);
        Seam<IPointerSwitch>::Set(pointer);
        Seam<IMusicPlayer>::Set(music);
        Seam<IGuideRobot>::Set(robot);
        Seam<IPlatformInfo>::Set(platformInfo);
    }
    // Tests declare Seams after the device, so this runs while the device still exists.
    ~Seams() {
        Seam<IInputEvents>::Reset();
        Seam<ISceneLoader>::Reset();
        Seam<IPlayerRig>::Reset();
        Seam<IPointerSwitch>::Reset();
        Seam<IMusicPlayer>::Reset();
        Seam<IGuideRobot>::Reset();
        Seam<IPlatformInfo>::Reset();
    }
};

// The sample mixes fixed keys with per-game keys, the game name in two spellings (MemoryWall and
// memorywall), and adds keys that the reset has to leave alone.
TEST(AppController, FirstStartClearsOnlyTheProgrammesSettingsAndTokens) {
    platform::Device device;
    auto& settings = platform::SettingsStore::Current();
    settings.SetString("username", "ann@example.org");
    settings.SetString("locale", "2");
    settings.SetString("quenda_3_tutorial", "1");
    settings.SetString("quenda_MemoryWall_data", "{}");
    settings.SetString("quenda_memorywall_meta", "{}");
    settings.SetFloat("musicVolume", 0.5f);
    settings.SetInt("SeatedMode", 1);  // the home app's own
    settings.SetString("DownloadList", "[]");
    // The protected store is shared as well: the three programme tokens must go, while the entry
    // named token must keep its value.
    platform::ProtectedStore::Current().Set("accessToken", "a");
    platform::ProtectedStore::Current().Set("refreshToken", "r");
    platform::ProtectedStore::Current().Set("clientToken", "c");
    platform::ProtectedStore::Current().Set("token", "brain games");

    AppController::ResetSettingsOnce();
    for (const char* key : {"username", "locale", "quenda_3_tutorial", "quenda_MemoryWall_data",
                            "quenda_memorywall_meta", "musicVolume"}) {
        EXPECT_FALSE(settings.HasKey(key)) << key;
    }
    EXPECT_EQ(settings.GetInt("SeatedMode"), 1);
    EXPECT_EQ(settings.GetString("DownloadList"), "[]");
    EXPECT_FALSE(platform::ProtectedStore::Current().Get("accessToken"));
    EXPECT_FALSE(platform::ProtectedStore::Current().Get("refreshToken"));
    EXPECT_FALSE(platform::ProtectedStore::Current().Get("clientToken"));
    EXPECT_EQ(platform::ProtectedStore::Current().Get("token"), "brain games");
    EXPECT_EQ(settings.GetInt("prefsReset"), 1);

    // The first call left prefsReset at 1, so the second must not touch what was stored since.
    settings.SetString("username", "kept");
    AppController::ResetSettingsOnce();
    EXPECT_EQ(settings.GetString("username"), "kept");
}

// Only the integer 1 suppresses the reset. The text "1" does not count, so a flag stored under
// another type leads to a reset just as 0, 2 or no flag does.
TEST(AppController, ResetRunsUnlessTheStoredFlagIsExactlyOne) {
    struct Case {
        const char* name;
        std::function<void(platform::SettingsStore&)> store;
        bool clears;
    };
    const Case cases[] = {
        {"absent", [](platform::SettingsStore&) {}, true},
        {"0", [](platform::SettingsStore& s) { s.SetInt("prefsReset", 0); }, true},
        {"2", [](platform::SettingsStore& s) { s.SetInt("prefsReset", 2); }, true},
        {"text", [](platform::SettingsStore& s) { s.SetString("prefsReset", "1"); }, true},
        {"1", [](platform::SettingsStore& s) { s.SetInt("prefsReset", 1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh device: the 1 that one case leaves in prefsReset would otherwise
        // suppress the reset in the next.
        platform::Device device;
        testing::FakeTokens tokens;
        // The fake counts deletions, which must be one per reset and none when the flag already
        // holds 1.
        Seam<ITokenStore>::Set(tokens);
        c.store(platform::SettingsStore::Current());
        platform::SettingsStore::Current().SetString("firstName", "Ann");
        AppController::ResetSettingsOnce();
        EXPECT_EQ(platform::SettingsStore::Current().HasKey("firstName"), !c.clears);
        EXPECT_EQ(tokens.deletions, c.clears ? 1 : 0);
        EXPECT_EQ(platform::SettingsStore::Current().GetInt("prefsReset"), 1);
        Seam<ITokenStore>::Reset();
    }
}

TEST(ServerConfig, DebugFlagPicksTheHostFromSettings) {
    platform::Device device;
    // Stored with a trailing slash and read back without it, which shows that Setup normalises the
    // setting instead of copying it.
    AppConfig::Current().Set(ServerConfig::kDevelopmentHostKey, "https://dev.example.org/");
    AppConfig::Current().Set(ServerConfig::kProductionHostKey, "https://api.example.org");
    ServerConfig::Setup(true);
    EXPECT_EQ(ServerConfig::Hostname(), "https://dev.example.org");
    // Setup may run again; the new choice replaces the host picked by the earlier call.
    ServerConfig::Setup(false);
    EXPECT_EQ(ServerConfig::Hostname(), "https://api.example.org");
    EXPECT_EQ(ServerConfig::CurrentContentType(), ServerConfig::ContentType::XWWWFormUrlencoded);
    EXPECT_EQ(ServerConfig::ContentTypeValue(), "application/x-www-form-urlencoded");
    EXPECT_EQ(ServerConfig::AcceptContentTypeValue(), "application/json");

    // Captures the warning of the Setup below. Plain http to another machine is refused, and the
    // built-in production origin takes its place.
    platform::testing::LogCapture log;
    AppConfig::Current().Set(ServerConfig::kProductionHostKey, "http://api.example.org");
    ServerConfig::Setup(false);
    EXPECT_EQ(ServerConfig::Hostname(), ServerConfig::kDefaultProductionHost);
    EXPECT_TRUE(log.ContainsPrefix("Setting training.productionHost is not an https origin"));
}

TEST(ServerConfig, HostsAreSetLikeEveryOtherHost) {
    AppConfig::SetProcessOverrides({{"training.productionHost", "https://set.example.org"}});
    {
        platform::Device device;
        ServerConfig::Setup(false);
        EXPECT_EQ(ServerConfig::Hostname(), "https://set.example.org");
    }
    // The overrides belong to the process, not to the device that ended with the block above, so
    // without this line they would reach later tests in the same run.
    AppConfig::SetProcessOverrides({});
}

TEST(ServerConfig, OnlyHttpsOrLoopbackOriginsAreAccepted) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://a.example", "https://a.example"},
        {"https://a.example:8443//", "https://a.example:8443"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://localhost", "http://localhost"},
        {"http://a.example", ""},
        {"http://localhost.evil.example", ""},
        {"https://a.example/api", ""},
        {"https://user@a.example", ""},
        {"ftp://a.example", ""},
        {"", ""},
    };
    for (const auto& [origin, checked] : cases) {
        SCOPED_TRACE(origin);
        EXPECT_EQ(ServerConfig::CheckedOrigin(origin), checked);
    }
}

TEST(AppController, StartsTheLoadedSessionAndPicksTheBackendByBuild) {
    platform::Device::Options options;
    // The controller takes the build type from the device; this flag is what leads to the
    // development host expected below.
    options.application.isDebugBuild = true;
    platform::Device device(options);
    Seams seams;
    AppConfig::Current().Set(ServerConfig::kDevelopmentHostKey, "https://dev.example.org");
    // The session must exist before the first frame. The controller then starts it, and the loader
    // is not asked for a scene.
    auto* session = platform::Entity::Create("Session")->AddComponent<TestSession>();
    auto* controller = platform::Entity::Create("App")->AddComponent<AppController>();
    EXPECT_EQ(AppController::Instance(), controller);
    device.StepFrames(1);
    EXPECT_EQ(session->started, 1);
    EXPECT_THAT(seams.music.played, ElementsAre("Onboarding"));
    EXPECT_TRUE(seams.loader.loads.empty());
    EXPECT_EQ(ServerConfig::Hostname(), "https://dev.example.org");
    // Further frames must not start the session a second time.
    device.StepFrames(3);
    EXPECT_EQ(session->started, 1);
}

// With no session loaded the controller requests the scene on the first frame. The start then
// comes from the loader's end event, without another frame.
TEST(AppController, LoadsOnboardingBesideTheCurrentSceneWhenNoSessionIsLoaded) {
    platform::Device device;
    Seams seams;
    platform::Entity::Create("App")->AddComponent<AppController>();
    device.StepFrames(1);
    EXPECT_THAT(seams.loader.loads, ElementsAre("Onboarding (keep current)"));

    auto* session = platform::Entity::Create("Session")->AddComponent<TestSession>();
    // The first of the two scene names decides: MemoryWall first leaves the session alone,
    // Onboarding first starts it.
    seams.loader.loadEnd.Invoke(&seams.loader, "MemoryWall", "Onboarding");
    EXPECT_EQ(session->started, 0);
    seams.loader.loadEnd.Invoke(&seams.loader, "Onboarding", "MemoryWall");
    EXPECT_EQ(session->started, 1);
}

TEST(TrainingAppConfig, PublishesItsFieldsWhenItWakes) {
    platform::Device device;
    EXPECT_FALSE(training::AppConfig::IsLocal());
    EXPECT_FALSE(training::AppConfig::AllowQuit());
    // No value means that no config has woken yet, which differs from a config that lists no
    // games.
    EXPECT_FALSE(training::AppConfig::AvailableGames().has_value());

    platform::Entity* entity = platform::Entity::Create("Config");
    // A component added to an active entity wakes at once, before its fields could be filled. The
    // entity therefore stays inactive until they are set, and SetActive(true) publishes them.
    entity->SetActive(false);
    auto* config = entity->AddComponent<training::AppConfig>();
    config->_isLocal = true;
    config->_allowQuit = true;
    training::AppConfig::LocalGameConfig memoryWall;
    memoryWall.GameType = GameType::MemoryWall;
    memoryWall._overrideGameProperties = true;
    config->_availableGames = {memoryWall};
    entity->SetActive(true);
    EXPECT_TRUE(training::AppConfig::IsLocal());
    EXPECT_TRUE(training::AppConfig::AllowQuit());
    ASSERT_EQ(training::AppConfig::AvailableGames()->size(), 1u);
    // The field was set to true, yet the accessor answers false on this device, so the field alone
    // does not tell the effective value.
    EXPECT_FALSE(training::AppConfig::AvailableGames()->at(0).OverrideGameProperties());
}

TEST(DataManager, ChoosesTheServiceOnceByOfflineMode) {
    platform::Device device;
    auto* online = platform::Entity::Create("Data")->AddComponent<Mindloft::DataManager>();
    EXPECT_EQ(Mindloft::DataManager::Instance(), online);
    // No config has woken yet, so IsLocal is false and this manager gets a service other than
    // LocalService.
    auto* rest = online->Service();
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(dynamic_cast<Mindloft::REST::LocalService*>(rest), nullptr);

    platform::Entity* configEntity = platform::Entity::Create("Config");
    configEntity->SetActive(false);
    configEntity->AddComponent<training::AppConfig>()->_isLocal = true;
    configEntity->SetActive(true);
    EXPECT_EQ(online->Service(), rest);  // kept, whatever the mode says now

    // A second manager makes its own choice and now sees IsLocal as true. It also takes over
    // Instance, unlike UserSessionManager, where the first one stays.
    auto* offline = platform::Entity::Create("Data 2")->AddComponent<Mindloft::DataManager>();
    EXPECT_EQ(Mindloft::DataManager::Instance(), offline);
    auto* local = dynamic_cast<Mindloft::REST::LocalService*>(offline->Service());
    ASSERT_NE(local, nullptr);
    ASSERT_TRUE(local->AvailableGames.has_value());
    EXPECT_TRUE(local->AvailableGames->empty());  // every game
    // The local service is a component on the manager's own entity.
    EXPECT_EQ(local->entity(), offline->entity());
}

TEST(AppSessionController, MenuAndSystemButtonsTogglePause) {
    platform::Device device;
    Seams seams;
    auto* session = platform::Entity::Create("Session")->AddComponent<TestSession>();
    // Both buttons act on one pause state: two menu presses pause and resume, then the system
    // press pauses again. No frame is stepped, so the list holds only what the buttons caused.
    seams.input.menu.Invoke(nullptr);
    seams.input.menu.Invoke(nullptr);
    seams.input.system.Invoke(nullptr);
    EXPECT_THAT(session->calls, ElementsAre("Pause(true)", "Pause(false)", "Pause(true)"));

    // Destroying the session must remove its handlers, or the next press would call into a
    // destroyed object.
    platform::DestroyImmediate(session->entity());
    seams.input.menu.Invoke(nullptr);  // nobody listens any more
    EXPECT_EQ(seams.input.menu.Count(), 0u);
}

TEST(AppSessionController, FocusDrivesTheTimeScaleButAPausedSessionStaysAtZero) {
    platform::Device device;
    Seams seams;
    auto* session = platform::Entity::Create("Session")->AddComponent<TestSession>();
    device.StepFrames(1);
    // The first frame's focus gain arrives as Focus(false) on this family; the frame's update then
    // focuses again.
    EXPECT_THAT(session->calls, ElementsAre("Pause(false)", "Focus(false)", "Focus(true)"));
    EXPECT_EQ(platform::Time::TimeScale(), 1.0);

    seams.input.menu.Invoke(nullptr);
    ASSERT_TRUE(session->IsPaused());
    // Each round tests two paths, the notification itself and the focus call of the following
    // frame. Neither may lift the time scale from 0, or regaining focus would resume a paused
    // session.
    for (bool focused : {false, true}) {
        device.SendFocus(focused);
        EXPECT_EQ(platform::Time::TimeScale(), 0.0) << focused;
        device.StepFrames(1);
        EXPECT_EQ(platform::Time::TimeScale(), 0.0) << focused;
    }
    // The last round gave focus back, so the player is enabled although the session is still
    // paused.
    EXPECT_EQ(seams.player.enables.back(), true);

    // The device's pause notification passes its value on instead of toggling: the session was
    // already paused and still gets Pause(true).
    device.SendPause(true);
    EXPECT_EQ(session->calls.back(), "Pause(true)");
}

TEST(AppSessionController, OculusIgnoresFocusNotifications) {
    platform::Device device;
    Seams seams;
    // Set before the session is created, so that it never runs under the default family of the
    // fake.
    seams.platformInfo.family = DeviceFamily::Oculus;
    auto* session = platform::Entity::Create("Session")->AddComponent<TestSession>();
    device.StepFrames(1);
    // The call list must stay as the first frame left it, and time must keep running.
    device.SendFocus(false);
    EXPECT_THAT(session->calls, ElementsAre("Pause(false)", "Focus(true)"));  // only the per-frame focus
    EXPECT_EQ(platform::Time::TimeScale(), 1.0);
}

TEST(AppSessionController, PointerAndGuideRobot) {
    platform::Device device;
    Seams seams;
    auto* session = platform::Entity::Create("Session")->AddComponent<TestSession>();
    session->EnablePlayerInteraction(true);
    session->EnablePlayerInteraction(false);
    EXPECT_THAT(seams.pointer.calls, ElementsAre(true, false));

    int arrivals = 0;
    session->Loading(true, [&](IGuideRobot*, glm::vec3) { ++arrivals; });
    // A move without a callback is allowed, and it still displaces the handler of the move before
    // it.
    session->Loading(false, nullptr);
    EXPECT_THAT(seams.robot.moves, ElementsAre("loading", "idle"));
    seams.robot.Arrive(glm::vec3(1));
    EXPECT_EQ(arrivals, 0);  // replaced by the later move

    // A callback is used up by its first arrival, so two arrivals add only one to the count.
    session->Loading(true, [&](IGuideRobot*, glm::vec3) { ++arrivals; });
    seams.robot.Arrive(glm::vec3(1));
    seams.robot.Arrive(glm::vec3(1));
    EXPECT_EQ(arrivals, 1);

    // With no robot registered, Loading has to log and return.
    Seam<IGuideRobot>::Reset();
    platform::testing::LogCapture log;
    session->Loading(true, nullptr);
    EXPECT_TRUE(log.ContainsPrefix("Loading needs the guide robot"));
}

TEST(AppDebug, ShownOnThePlayersCameraOnlyInDebugBuilds) {
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug);
        platform::Device::Options options;
        options.application.isDebugBuild = debug;
        platform::Device device(options);
        Seams seams;
        // The camera has to be there before AppDebug is added, because the overlay attaches itself
        // on waking; no frame is stepped here.
        seams.player.camera = platform::Entity::Create("Camera");
        platform::Entity* overlay = platform::Entity::Create("Overlay");
        // A position other than zero makes the reset visible: (1, 2, 3) becomes (0, 0, 0) once
        // attached to the camera.
        overlay->SetLocalPosition({1, 2, 3});
        overlay->AddComponent<AppDebug>();
        EXPECT_EQ(overlay->ActiveSelf(), debug);
        EXPECT_EQ(overlay->Parent() == seams.player.camera, debug);
        if (debug) {
            EXPECT_EQ(overlay->LocalPosition(), glm::vec3(0));
        }
    }
}

TEST(GameTypeHelper, NamesIdsAndLabels) {
    platform::Device device;
    // Names match exactly, case included, so memorywall is not found. A scene that is no game,
    // such as Onboarding, also gives NotDefined.
    const std::pair<const char*, GameType> scenes[] = {
        {"React", GameType::React},
        {"MemoryWall", GameType::MemoryWall},
        {"HideAndSeek", GameType::HideAndSeek},
        {"Balance", GameType::Balance},
        {"Pizza", GameType::Pizza},
        {"memorywall", GameType::NotDefined},
        {"Onboarding", GameType::NotDefined},
    };
    for (const auto& [scene, type] : scenes) {
        EXPECT_EQ(GameTypeHelper::ToGameType(std::string_view(scene)), type) << scene;
    }
    // Numeric ids have their own overload: 3 gives MemoryWall. ToGameId goes the other way, from
    // Pizza to 5.
    EXPECT_EQ(GameTypeHelper::ToGameType(3), GameType::MemoryWall);
    EXPECT_EQ(GameTypeHelper::ToGameId(GameType::Pizza), 5);
    EXPECT_EQ(GameTypeHelper::ToSceneName(GameType::HideAndSeek), "HideAndSeek");

    EXPECT_EQ(GameTypeHelper::ToLabel(GameType::Pizza), "Pizza Builder");  // no locale yet: built-in name
    EXPECT_FALSE(GameTypeHelper::ToLabel(GameType::NotDefined).has_value());
    // The label is looked up on each call, so a locale set now changes the next result.
    Mindloft::Localization::LocaleManager::SetLocale(Mindloft::Localization::Locale::zh_CN);
    EXPECT_EQ(GameTypeHelper::ToLabel(GameType::MemoryWall), "\xE8\xAE\xB0\xE5\xBF\x86\xE5\xA2\x99");
}

}  // namespace
}  // namespace tessel
