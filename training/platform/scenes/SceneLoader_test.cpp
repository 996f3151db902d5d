/*
 * Runs the loader on a simulated device with small scenes registered in code and checks the order
 * of events through a text journal. Scene controllers and loader listeners write lines into it,
 * and the tests step frames until an expected LoadEnd line shows up, because a fresh load needs
 * frames while a re-activation finishes within the call. Further tests play a game session through
 * the local service and check the controller's typed records and the label effect on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/scenes/SceneController.h"
#include "training/platform/scenes/SceneLabelEffect.h"
#include "training/platform/scenes/SceneLoader.h"

namespace tessel {
namespace {

using Mindloft::SceneController;
using Record = SceneLoader::Record;

// The journal of the running fixture test, null otherwise. Scene builders go into a static
// registry and know nothing of the fixture, so they reach the journal through this pointer.
std::vector<std::string>* g_Journal = nullptr;

void Note(const std::string& line) {
    if (g_Journal) {
        g_Journal->push_back(line);
    }
}

// Gives "none" without a record and "?" for a record that names no scene. The tests use the scene
// name as a label to follow a record from the request to the event.
std::string Describe(const Record& record) {
    return record ? record->FromSceneName().value_or("?") : "none";
}

// A scene whose root carries a controller that writes its events into the journal.
void RegisterWatchedScene(const std::string& name, int buildIndex) {
    // The builder and its listeners keep their own copies of the name, since they run when the
    // scene loads, after this function has returned.
    platform::SceneRegistry::Register(name, buildIndex, [name] {
        auto* controller = platform::Entity::Create(name + " root")->AddComponent<SceneController>();
        controller->Loaded.Add([name](SceneController* c) {
            // Checks that Loaded comes before the registration: if the loader registered first,
            // the line would end in "(registered)" and match none of the expected ones.
            bool registered = SceneLoader::Instance() && SceneLoader::Instance()->GetLoadedScene(name);
            Note(name + " Loaded " + Describe(c->DataInput) + (registered ? " (registered)" : ""));
        });
        controller->ActiveStatusChanged.Add([name](SceneController*, bool active, Record record) {
            Note(name + " Active " + (active ? "true " : "false ") + Describe(record));
        });
        controller->WillUnload.Add([name](SceneController*) { Note(name + " WillUnload"); });
    });
}

Record MakeRecord(const std::string& from) {
    return std::make_shared<SceneData>(from);
}

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Journal = &journal;
        RegisterWatchedScene("Onboarding", 40);
        RegisterWatchedScene("quenda", 41);
        RegisterWatchedScene("MemoryWall", 42);
        // Without a controller on its root this scene gets loaded but not registered.
        platform::SceneRegistry::Register("Plain", 43, [] { platform::Entity::Create("Plain root"); });
        device.Run([&] {
            platform::Entity* object = platform::Entity::Create("Loader");
            // The loader must survive the scene changes it is tested with.
            platform::KeepAcrossLoads(object);
            loader = object->AddComponent<SceneLoader>();
            loader->LoadStart.Add([](ISceneLoader*, std::string active, std::string name) {
                Note("LoadStart " + active + " " + name);
            });
            loader->LoadEnd().Add([](ISceneLoader*, std::string current, std::string last) {
                Note("LoadEnd " + current + " " + last);
            });
        });
    }
    // The members are destroyed after TearDown, so events raised while the device goes away find
    // no journal to write to.
    void TearDown() override { g_Journal = nullptr; }

    // Steps frames until the journal holds `line` (at most two seconds of frames).
    bool StepUntilNoted(const std::string& line) {
        // 144 frames are two seconds at 72 frames a second. The journal is searched before each
        // step, so a line that is already there costs no frame.
        for (int frame = 0; frame < 144; ++frame) {
            if (std::find(journal.begin(), journal.end(), line) != journal.end()) {
                return true;
            }
            device.StepFrames(1);
        }
        return false;
    }

    // Moves the device from its initial scene, "Untitled", to Onboarding and then clears the
    // journal, so a test sees only the events it causes itself.
    void StartInOnboarding() {
        device.Run([&] { loader->Load("Onboarding", false); });
        ASSERT_TRUE(StepUntilNoted("LoadEnd Onboarding Untitled"));
        journal.clear();
    }

    std::vector<std::string> journal;
    platform::Device device;
    SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, AGameSceneIsLoadedBesideTheMainSceneAndLeftAgain) {
    device.Run([&] {
        // No scene has finished loading, so the registry does not exist yet and both lookups give
        // null.
        EXPECT_EQ(loader->GetLoadedScene("Onboarding"), nullptr);
        EXPECT_EQ(loader->CurrentScene(), nullptr);
        EXPECT_EQ(TrainingSeams::SceneLoader.Get(), loader);
    });
    StartInOnboarding();
    // Set to something, so that the null found after the load shows that the change of the active
    // scene cleared it.
    device.Run([&] { platform::RenderSettings::Current().skybox = std::make_shared<platform::Material>(); });

    device.Run([&] { loader->Load("MemoryWall", false, MakeRecord("to game")); });
    ASSERT_TRUE(StepUntilNoted("LoadEnd MemoryWall Onboarding"));
    // The order of a fresh load: the record arrives with Loaded, the old scene is deactivated
    // without one, and LoadEnd comes last.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"LoadStart Onboarding MemoryWall", "MemoryWall Loaded to game",
                                        "Onboarding Active false none", "LoadEnd MemoryWall Onboarding"}));
    device.Run([&] {
        EXPECT_TRUE(loader->GetLoadedScene("Onboarding"));
        EXPECT_EQ(loader->CurrentScene(), loader->GetLoadedScene("MemoryWall"));
        EXPECT_FALSE(loader->CurrentScene()->IsActive);  // a fresh load is never told it is active
        EXPECT_EQ(platform::RenderSettings::Current().skybox, nullptr);
    });

    journal.clear();
    // Onboarding is still registered, so it is re-activated inside this call and the journal can
    // be compared without stepping a frame. There is no LoadStart line, and MemoryWall, which is
    // to be unloaded, hears of it after LoadEnd.
    device.Run([&] { loader->BackToMainScene(MakeRecord("result")); });
    EXPECT_EQ(journal, (std::vector<std::string>{"Onboarding Active true result",
                                                 "LoadEnd Onboarding MemoryWall", "MemoryWall WillUnload"}));
    // The unload was only requested so far; the registry entry goes when the scene manager reports
    // the scene unloaded.
    device.StepFrames(10);
    device.Run([&] {
        EXPECT_EQ(loader->GetLoadedScene("MemoryWall"), nullptr);
        EXPECT_EQ(loader->CurrentScene(), loader->GetLoadedScene("Onboarding"));
        EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), "Onboarding");
    });
}

TEST_F(SceneLoaderTest, TheMainSceneIsOnboardingBeforeQuenda) {
    StartInOnboarding();
    device.Run([&] { loader->Load("quenda", false); });
    ASSERT_TRUE(StepUntilNoted("LoadEnd quenda Onboarding"));
    journal.clear();
    // Both main scenes are registered and quenda is the active one, yet Onboarding is chosen
    // because the loader tries it first.
    device.Run([&] { loader->BackToMainScene(nullptr); });
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "Onboarding Active true none");
}

TEST_F(SceneLoaderTest, OverlappingLoadsEachTakeTheirOwnRecord) {
    platform::testing::LogCapture log;
    StartInOnboarding();
    // Four requests without a frame between them: two watched scenes, one without a controller and
    // one name that is not registered.
    device.Run([&] {
        loader->Load("MemoryWall", false, MakeRecord("for the wall"));
        loader->Load("quenda", false, MakeRecord("for quenda"));
        loader->Load("Plain", false, MakeRecord("for plain"));
        loader->Load("Nowhere", false, MakeRecord("lost"));
    });
    ASSERT_TRUE(StepUntilNoted("LoadEnd MemoryWall Onboarding"));
    // Plain also reports Onboarding as the previous scene, although other scenes were requested
    // before it: each routine reads the active scene when it starts, before any of the loads has
    // finished.
    ASSERT_TRUE(StepUntilNoted("LoadEnd Plain Onboarding"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "MemoryWall Loaded for the wall"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "quenda Loaded for quenda"), journal.end());
    device.StepFrames(5);
    device.Run([&] {
        EXPECT_EQ(loader->GetLoadedScene("Plain"), nullptr);  // loaded, but without a controller
        EXPECT_TRUE(platform::SceneManager::Current().GetSceneByName("Plain").IsValid());
    });
    // LoadStart is raised before the build is asked for the scene, so even an unknown name leaves
    // one line.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& l) { return l.find("Nowhere") != std::string::npos; }),
              1)
        << "only its LoadStart";
    EXPECT_TRUE(log.ContainsPrefix("SceneLoader: the build has no scene 'Nowhere'"));
}

// One game played offline from the main scene, as the game session drives it, without the game itself.
TEST_F(SceneLoaderTest, AGamePlayedOfflineGoesThroughTheServiceAndTheLoader) {
    StartInOnboarding();
    Mindloft::REST::LocalService* service = nullptr;
    std::optional<Mindloft::REST::Data::Session> session;
    device.Run([&] {
        service = platform::Entity::Create("Data")->AddComponent<Mindloft::REST::LocalService>();
        // Game 3 is started at level 2, the value that comes back as the session's start_level.
        // The answer arrives through the callback, so the session is checked only after a frame
        // has passed.
        service->CreateGameSession(
            3, 2, -1,
            [&](const auto&, const std::optional<Mindloft::REST::Data::Session>& s) { session = s; });
    });
    device.StepFrames(1);
    ASSERT_TRUE(session);
    auto toGame = std::make_shared<SceneDataToGame>("MemoryWall", "Onboarding");
    toGame->LevelStart = session->start_level;
    device.Run([&] { loader->Load("MemoryWall", false, toGame); });
    ASSERT_TRUE(StepUntilNoted("LoadEnd MemoryWall Onboarding"));

    auto result = std::make_shared<SceneDataFromGame>();
    result->Score = 42;
    // The run starts at 2 and climbs one level: 3 is stored, CurrentLevel reads it as 4, and 4 is
    // the level expected in the cached game below.
    result->SetCurrentLevel(toGame->LevelStart + 1);
    result->End();
    std::optional<Mindloft::REST::Data::Session> ended;
    device.Run([&] {
        Mindloft::REST::Data::Game game;
        game.id = 3;
        service->EndGameSession(game, *session, *result,
                                [&](const auto&, const std::optional<Mindloft::REST::Data::Session>& s) {
                                    ended = s;
                                    // The way back starts inside the service's answer, so the main
                                    // scene returns only once the session has been ended, and it
                                    // receives the same result record the service was given.
                                    loader->BackToMainScene(result);
                                });
    });
    ASSERT_TRUE(StepUntilNoted("LoadEnd Onboarding MemoryWall"));
    ASSERT_TRUE(ended);
    std::shared_ptr<Mindloft::REST::Data::Game> cached;
    device.Run([&] {
        service->GetGameDetail(
            3, [&](const auto&, const std::shared_ptr<Mindloft::REST::Data::Game>& game) { cached = game; });
    });
    // Leaves time for the game detail to arrive and for the unload of MemoryWall to finish, which
    // the last check relies on.
    device.StepFrames(10);
    ASSERT_TRUE(cached && cached->Meta && cached->Meta->sessions && cached->Meta->level);
    EXPECT_EQ(cached->Meta->sessions->back().id, ended->id);
    EXPECT_EQ(cached->Meta->sessions->back().start_level, 2);
    EXPECT_EQ(cached->Meta->highscore, 42);
    EXPECT_EQ(cached->Meta->level->level, 4);
    device.Run([&] {
        // The settings are read directly to show that the score and the session were also stored
        // there and are not just held in the cached game.
        auto stored =
            platform::json::Parse(platform::SettingsStore::Current().GetString("quenda_MemoryWall_meta"));
        ASSERT_TRUE(stored);
        EXPECT_EQ((*stored)["highscore"], 42);
        EXPECT_EQ((*stored)["sessions"].size(), 1u);
        EXPECT_EQ(loader->CurrentScene(), loader->GetLoadedScene("Onboarding"));
        EXPECT_EQ(loader->GetLoadedScene("MemoryWall"), nullptr);
    });
}

TEST(SceneControllerTest, RecordsAreHandedOutAsTheirOwnType) {
    platform::testing::LogCapture log;
    platform::Device device;
    device.Run([] {
        auto* controller = platform::Entity::Create("Game")->AddComponent<SceneController>();
        // A controller without a record gives null and logs nothing, which the count at the end
        // depends on.
        EXPECT_EQ(controller->GetInputData<SceneDataToGame>(), nullptr);
        controller->SceneLoaded(std::make_shared<SceneDataToGame>("MemoryWall", "Onboarding"));
        ASSERT_TRUE(controller->GetInputData<SceneDataToGame>());
        EXPECT_EQ(controller->GetInputData<SceneDataToGame>()->GameSceneName, "MemoryWall");
        EXPECT_TRUE(controller->IsLoaded);
        // The input is a SceneDataToGame, so this request fails the cast and logs the one expected
        // error. The output on the next line is missing altogether and gives null silently.
        EXPECT_EQ(controller->GetInputData<SceneDataFromGame>(), nullptr);
        EXPECT_EQ(controller->GetOutputData<SceneDataFromGame>(), nullptr);
    });
    // No loader has set the controller's Name, hence the gap before the colon.
    EXPECT_EQ(log.Count("SceneController : the input record is not of the expected type"), 1);
}

TEST(SceneLabelEffectTest, NumbersTextsAndTheEndOfTheClip) {
    platform::Device device;
    SceneLabelEffect* effect = nullptr;
    platform::ui::Text* label = nullptr;
    int ends = 0;
    device.Run([&] {
        // A controller of the test's own with a 0.5 s clip and the end event at its last moment,
        // using the literal names "play" and "Animation_End", so a change of the effect's
        // constants would show up here.
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddParameter("play", platform::AnimatorParameterType::Trigger);
        controller->AddState("Idle");
        controller->AddState("Show", 0.5f).events.push_back(platform::AnimationEvent{0.5f, "Animation_End"});
        controller->AddTransition("", "Show", {{platform::ConditionMode::If, "play"}});
        platform::Entity* object = platform::Entity::Create("Effect");
        label = platform::Entity::Create("Label", object)->AddComponent<platform::ui::Text>();
        effect = object->AddComponent<SceneLabelEffect>();
        effect->_animator =
            platform::Ref<platform::Animator>(object->AddComponent<platform::Animator>(controller));
        effect->_label = platform::Ref<platform::ui::Text>(label);
        effect->End.Add([&](SceneLabelEffect*) { ++ends; });
        effect->SetNumber(3);
        EXPECT_EQ(label->GetText(), "3");
        EXPECT_EQ(label->FontSize(), 300);
        effect->SetText("Go");
        EXPECT_EQ(label->FontSize(), 200);
        effect->Enable(false);
        EXPECT_EQ(label->GetText(), "");
        EXPECT_FALSE(label->entity()->ActiveSelf());
        effect->Enable(true);
        // Leaves a visible "2" on the label, so that the empty text at the end can only come from
        // the clip's end event.
        effect->SetNumber(2);
    });
    // Start has to run before the clip ends, since it adds the handler for the end event; this
    // frame lets it.
    device.StepFrames(1);
    device.Run([&] { effect->Play(); });
    // One second is twice the clip's length, and the end must still be counted only once.
    device.Advance(1.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_FALSE(label->entity()->ActiveSelf());
}

}  // namespace
}  // namespace tessel
