/*
 * Plays mini games from script lines that begin with "minigame", and logs what the games and their
 * session report. Check tests the form of a line; Run then passes it to the one MiniGameDriver,
 * which Ensure creates at the first command and finds again later. The driver plays a game in one
 * of two ways: in the room, with a game controller and arena it builds itself, or in the game's
 * own scene beside a host scene. Room games report through callbacks, whereas Update watches a
 * hide and seek game in its scene by comparing its state from frame to frame.
 */
#include "tools/tessel/MiniGameCommands.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/text/EnumNames.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Text.h"
#include "scenes/SampleGameScene.h"
#include "scenes/TrainingArenaTemplates.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/minigames/GameController.h"
#include "training/minigames/GameSessionController.h"
#include "training/minigames/MiniGameSeams.h"
#include "training/minigames/arena/PlayerStand.h"
#include "training/minigames/arena/VoidAnimator.h"
#include "training/minigames/arena/VoidController.h"
#include "training/minigames/hideandseek/GameManager.h"
#include "training/minigames/hideandseek/HideAndSeekRobot.h"
#include "training/minigames/hideandseek/Tutorial.h"
#include "training/minigames/kit/ScoreManager.h"
#include "training/minigames/kit/TutorialController.h"
#include "training/minigames/robot/Robot.h"
#include "training/minigames/robot/RobotSpawner.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/rig/Player.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/SceneController.h"
#include "training/platform/scenes/SceneLabelTemplate.h"
#include "training/platform/scenes/SceneLoader.h"
#include "training/platform/shell/DataManager.h"

namespace tessel::runner {
namespace {

using Mindloft::MiniGames::GameController;
using Mindloft::MiniGames::GameSessionController;
namespace Void = Mindloft::Rooms::Void;

// Ensure finds the driver again by this entity name, so no other entity should carry it.
constexpr const char* kObjectName = "MiniGameHost";
// The arena stands apart from the room it is opened in, and the player is taken onto its stand.
constexpr glm::vec3 kArenaPlace{0.0f, 0.0f, 400.0f};
// The training programme's host scene for games played in their own scene: it stays loaded beside the
// room, and the session comes back to it when the game's scene has ended.
constexpr const char* kHostScene = tessel::SceneLoader::SCENE_NAME_QUENDA;
constexpr int kHostSceneIndex = 190;
constexpr const char* kUsage =
    "minigame play GAME [tutorial|scene] | confirm | tutorial-done | pause | resume ACTION | score N | time "
    "SECONDS | "
    "round N | end SCORE LEVEL";

void Say(const std::string& text) {
    platform::Log::Info("minigame: " + text);
}

// Puts a label's text on one log line: "Round 2\n0:30" becomes "Round 2 / 0:30". Each search
// starts again where the last replacement was made, and as the replacement holds no line break,
// the loop comes to an end.
std::string OneLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        text.replace(at, 1, " / ");
    }
    return text;
}

std::string GameTime() {
    return platform::text::FormatNumber(platform::Time::Now(), "0.00") + " s";
}

// The host of the room: the offline data service, the session controller, the arena with the guide
// robot around the player, and the room's game with its countdown; every event is said in the log.
class MiniGameDriver : public platform::Behaviour {
public:
    // Each command calls this, so the set-up below must run only when no driver is found. If an
    // entity of that name exists without a driver on it, a new entity is made.
    static MiniGameDriver& Ensure() {
        if (platform::Entity* existing = platform::FindEntity(kObjectName)) {
            if (auto* driver = existing->GetComponent<MiniGameDriver>()) {
                return *driver;
            }
        }
        SceneLabelTemplate::Register();
        scenes::RegisterTrainingArenaTemplates();
        Mindloft::Localization::LocaleManager::SetDefaultLocale();
        platform::Entity* object = platform::Entity::Create(kObjectName);
        platform::KeepAcrossLoads(object);  // the room's scene may still be loading
        auto* service = object->AddComponent<Mindloft::REST::LocalService>();
        object->AddComponent<Mindloft::DataManager>()->SetService(service);
        auto* driver = object->AddComponent<MiniGameDriver>();
        // The session has to be in place before ListenToSession, which writes its callbacks
        // straight into it.
        driver->session = object->AddComponent<GameSessionController>();
        driver->ListenToSession();
        return *driver;
    }

    // Ensure sets session at once. game and arena stay null until EnsureRoomGame, and remain null
    // when a game plays in its own scene, which is how Game() knows to search the world for a
    // controller instead.
    GameSessionController* session = nullptr;
    GameController* game = nullptr;
    Void::VoidController* arena = nullptr;

    // The room's own game and the arena around the player, made for the first game played in the room.
    void EnsureRoomGame() {
        // Later plays in the room reuse the same game and arena. m_InScene is not set back once it
        // is true, so after a play in a scene no room game is built any more.
        if (game || m_InScene) {
            return;
        }
        game = MakeRoomGame();
        arena = MakeArena();
        ListenToGame(*game);
    }

    // The game-scene controller the commands talk to: the room's, or the one of the game's scene.
    GameController* Game() const { return game ? game : platform::FindFirst<GameController>(); }
    bool InScene() const { return m_InScene; }

    // Plays a game in its own scene, loaded beside the host scene, which is loaded first when needed.
    void PlayInScene(int32_t gameId) {
        // A room game stays for good once made, so from then on each "play N scene" ends here with
        // a log line.
        if (game) {
            Say("a game already plays in the room; its own scene cannot open beside it");
            return;
        }
        m_InScene = true;
        tessel::SceneLoader* loader = EnsureLoader();
        // With the host already loaded the game can start straight away. Otherwise it has to wait
        // for the load, and the handler added in EnsureLoader starts it.
        if (loader->GetLoadedScene(kHostScene)) {
            session->PlayGame(gameId, false, nullptr);
            return;
        }
        // The host replaces the room, as the training programme's main scene does; the rig stays.
        m_PendingGame = gameId;
        // The player's place is noted before the room is replaced, for ReturnPlayer to use after
        // the session. Without a player it is the origin. A further play with the host already
        // loaded keeps the place noted here.
        m_PlaceInRoom =
            tessel::Player::Instance() ? tessel::Player::Instance()->entity()->Position() : glm::vec3(0.0f);
        // The load comes last, since the handler that runs when the scene is loaded takes the
        // game's number from m_PendingGame.
        platform::SceneManager::Current().LoadScene(kHostScene, platform::LoadSceneMode::Single);
    }

    // Says what the game in its scene did since the last frame: tutorial steps, hides, finds, misses,
    // score and level.
    void Update() override {
        if (m_InScene) {
            WatchSceneGame();
        }
    }

    // The guide robot shows the session's loading: to the loading point while the session is asked for,
    // back to the idle point once it answered (after reaching the loading point, when still on its way).
    void RobotLoading(bool loading) {
        Mindloft::Robot* robot = Mindloft::Robot::Instance();
        if (!robot) {
            Say("no guide robot yet ('training-rig spawn' brings one)");
            return;
        }
        // Covers a session that answers before the robot has arrived. RobotLoading(true) sends the
        // robot off, and RobotLoading(false) then finds it on its way and only notes the return.
        // On arrival the handler sees that note and calls RobotLoading(false) again, which this
        // time sends the robot to its idle point.
        if (!loading && m_RobotOnItsWayToLoad) {
            m_RobotReturnsAfterLoading = true;
            return;
        }
        if (!loading) {
            robot->MoveToIdlePoint([](tessel::IGuideRobot*, glm::vec3 position) {
                Say("robot at its idle point " + Position(position));
            });
            return;
        }
        m_RobotOnItsWayToLoad = true;
        // A new loading request drops a return that was still noted from the one before, so the
        // robot waits at the loading point for the new answer.
        m_RobotReturnsAfterLoading = false;
        // The arrival handler runs at some later time, so it holds a Ref to the driver and tests
        // it before touching the driver's fields.
        platform::Ref<MiniGameDriver> self(this);
        robot->MoveToLoadingPoint([self](tessel::IGuideRobot*, glm::vec3 position) {
            Say("robot at its loading point " + Position(position));
            if (!self) {
                return;
            }
            // This flag must be cleared before RobotLoading(false) is called below. If it were
            // still true, that call would only note the return once more, and the robot would stay
            // at the loading point.
            self->m_RobotOnItsWayToLoad = false;
            if (std::exchange(self->m_RobotReturnsAfterLoading, false)) {
                self->RobotLoading(false);
            }
        });
    }

    // Says what a stand panel shows after the game wrote to it.
    void SayPanel(Void::PositionType position) const {
        // Without an arena, a stand, a panel or an active label nothing is logged. That includes
        // games in their own scene, for which arena is null.
        Void::PlayerStand* stand = arena ? arena->PlayerStand() : nullptr;
        Void::PlayerStandPanel* panel = stand ? stand->GetPanel(position) : nullptr;
        if (panel && panel->_label && panel->_label->entity()->ActiveSelf()) {
            Say("stand " + platform::EnumToString(position) + ": " + OneLine(panel->_label->GetText()));
        }
    }

private:
    bool m_RobotOnItsWayToLoad = false;
    bool m_RobotReturnsAfterLoading = false;
    bool m_InScene = false;
    // -1 means that no game waits for the host scene; any number from 0 up counts as waiting.
    int32_t m_PendingGame = -1;
    glm::vec3 m_PlaceInRoom{0.0f};
    // What WatchSceneGame saw at the last frame. A line is logged only where the present state
    // differs from it, so each value has to be stored again after its comparison, or the same line
    // would come at each frame.
    struct Seen {
        int32_t step = -1;
        bool hiding = false;
        bool found = false;
        int32_t score = 0;
        int32_t level = 0;
        int32_t moments = 0;
        bool started = false;
        bool paused = false;
    } m_Seen;

    // A loader that is already there is returned as it is. The two handlers are added only
    // together with a loader made here, so a second call does not log scene changes twice.
    tessel::SceneLoader* EnsureLoader() {
        if (tessel::SceneLoader* loader = tessel::SceneLoader::Instance()) {
            return loader;
        }
        RegisterHostScene();
        auto* loader = entity()->AddComponent<tessel::SceneLoader>();
        loader->LoadEnd().Add(
            [](tessel::ISceneLoader*, std::string current, std::string last) {
                Say("scene " + current + " active (was " + (last.empty() ? "none" : last) + ")");
            },
            this);
        platform::Ref<MiniGameDriver> self(this);
        platform::SceneManager::Current().OnSceneLoaded.Add(
            [self](platform::Scene scene, platform::LoadSceneMode) {
                // The handler hears of other scenes too, hence the test of the name. Taking the
                // number out with std::exchange leaves -1 behind, so the game starts once even if
                // the host scene is loaded again later.
                if (self && scene.Name() == kHostScene && self->m_PendingGame >= 0) {
                    Say("host scene loaded");
                    self->session->PlayGame(std::exchange(self->m_PendingGame, -1), false, nullptr);
                }
            },
            this);
        return loader;
    }

    // The session hands a game in its own scene back only to "Onboarding" or "quenda", so the bare host
    // takes the name "quenda" in place of the in-room training scene, for the rest of the run.
    static void RegisterHostScene() {
        // The flag is static, so the scene is registered at most once for the whole run, even if
        // the driver were made anew.
        static bool registered = false;
        if (registered) {
            return;
        }
        registered = true;
        if (platform::SceneRegistry::FindByName(kHostScene)) {
            Say("the runner's host scene stands in for '" + std::string(kHostScene) + "' from now on");
        }
        platform::SceneRegistry::Register(kHostScene, kHostSceneIndex, [] {
            platform::Entity::Create("Host")->AddComponent<Mindloft::SceneController>();
        });
    }

public:
    // Back in the host, the player stands where the game was asked for.
    void ReturnPlayer() const {
        if (tessel::Player* player = tessel::Player::Instance()) {
            player->entity()->SetPosition(m_PlaceInRoom);
        }
    }

private:
    void WatchSceneGame() {
        using namespace Mindloft::MiniGames::HideAndSeek;
        auto* manager = platform::FindFirst<GameManager>();
        // With no hide and seek in the world the memory is wiped, so that the next game is
        // compared with the starting values and its first step, start and level are logged again.
        if (!manager) {
            m_Seen = {};
            return;
        }
        Tutorial* tutorial = manager->TutorialManager();
        // step is -1 while no tutorial is running. The change to -1 is stored without a log line,
        // and thanks to it a tutorial that starts over at step 0 is logged again, even if the last
        // step seen was 0.
        const int32_t step = tutorial && tutorial->tutorialManager && tutorial->tutorialManager->IsRunning()
                                 ? tutorial->tutorialManager->CurrentStepIndex()
                                 : -1;
        if (step != m_Seen.step && step >= 0) {
            Say("tutorial step " + std::to_string(step) + " at " + GameTime());
        }
        m_Seen.step = step;
        if (manager->gameStarted != m_Seen.started) {
            Say(manager->gameStarted
                    ? "hide and seek starts at level " + std::to_string(manager->currentLevel)
                    : "hide and seek over");
            m_Seen.started = manager->gameStarted;
        }
        const bool robotFound = manager->robot && manager->robot->found;
        if (HideAndSeekRobot* robot = manager->robot.Get()) {
            // Only the change from false to true is logged. The flags are copied below in both
            // directions, so once the robot stops hiding, its next hiding counts as new.
            if (robot->isHidding && !m_Seen.hiding) {
                Mindloft::Robot* guide = Mindloft::Robot::Instance();
                Say("the robot hides and beeps at " + (guide ? Position(guide->entity()->Position()) : "?") +
                    ", " + GameTime());
            }
            if (robot->found && !m_Seen.found) {
                Say("the robot is found");
            }
            m_Seen.hiding = robot->isHidding;
            m_Seen.found = robot->found;
        }
        const GameController* controller = manager->GameController();
        const bool paused = controller && controller->IsPaused();
        if (paused != m_Seen.paused) {
            Say(paused ? "game paused: the beeping stops" : "game resumed");
        }
        m_Seen.paused = paused;
        const auto& data = controller ? controller->SessionGameData() : nullptr;
        // Without session data, or with data that has no list of moments, the count is 0.
        const int32_t moments =
            data ? static_cast<int32_t>(data->GetMoments() ? data->GetMoments()->size() : 0) : 0;
        // A shot is recognised by the list having grown since the last frame. Growth from 2 to 4
        // within one frame gives one line, and a shrinking list gives none. Whether it reads
        // "find" or "miss" depends on the robot's found flag in this same frame.
        if (moments > m_Seen.moments && data) {
            Say(std::string("shot logged: ") + (robotFound ? "find" : "miss"));
        }
        m_Seen.moments = moments;
        const int32_t score = manager->ScoreManager() ? manager->ScoreManager()->currentScore : 0;
        if (score != m_Seen.score) {
            Say("score " + std::to_string(score) + ", streak " +
                std::to_string(manager->ScoreManager()->currentStreak));
        }
        m_Seen.score = score;
        if (manager->currentLevel != m_Seen.level) {
            Say("level " + std::to_string(manager->currentLevel));
        }
        m_Seen.level = manager->currentLevel;
    }

    static std::string Position(glm::vec3 p) {
        return "(" + platform::text::FormatNumber(p.x, "0.0") + ", " +
               platform::text::FormatNumber(p.y, "0.0") + ", " + platform::text::FormatNumber(p.z, "0.0") +
               ")";
    }

    // The arena under the player's feet (at the origin before there is a rig), its entrance played.
    static Void::VoidController* MakeArena() {
        // Builds the arena in a fixed order: the player is moved first, then the arena to the same
        // place, then the robot is spawned, and last the entrance is played and the stand's
        // callback set. Moving both before the spawn means that the robot appears with player and
        // arena already in place.
        platform::Entity* object = platform::Resources::InstantiateTemplate(scenes::kTrainingArenaTemplate);
        platform::KeepAcrossLoads(object);
        if (tessel::Player* player = tessel::Player::Instance()) {
            player->entity()->SetPosition(kArenaPlace);
        }
        object->SetPosition(kArenaPlace);
        // With the rig already there the robot comes at once, so the first session can use it.
        if (auto* spawner = object->GetComponentInChildren<Mindloft::RobotSpawner>();
            spawner && tessel::Player::Instance()) {
            // The robot is spawned by hand on the next line, so the spawner's own spawn at start
            // is switched off. Without a player this block is skipped and the spawner keeps its
            // setting.
            spawner->_spawnOnStart = false;
            spawner->Spawn();
        }
        auto* room = object->GetComponent<Void::VoidController>();
        room->Animator()->PlayIntro();
        Void::PlayerStand* stand = room->PlayerStand();
        stand->PanelsEnabled = [](Void::PlayerStand*, const std::vector<Void::PlayerStandPanel*>& panels) {
            std::string names;
            for (Void::PlayerStandPanel* panel : panels) {
                names += " " + platform::EnumToString(panel->PanelPosition());
            }
            Say("stand panels open:" + names);
        };
        return room;
    }

    static GameController* MakeRoomGame() {
        platform::Entity* object = platform::Entity::Create("Room game");
        platform::KeepAcrossLoads(object);
        return scenes::BuildGameController(object);
    }

    void ListenToSession() {
        // The callbacks stay with the session, so those that need the driver hold a Ref and test
        // it before use.
        platform::Ref<MiniGameDriver> self(this);
        using Ptr = GameSessionController::GamePtr;
        using Result = GameSessionController::ResultPtr;
        session->SessionHasRequirements = [](GameSessionController*, const Ptr& game) {
            Say("'" + game->title + "' needs headphones: 'minigame confirm' goes on");
        };
        session->SessionStarted = [self](GameSessionController*, const Ptr& game,
                                         const Mindloft::REST::Data::Session& session) {
            Say("session of '" + game->title + "' opened at level " + std::to_string(session.start_level));
            // The guide robot shows loading only for games in the room. Run sent it to the loading
            // point before asking for the session, and this call brings it back.
            if (self && !self->InScene()) {
                self->RobotLoading(false);
            }
        };
        session->SessionStartFailed = [](GameSessionController*, const std::string& error) {
            Say("the game did not start: " + error);
        };
        session->SessionWillEnd = [self](GameSessionController*, const Ptr&,
                                         const Mindloft::REST::Data::Session&, const Result& data) {
            // Closing a session counts as loading as well: the robot goes to its loading point
            // here, and SessionEnded sends it back once the session has ended.
            if (self && !self->InScene()) {
                self->RobotLoading(true);
            }
            Say(std::string("session ending: ") + (data->GameCompleted ? "completed" : "left") + ", score " +
                platform::text::FormatNumber(data->Score, "0") + ", tutorial finished " +
                std::to_string(data->TutorialFinishCount) + " time(s)");
            if (self && self->InScene()) {
                Say("game result: score " + platform::text::FormatNumber(data->Score, "0") + ", level " +
                    std::to_string(data->CurrentLevel()) + ", " +
                    std::to_string(data->GetMoments() ? data->GetMoments()->size() : 0) + " shot(s) logged");
            }
        };
        session->SessionEnded = [self](GameSessionController*, const Ptr& game,
                                       const Mindloft::REST::Data::Session& session, const Result&) {
            Say("session of '" + game->title + "' ended with score " + std::to_string(session.score));
            if (self && !self->InScene()) {
                self->RobotLoading(false);
            } else if (self) {
                // A game in its own scene leaves the robot alone; instead the player is put back
                // where the game was asked for.
                self->ReturnPlayer();
            }
        };
        session->SessionEndFailed = [](GameSessionController*, const Result&, const std::string& error) {
            Say("the session did not end: " + error);
        };
    }

    static void ListenToGame(GameController& controller) {
        controller.Loaded = [](GameController*) { Say("game loaded"); };
        controller.TutorialStart = [](GameController*) {
            Say("tutorial starts ('minigame tutorial-done' ends it)");
        };
        controller.TutorialStop = [](GameController*) { Say("tutorial stopped"); };
        controller.GameWillStart = [](GameController*) { Say("game will start at " + GameTime()); };
        controller.GameStart = [](GameController*, int32_t level) {
            Say("game starts at level " + std::to_string(level) + " at " + GameTime());
        };
        controller.GameStop = [](GameController*) { Say("game stopped"); };
        // One handler serves both the game's and the tutorial's pause events; the status in its
        // text tells which part was paused or resumed.
        auto paused = [](GameController*, bool isPaused, SceneStatusType status) {
            Say(platform::EnumToString(status) + (isPaused ? " paused" : " resumed"));
        };
        controller.GamePaused = paused;
        controller.TutorialPaused = paused;
        controller.WillUnload = [](GameController*) { Say("game unloads"); };
    }
};

// Gives no value both when the argument is missing and when it is not an int32. Run dereferences
// the result without a test, so each form that reads a number there has to be checked for it in
// Check.
std::optional<int32_t> Number(const ScriptLine& line, size_t index) {
    return index < line.args.size() ? platform::text::TryParseInt32(line.args[index]) : std::nullopt;
}

std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    // count leaves out the leading word: "end 120 3" has a count of 2.
    const size_t count = line.args.size() - 1;
    // Tests each argument from the given index to the last. It is also true when there are none to
    // test, which is why the callers compare count first.
    auto numbers = [&](size_t from) {
        for (size_t i = from; i < line.args.size(); ++i) {
            if (!platform::text::TryParseInt32(line.args[i])) {
                return false;
            }
        }
        return true;
    };
    bool ok = false;
    if (what == "play") {
        // "play 7", "play 7 tutorial" and "play 7 scene" pass; "play 7 8" fails because the third
        // word is neither of the two allowed.
        ok = (count == 1 && numbers(1)) ||
             (count == 2 && Number(line, 1) && (line.args[2] == "tutorial" || line.args[2] == "scene"));
    } else if (what == "confirm" || what == "tutorial-done" || what == "pause") {
        ok = count == 0;
    } else if (what == "resume") {
        // The name must be exactly that of a ResumeActionType value, as Run looks it up in the
        // same way and uses the result untested.
        ok = count == 1 && platform::EnumFromExactName<ResumeActionType>(line.args[1]).has_value();
    } else if (what == "score" || what == "time" || what == "round") {
        ok = count == 1 && numbers(1);
    } else if (what == "end") {
        ok = count == 2 && numbers(1);
    }
    // An empty result accepts the line; a text refuses it and says why.
    return ok ? std::nullopt : std::optional<std::string>("minigame: unknown form '" + line.rest + "'");
}

void Run(MiniGameDriver& driver, const ScriptLine& line) {
    const std::string& what = line.args[0];
    // This form has to be caught before the plain "play" below, where a third argument of any kind
    // is taken as a wish for the tutorial.
    if (what == "play" && line.args.size() == 3 && line.args[2] == "scene") {
        driver.PlayInScene(*Number(line, 1));
        return;
    }
    if (what == "play") {
        // The order matters. The arena may bring the guide robot, which RobotLoading needs, and
        // the robot must be on its way before PlayGame, because SessionStarted calls it back.
        driver.EnsureRoomGame();
        driver.RobotLoading(true);
        // The flag is true only for "play N tutorial", since "play N scene" has already returned
        // above.
        driver.session->PlayGame(*Number(line, 1), line.args.size() == 3, nullptr);
        return;
    }
    if (what == "confirm") {
        driver.session->GameRequirementsConfirmed();
        return;
    }
    if (what == "pause") {
        // A refused pause is logged and is no error for the script.
        if (!driver.session->IsPauseAllowed()) {
            Say("no pause now");
            return;
        }
        driver.session->Pause();
        return;
    }
    if (what == "resume") {
        driver.session->Resume(*platform::EnumFromExactName<ResumeActionType>(line.args[1]));
        return;
    }
    // The commands above speak to the session and need no game controller; those from here on do.
    // Game() gives the room's controller or, if there is none, one found in the world.
    GameController* game = driver.Game();
    if (!game) {
        Say("no game to tell '" + what + "'");
        return;
    }
    if (what == "tutorial-done") {
        game->TutorialEnded();
    } else if (what == "score") {
        game->UpdateScore(*Number(line, 1));
        // The panel is read after the update, so the log shows what the player sees now. The score
        // is read from the front right panel, time and round from the front left one.
        driver.SayPanel(Void::PositionType::FrontRight);
    } else if (what == "time") {
        game->UpdateTime(static_cast<float>(*Number(line, 1)));
        driver.SayPanel(Void::PositionType::FrontLeft);
    } else if (what == "round") {
        game->UpdateRound(*Number(line, 1));
        driver.SayPanel(Void::PositionType::FrontLeft);
    } else if (what == "end") {
        game->GameEnded(*Number(line, 1), *Number(line, 2), nullptr);
    }
}

}  // namespace

void RegisterMiniGameCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 3;
    command.usage = kUsage;
    command.check = Check;
    // Ensure is called inside device.Run as well, since it may create entities. The result is
    // empty whatever happens, so trouble met while running, such as a missing game, shows only in
    // the log and is not returned as an error.
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        device.Run([&] { Run(MiniGameDriver::Ensure(), line); });
        return std::nullopt;
    };
    runner.Register("minigame", std::move(command));
}

}  // namespace tessel::runner
