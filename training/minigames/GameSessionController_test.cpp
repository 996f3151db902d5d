/*
 * Tests the session controller by comparing two ordered logs: the requests a scripted data service
 * received, and a journal shared by the session events and the recorded game. A table of scenarios
 * covers in-room play and runs under two answer timings, so a step that depends on when the
 * service replies shows up as a different log. The second fixture uses registered scenes and the
 * scene loader to check the way into a game scene and back. Work on the world runs inside
 * device.Run, and frames are stepped in between to let answers and loads arrive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/QueuePump.h"
#include "training/minigames/GameController.h"
#include "training/minigames/GameSessionController.h"
#include "training/minigames/testing/FakeDataService.h"
#include "training/minigames/testing/RecordingGame.h"
#include "training/platform/scenes/IGameMoment.h"
#include "training/platform/scenes/SceneController.h"
#include "training/platform/scenes/SceneLoader.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/testing/FakeSeams.h"

namespace Mindloft::MiniGames {
namespace {

using tessel::ResumeActionType;
using testing::FakeDataService;
using testing::RecordingGame;
using Reply = FakeDataService::Reply;
using Strings = std::vector<std::string>;
using Timing = FakeDataService::Timing;

// A minimal game moment. The tests count how many moments reach the service, so the id and the
// value derived from it are enough.
class Moment : public tessel::IGameMoment {
public:
    explicit Moment(int32_t id) : m_Id(id) {}
    int32_t GetActionId() const override { return m_Id; }
    platform::DateTime GetTimestamp() const override { return platform::DateTime(); }
    Data GetData() const override { return {{"value", std::to_string(m_Id)}}; }

private:
    int32_t m_Id;
};

// Notes every event of the session controller in a journal, with what the host can read inside it.
void RecordSessionEvents(GameSessionController& session, Strings& journal) {
    // The handlers hold the journal by reference, so it has to outlive any event the controller
    // can raise. Each slot takes one handler, so a test that wants to add to one of these must
    // wrap it.
    session.SessionHasRequirements = [&journal](GameSessionController*,
                                                const GameSessionController::GamePtr& game) {
        journal.push_back("SessionHasRequirements " + Enums::GameTypeHelper::ToSceneName(game->GameType()));
    };
    session.SessionStarted = [&journal](GameSessionController*, const GameSessionController::GamePtr&,
                                        const REST::Data::Session& s) {
        journal.push_back("SessionStarted " + std::to_string(s.id));
    };
    session.SessionStartFailed = [&journal](GameSessionController* sender, const std::string& error) {
        // The suffix exposes a session still held while the failure is reported. Expected entries
        // without " (open)" thus prove that the controller dropped it before raising the event.
        journal.push_back("SessionStartFailed " + error + (sender->HasActiveSession() ? " (open)" : ""));
    };
    session.SessionWillEnd = [&journal](GameSessionController*, const GameSessionController::GamePtr&,
                                        const REST::Data::Session&, const GameSessionController::ResultPtr&) {
        journal.push_back("SessionWillEnd");
    };
    session.SessionEnded = [&journal](GameSessionController* sender, const GameSessionController::GamePtr&,
                                      const REST::Data::Session&, const GameSessionController::ResultPtr&) {
        // The scene is added if a loader has a current one. Stage runs end without a suffix, while
        // the road test ends in " in quenda", which shows that the host scene was back before the
        // event.
        std::string scene;
        if (tessel::SceneLoader* loader = tessel::SceneLoader::Instance()) {
            scene = loader->CurrentScene() ? " in " + loader->CurrentScene()->Name : "";
        }
        // Expected entries read "active" because the controller clears the session and the game
        // after the handler returns, so both can still be read here.
        journal.push_back(std::string("SessionEnded ") +
                          (sender->HasActiveSession() ? "active " : "closed ") +
                          Enums::GameTypeHelper::ToSceneName(sender->CurrentGameType()) + scene);
    };
    session.SessionEndFailed = [&journal](GameSessionController*, const GameSessionController::ResultPtr&,
                                          const std::string& error) {
        journal.push_back("SessionEndFailed " + error);
    };
}

// A host scene on its own device: the session controller on "Session Host", the data manager with a
// scripted service, a scene loader and, for in-room play, a game-scene controller whose game records
// its events into the same journal.
class SessionStage {
public:
    SessionStage(Timing timing, bool inRoom) : game(&journal) {
        // The components are created inside the device's Run, where the tests also make their
        // later calls on them.
        device.Run([&] {
            platform::Entity* data = platform::Entity::Create("Data");
            service = data->AddComponent<FakeDataService>();
            service->timing = timing;
            data->AddComponent<DataManager>()->SetService(service);
            data->AddComponent<tessel::SceneLoader>();
            session = platform::Entity::Create("Session Host")->AddComponent<GameSessionController>();
            RecordSessionEvents(*session, journal);
            // With a controller in the world, the session controller finds it and loads no scene.
            // Without one it takes the scene road, and controller stays null, so steps that use it
            // need inRoom.
            if (inRoom) {
                controller = platform::Entity::Create("Room game")->AddComponent<GameController>();
                game.Attach(*controller);
            }
            // The seam refers to the music member of this stage, which is why the destructor
            // resets it before the member goes away.
            tessel::Seam<tessel::IMusicPlayer>::Set(music);
        });
    }
    ~SessionStage() {
        device.Run([] { tessel::Seam<tessel::IMusicPlayer>::Reset(); });
    }

    platform::testing::LogCapture log;
    platform::Device device;
    Strings journal;
    FakeDataService* service = nullptr;
    GameSessionController* session = nullptr;
    GameController* controller = nullptr;
    RecordingGame game;
    tessel::testing::FakeMusic music;
};

struct Step {
    std::function<void(SessionStage&)> run;
};

// Builds the stored level as the service would deliver it. An empty argument leaves the level out
// altogether, which is a different case from any number.
std::shared_ptr<REST::Data::GameMeta> MetaAtLevel(std::optional<int32_t> level) {
    auto meta = std::make_shared<REST::Data::GameMeta>();
    if (level) {
        meta->level = REST::Data::GameLevel{};
        meta->level->level = *level;
    }
    return meta;
}

// The defaults stand for the plain case: game 2, which is HideAndSeek, no forced tutorial and no
// workout. A wodId of 0 or less passes a null workout.
void Play(SessionStage& s, int32_t gameId = 2, bool forceTutorial = false, int32_t wodId = 0) {
    std::shared_ptr<REST::Data::Wod> wod;
    if (wodId > 0) {
        wod = std::make_shared<REST::Data::Wod>();
        wod->id = wodId;
    }
    s.session->PlayGame(gameId, forceTutorial, wod);
}

// Leaves an unfinished run the way a player does. GameCompleted stays false, so the session is
// abandoned instead of finished.
void ExitThroughThePauseMenu(SessionStage& s) {
    s.session->Pause();
    s.session->Resume(ResumeActionType::Exit);
}

// Hands in the record the game controller still holds, as a host does after SessionEndFailed.
void RetryTheEnd(SessionStage& s) {
    s.session->ProcessGameEndData(s.controller->SessionGameData());
}

TEST(GameSessionControllerTest, RunsEveryScenarioAgainstALaterAndAnOfflineLikeService) {
    // One row of the table. The script changes the service before the first step, and requests and
    // events must match completely and in order. sessionOpenAfter is true for runs still in
    // progress and for ends that failed; inRoom is false for the row that needs the scene road.
    struct Scenario {
        const char* name;
        std::function<void(FakeDataService&)> script;
        std::vector<Step> steps;
        Strings requests;
        Strings events;
        bool sessionOpenAfter = false;
        bool inRoom = true;
    };
    const Step play{[](SessionStage& s) { Play(s); }};
    const Step finishTutorial{[](SessionStage& s) { s.controller->TutorialEnded(); }};
    const Step exit{[](SessionStage& s) { ExitThroughThePauseMenu(s); }};
    auto tutorialDone = [](FakeDataService&) {};  // the default: a tutorial record comes back
    auto notFound = [](FakeDataService& f) {
        // The reply carries a status code, a body and false for no record, the same shape as the
        // replies for a success without a record.
        f.replies["GetTutorial"] = {{404, "HTTP/1.1 404 Not Found", false}};
    };
    // The requests of an undisturbed start: game 2, start level 2 from the stored level 3, and -1
    // for no workout.
    const Strings started = {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 2 -1"};

    // Rows without a forced flag or an own level rely on the defaults the loop sets. A row's
    // script runs after those defaults and can override them.
    const std::vector<Scenario> scenarios = {
        {"needs headphones: nothing more until confirmed",
         [](FakeDataService& f) { f.game.needs_headphone = true; },
         {play, {[](SessionStage& s) {
              // The step runs while the flow waits for the host. The details are in, so the game
              // type is known, but no tutorial request has gone out and no session exists. The
              // confirmation at the end of the step lets the rest of the start follow.
              EXPECT_EQ(s.service->requests, Strings{"GetGameDetail 2"});
              s.session->Pause();  // no game yet: nothing happens
              s.session->Resume(ResumeActionType::Restart);
              EXPECT_FALSE(s.session->IsPauseAllowed());
              EXPECT_EQ(s.session->SessionStatus(), tessel::SceneStatusType::Default);
              EXPECT_EQ(s.session->CurrentGameType(), Enums::GameType::HideAndSeek);
              EXPECT_FALSE(s.session->HasActiveSession());
              s.session->GameRequirementsConfirmed();
          }}},
         started,
         {"SessionHasRequirements HideAndSeek", "SessionStarted 7", "Loaded", "GameWillStart", "GameStart 2"},
         true},
        {"404: the tutorial runs",
         notFound,
         {play},
         started,
         {"SessionStarted 7", "Loaded", "TutorialStart"},
         true},
        {"a tutorial record: straight to the game",
         tutorialDone,
         {play},
         started,
         {"SessionStarted 7", "Loaded", "GameWillStart", "GameStart 2"},
         true},
        {"success without a record: the tutorial runs",
         [](FakeDataService& f) {
             // A success status alone must not count as a finished tutorial; the missing record
             // decides.
             f.replies["GetTutorial"] = {{200, "", false}};
         },
         {play},
         started,
         {"SessionStarted 7", "Loaded", "TutorialStart"},
         true},
        {"forced tutorial flag: no tutorial request, straight to the game",
         notFound,
         {{[](SessionStage& s) { Play(s, 2, true); }}},
         {"GetGameDetail 2", "CreateGameSession 2 2 -1"},
         {"SessionStarted 7", "Loaded", "GameWillStart", "GameStart 2"},
         true},
        {"no stored level starts at -1",
         [](FakeDataService& f) { f.game.Meta = MetaAtLevel(std::nullopt); },
         {play},
         {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 -1 -1"},
         {"SessionStarted 7", "Loaded", "GameWillStart", "GameStart -1"},
         true},
        {"stored level 1 starts at 0",
         [](FakeDataService& f) { f.game.Meta = MetaAtLevel(1); },
         {play},
         {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 0 -1"},
         {"SessionStarted 7", "Loaded", "GameWillStart", "GameStart 0"},
         true},
        {"a workout's id goes with the session",
         tutorialDone,
         {{[](SessionStage& s) { Play(s, 2, false, 12); }}},
         {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 2 12"},
         {"SessionStarted 7", "Loaded", "GameWillStart", "GameStart 2"},
         true},
        {"leaving after the tutorial: completion, then abandon",
         notFound,
         {play, finishTutorial, exit},
         {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 2 -1", "SetTutorialCompleted 2",
          "AbandonGameSession 2 7 score 0"},
         {"SessionStarted 7", "Loaded", "TutorialStart", "GameWillStart", "GameStart 2",
          "GamePaused true Game", "GamePaused false Game", "GameStop", "WillUnload", "SessionWillEnd",
          "SessionEnded active HideAndSeek"}},
        {"a completed run finishes with its whole score and moments",
         tutorialDone,
         {play, {[](SessionStage& s) {
              // Two logged moments give "moments 2" in the finish request, and the level index 3
              // passed to GameEnded is sent as level 4.
              s.controller->LogMoment(std::make_shared<Moment>(1));
              s.controller->LogMoment(std::make_shared<Moment>(2));
              s.controller->GameEnded(1234, 3, nullptr);
          }}},
         {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 2 -1",
          "EndGameSession 2 7 score 1234 level 4 moments 2"},
         {"SessionStarted 7", "Loaded", "GameWillStart", "GameStart 2", "WillUnload", "SessionWillEnd",
          "SessionEnded active HideAndSeek"}},
        {"the score is cut toward zero",
         tutorialDone,
         {play, {[](SessionStage& s) {
              // Hands the record straight to the session controller, because this row needs a
              // fractional score: 1234.9 has to arrive as 1234. The game controller's own ending
              // is bypassed, so the journal has no WillUnload.
              auto data = s.controller->SessionGameData();
              data->GameCompleted = true;
              data->Score = 1234.9f;
              s.session->ProcessGameEndData(data);
          }}},
         {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 2 -1",
          "EndGameSession 2 7 score 1234 level 1 moments 0"},
         {"SessionStarted 7", "Loaded", "GameWillStart", "GameStart 2", "SessionWillEnd",
          "SessionEnded active HideAndSeek"}},
        {"details fail",
         [](FakeDataService& f) {
             // A failure at the first request stops the chain: no further request follows, and the
             // body of the reply becomes the error text.
             f.replies["GetGameDetail"] = {{500, "server down"}};
         },
         {play},
         {"GetGameDetail 2"},
         {"SessionStartFailed server down"}},
        {"details without a record",
         [](FakeDataService& f) {
             // A success without a game record must fail too. With no body to quote, the message
             // names the scene found from the id.
             f.replies["GetGameDetail"] = {{200, "", false}};
         },
         {play},
         {"GetGameDetail 2"},
         {"SessionStartFailed The details of game HideAndSeek could not be read"}},
        {"tutorial status fails",
         [](FakeDataService& f) {
             f.replies["GetTutorial"] = {{401, "unauthorized"}};
         },
         {play},
         {"GetGameDetail 2", "GetTutorial 2"},
         {"SessionStartFailed unauthorized"}},
        {"the session is not created",
         [](FakeDataService& f) {
             // The service refused to create a session, so there is nothing to abandon and no
             // AbandonGameSession request is expected.
             f.replies["CreateGameSession"] = {{409, "already playing"}};
         },
         {play},
         started,
         {"SessionStartFailed already playing"}},
        {"a game without a scene: the session is abandoned",
         tutorialDone,
         {{[](SessionStage& s) { Play(s, 1); }}},
         {"GetGameDetail 1", "GetTutorial 1", "CreateGameSession 1 2 -1", "AbandonGameSession 1 7 score 0"},
         {"SessionStarted 7", "SessionStartFailed The game scene 'React' does not exist"},
         false,
         false},
        {"the tutorial completion fails",
         [](FakeDataService& f) {
             // The 404 makes the tutorial run, so the result reports it as finished and the
             // completion is sent first. That request fails, so no abandon request may follow and
             // the session stays open.
             f.replies["GetTutorial"] = {{404, "", false}};
             f.replies["SetTutorialCompleted"] = {{500, "no completion"}};
         },
         {play, finishTutorial, exit},
         {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 2 -1", "SetTutorialCompleted 2"},
         {"SessionStarted 7", "Loaded", "TutorialStart", "GameWillStart", "GameStart 2",
          "GamePaused true Game", "GamePaused false Game", "GameStop", "WillUnload", "SessionWillEnd",
          "SessionEndFailed no completion"},
         true},
        {"the finish fails",
         [](FakeDataService& f) {
             // The finish is refused after the game has already ended. The session must stay open,
             // since the host needs it for another attempt.
             f.replies["EndGameSession"] = {{500, "not stored"}};
         },
         {play, {[](SessionStage& s) { s.controller->GameEnded(5, 0, nullptr); }}},
         {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 2 -1",
          "EndGameSession 2 7 score 5 level 1 moments 0"},
         {"SessionStarted 7", "Loaded", "GameWillStart", "GameStart 2", "WillUnload", "SessionWillEnd",
          "SessionEndFailed not stored"},
         true},
        {"a retry after a failed abandon sends the completion again",
         [](FakeDataService& f) {
             // The script holds one failing abandon reply, so the second abandon succeeds. The
             // retry repeats the whole end: SessionWillEnd is raised twice and
             // SetTutorialCompleted is sent twice before SessionEnded.
             f.replies["GetTutorial"] = {{404, "", false}};
             f.replies["AbandonGameSession"] = {{500, "not abandoned"}};
         },
         {play, finishTutorial, exit, {RetryTheEnd}},
         {"GetGameDetail 2", "GetTutorial 2", "CreateGameSession 2 2 -1", "SetTutorialCompleted 2",
          "AbandonGameSession 2 7 score 0", "SetTutorialCompleted 2", "AbandonGameSession 2 7 score 0"},
         {"SessionStarted 7", "Loaded", "TutorialStart", "GameWillStart", "GameStart 2",
          "GamePaused true Game", "GamePaused false Game", "GameStop", "WillUnload", "SessionWillEnd",
          "SessionEndFailed not abandoned", "SessionWillEnd", "SessionEnded active HideAndSeek"}},
    };

    for (Timing timing : {Timing::LaterFrame, Timing::LikeOffline}) {
        for (const Scenario& scenario : scenarios) {
            SCOPED_TRACE(std::string(scenario.name) +
                         (timing == Timing::LikeOffline ? " (offline-like)" : " (later)"));
            // A fresh stage for each row and timing keeps journals, replies and sessions from
            // leaking into the next run.
            SessionStage stage(timing, scenario.inRoom);
            stage.device.Run([&] {
                // Set before the script, so that a row can put its own level in place. Stored
                // level 3 appears as 2 in the requests and in GameStart.
                stage.service->game.Meta = MetaAtLevel(3);
                scenario.script(*stage.service);
            });
            for (const Step& step : scenario.steps) {
                stage.device.Run([&] { step.run(stage); });
                // Gives the answers of a chain time to arrive one after another before the next
                // step acts on their outcome.
                stage.device.StepFrames(12);
            }
            EXPECT_EQ(stage.service->requests, scenario.requests);
            EXPECT_EQ(stage.journal, scenario.events);
            stage.device.Run(
                [&] { EXPECT_EQ(stage.session->HasActiveSession(), scenario.sessionOpenAfter); });
        }
    }
}

// Checks what the event table leaves out: the music is asked for by the game scene's name even
// when that scene is not loaded, and Pause and Resume reach the running game controller.
TEST(GameSessionControllerTest, TheGameSceneMusicPlaysAndTheStartRecordNamesTheHost) {
    SessionStage stage(Timing::LikeOffline, true);
    stage.device.Run([&] {
        stage.service->game.Meta = MetaAtLevel(3);
        Play(stage);
    });
    stage.device.StepFrames(3);
    EXPECT_EQ(stage.music.played, Strings{"HideAndSeek"});
    stage.device.Run([&] {
        EXPECT_TRUE(stage.session->HasActiveSession());
        EXPECT_TRUE(stage.session->IsPauseAllowed());
        EXPECT_EQ(stage.session->SessionStatus(), tessel::SceneStatusType::Game);
        stage.session->Pause();
        EXPECT_TRUE(stage.controller->IsPaused());
        stage.session->Resume(ResumeActionType::Resume);
        EXPECT_FALSE(stage.controller->IsPaused());
    });
}

// The scene road with the real scene manager: a host scene "quenda" with the session controller, the
// game scene "HideAndSeek" with its game-scene controller, an unrelated scene "Extras" and a scene
// "MemoryWall" that has no game-scene controller.
Strings* g_RoadJournal = nullptr;
// Globals, because the scene builders run whenever the loader loads a scene. They read these
// pointers at that moment, so SetUp fills them before the first load.
RecordingGame* g_RoadGame = nullptr;

void RegisterRoadScenes() {
    // Each builder makes a new root with a SceneController and hangs its other objects under it,
    // so that they belong to the scene being built.
    auto sceneRoot = [](const std::string& name) {
        platform::Entity* root = platform::Entity::Create(name + " root");
        root->AddComponent<SceneController>();
        return root;
    };
    platform::SceneRegistry::Register("quenda", 41, [sceneRoot] {
        platform::Entity* root = sceneRoot("quenda");
        auto* session = platform::Entity::Create("Session Host", root)->AddComponent<GameSessionController>();
        RecordSessionEvents(*session, *g_RoadJournal);
    });
    platform::SceneRegistry::Register("HideAndSeek", 42, [sceneRoot] {
        platform::Entity* root = sceneRoot("HideAndSeek");
        auto* controller = platform::Entity::Create("Game", root)->AddComponent<GameController>();
        g_RoadGame->Attach(*controller);
    });
    platform::SceneRegistry::Register("Extras", 43, [sceneRoot] { sceneRoot("Extras"); });
    // The scene exists but has no GameController below its root, which sends the session
    // controller into its abandon path after a successful load.
    platform::SceneRegistry::Register("MemoryWall", 44, [sceneRoot] { sceneRoot("MemoryWall"); });
}

// Starts each test with quenda loaded and its session controller found. The device is declared
// after the journal and the game, so it is destroyed before them and what it runs can still write
// to them.
class GameSceneRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_RoadJournal = &journal;
        g_RoadGame = &game;
        RegisterRoadScenes();
        device.Run([&] {
            platform::Entity* programme = platform::Entity::Create("Programme");
            // The service and the loader have to live on while scenes come and go, so their entity
            // is kept across loads.
            platform::KeepAcrossLoads(programme);
            service = programme->AddComponent<FakeDataService>();
            service->game.Meta = MetaAtLevel(1);
            programme->AddComponent<DataManager>()->SetService(service);
            loader = programme->AddComponent<tessel::SceneLoader>();
            // Added before any session controller listens, so the journal shows a load end ahead
            // of the events the controller raises in response to it.
            loader->LoadEnd().Add([this](tessel::ISceneLoader*, std::string current, std::string last) {
                journal.push_back("LoadEnd " + current + " " + last);
            });
            loader->Load("quenda", false);
        });
        // Loading takes several frames. The session controller is looked up afterwards because the
        // builder of quenda creates it.
        ASSERT_TRUE(platform::testing::StepUntil(
            device, [&] { return Current() == "quenda"; }, 5.0));
        device.Run([&] { session = platform::FindFirst<GameSessionController>(); });
        ASSERT_NE(session, nullptr);
        // Drops the entry for the load of quenda itself, so the tests compare their own events
        // alone.
        journal.clear();
    }
    void TearDown() override {
        g_RoadJournal = nullptr;
        g_RoadGame = nullptr;
    }

    // Copies the name out of the device's Run; an empty string stands for no current scene.
    std::string Current() {
        std::string name;
        device.Run([&] { name = loader->CurrentScene() ? loader->CurrentScene()->Name : ""; });
        return name;
    }

    platform::testing::LogCapture log;
    Strings journal;
    RecordingGame game{&journal};
    platform::Device device;
    FakeDataService* service = nullptr;
    tessel::SceneLoader* loader = nullptr;
    GameSessionController* session = nullptr;
    GameSessionController::ResultPtr endedWith;
};

TEST_F(GameSceneRoadTest, TheGameSceneIsLoadedBesideTheHostAndTheSessionEndsBackInTheHost) {
    device.Run([&] {
        // Another load, started just after the game scene's, finishes first.
        loader->LoadStart.Add([this](tessel::ISceneLoader*, std::string, std::string name) {
            // Extras does not match the condition, so its own load start triggers no further load.
            // Its load end comes first and must neither start the game nor end the session.
            if (name == "HideAndSeek") {
                loader->Load("Extras", false);
            }
        });
        session->PlayGame(2, false, nullptr);
        // Assigning to the slot replaces the recording handler, so it is kept and called from the
        // new one. The slot is read when the event is raised, so changing it after PlayGame is
        // early enough.
        auto recorded = session->SessionEnded;
        session->SessionEnded =
            [this, recorded](GameSessionController* sender, const GameSessionController::GamePtr& ended,
                             const REST::Data::Session& s, const GameSessionController::ResultPtr& data) {
                endedWith = data;
                recorded(sender, ended, s, data);
            };
    });
    // Waits for the recorded start; the test takes a time of 0 or more as a sign that the event
    // has happened.
    ASSERT_TRUE(platform::testing::StepUntil(
        device, [&] { return game.TimeOf("GameStart 0") >= 0; }, 5.0));
    // The load end of Extras passes without effect. The game starts only after HideAndSeek reports
    // its own, at level 0 from the stored level 1.
    EXPECT_EQ(journal, (Strings{"SessionStarted 7", "LoadEnd Extras quenda", "LoadEnd HideAndSeek quenda",
                                "Loaded", "GameWillStart", "GameStart 0"}));
    journal.clear();
    device.Run([&] {
        GameController* controller = platform::FindFirst<GameController>();
        // Inside a lambda a failed ASSERT leaves only the lambda, which here still protects the
        // lines below from a null controller.
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->entity()->GetScene().Name(), "HideAndSeek");
        controller->GameEnded(300, 2, nullptr);
    });
    // rfind with position 0 tests for a prefix, so the wait ends whatever follows the event name.
    // SessionEndFailed does not match it.
    ASSERT_TRUE(platform::testing::StepUntil(
        device, [&] { return !journal.empty() && journal.back().rfind("SessionEnded", 0) == 0; }, 5.0));
    // The order is the point: the session is closed at the service while the game scene is still
    // current, and the host hears SessionEnded after the load end of the way back.
    EXPECT_EQ(journal, (Strings{"WillUnload", "SessionWillEnd", "LoadEnd quenda HideAndSeek",
                                "SessionEnded active HideAndSeek in quenda"}));
    ASSERT_NE(endedWith, nullptr) << "the host hears the run's result after the way back";
    EXPECT_TRUE(endedWith->GameCompleted);
    EXPECT_EQ(endedWith->Score, 300.0f);
    EXPECT_EQ(service->requests.back(), "EndGameSession 2 7 score 300 level 3 moments 0");
    // The game scene may still be loaded when SessionEnded arrives, so its removal is awaited
    // separately.
    ASSERT_TRUE(platform::testing::StepUntil(
        device, [&] { return !loader->GetLoadedScene("HideAndSeek"); }, 5.0));
    // The handler still saw an active session; after it returned, the controller must have let go
    // of both the session and the game.
    device.Run([&] {
        EXPECT_FALSE(session->HasActiveSession());
        EXPECT_EQ(session->CurrentGameType(), Enums::GameType::NotDefined);
    });
}

// Game 3 belongs to MemoryWall. The scene loads, no controller is found in it, and the start has
// to be undone with the host scene current again.
TEST_F(GameSceneRoadTest, AGameSceneWithoutAGameControllerEndsTheStartBackInTheHost) {
    device.Run([&] { session->PlayGame(3, false, nullptr); });
    ASSERT_TRUE(platform::testing::StepUntil(
        device, [&] { return !journal.empty() && journal.back().rfind("SessionStartFailed", 0) == 0; }, 5.0));
    // The second load end names MemoryWall as the scene left, yet no SessionEnded follows, because
    // the controller had already stopped listening. The failure entry has no " (open)", so the
    // session was dropped by then.
    EXPECT_EQ(journal, (Strings{"SessionStarted 7", "LoadEnd MemoryWall quenda", "LoadEnd quenda MemoryWall",
                                "SessionStartFailed The game scene 'MemoryWall' has no GameController"}));
    // The session had been created before the scene was loaded, so the failed start must also
    // close it at the service.
    EXPECT_EQ(service->requests.back(), "AbandonGameSession 3 7 score 0");
    EXPECT_EQ(Current(), "quenda");
}

}  // namespace
}  // namespace Mindloft::MiniGames
