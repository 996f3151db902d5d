#include "tools/tessel/MiniGameCommands.h"

#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/text/EnumNames.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/minigames/GameController.h"
#include "training/minigames/GameSessionController.h"
#include "training/minigames/MiniGameSeams.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/SceneLabelTemplate.h"
#include "training/platform/shell/DataManager.h"

namespace tessel::runner {
namespace {

using Mindloft::MiniGames::GameController;
using Mindloft::MiniGames::GameSessionController;
namespace Void = Mindloft::Rooms::Void;

constexpr const char* kObjectName = "MiniGameHost";
constexpr const char* kUsage =
    "minigame play GAME [tutorial] | confirm | tutorial-done | pause | resume ACTION | score N | time "
    "SECONDS | "
    "round N | end SCORE LEVEL";

void Say(const std::string& text) {
    platform::Log::Info("minigame: " + text);
}

std::string OneLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        text.replace(at, 1, " / ");
    }
    return text;
}

std::string GameTime() {
    return platform::text::FormatNumber(platform::Time::Now(), "0.00") + " s";
}

// Stands in for the arena room: says what its lights and stand panels show.
class LoggedArena : public Void::IArenaRoom, public Void::IPlayerStand {
public:
    class Panel : public Void::IPlayerStandPanel {
    public:
        explicit Panel(Void::PositionType position) : m_Position(position) {}
        void SetText(const std::optional<std::string>& text) override {
            if (text && !text->empty()) {
                Say("stand " + platform::EnumToString(m_Position) + ": " + OneLine(*text));
            }
        }

    private:
        Void::PositionType m_Position;
    };

    IPlayerStand* PlayerStand() override { return this; }
    void EnableFrontColumnLights(bool enable) override {
        Say(enable ? "arena lights on" : "arena lights off");
    }
    void Enable(const std::vector<Void::PositionType>&) override { Say("stand panels open"); }
    void Disable() override { Say("stand panels closed"); }
    Void::IPlayerStandPanel* GetPanel(Void::PositionType position) override {
        if (position == Void::PositionType::FrontLeft) {
            return &m_Left;
        }
        return position == Void::PositionType::FrontRight ? &m_Right : nullptr;
    }

private:
    Panel m_Left{Void::PositionType::FrontLeft};
    Panel m_Right{Void::PositionType::FrontRight};
};

// The host of the room: the offline data service, the session controller, and the room's game with
// its countdown; every event is said in the log.
class MiniGameDriver : public platform::Behaviour {
public:
    static MiniGameDriver& Ensure() {
        if (platform::Entity* existing = platform::FindEntity(kObjectName)) {
            if (auto* driver = existing->GetComponent<MiniGameDriver>()) {
                return *driver;
            }
        }
        SceneLabelTemplate::Register();
        Mindloft::Localization::LocaleManager::SetDefaultLocale();
        platform::Entity* object = platform::Entity::Create(kObjectName);
        platform::KeepAcrossLoads(object);  // the room's scene may still be loading
        auto* service = object->AddComponent<Mindloft::REST::LocalService>();
        object->AddComponent<Mindloft::DataManager>()->SetService(service);
        auto* driver = object->AddComponent<MiniGameDriver>();
        driver->session = object->AddComponent<GameSessionController>();
        driver->game = MakeRoomGame();
        tessel::Seam<Void::IArenaRoom>::Set(driver->m_ArenaInstall, driver->m_Arena);
        driver->ListenToSession();
        ListenToGame(*driver->game);
        return *driver;
    }

    GameSessionController* session = nullptr;
    GameController* game = nullptr;

private:
    static GameController* MakeRoomGame() {
        platform::Entity* object = platform::Entity::Create("Room game");
        platform::KeepAcrossLoads(object);
        auto* controller = object->AddComponent<GameController>();
        platform::Entity* countdownObject = platform::Entity::Create("Countdown", object);
        auto* countdown = countdownObject->AddComponent<Countdown>();
        countdown->_effectRoot = countdownObject;
        countdown->_effectPrefab = SceneLabelTemplate::kPath;
        countdownObject->SetActive(false);
        controller->_countdown = platform::Ref<Countdown>(countdown);
        controller->_initialCountdownDelay = 1.0f;
        return controller;
    }

    void ListenToSession() {
        using Ptr = GameSessionController::GamePtr;
        using Result = GameSessionController::ResultPtr;
        session->SessionHasRequirements = [](GameSessionController*, const Ptr& game) {
            Say("'" + game->title + "' needs headphones: 'minigame confirm' goes on");
        };
        session->SessionStarted = [](GameSessionController*, const Ptr& game,
                                     const Mindloft::REST::Data::Session& session) {
            Say("session of '" + game->title + "' opened at level " + std::to_string(session.start_level));
        };
        session->SessionStartFailed = [](GameSessionController*, const std::string& error) {
            Say("the game did not start: " + error);
        };
        session->SessionWillEnd = [](GameSessionController*, const Ptr&, const Mindloft::REST::Data::Session&,
                                     const Result& data) {
            Say(std::string("session ending: ") + (data->GameCompleted ? "completed" : "left") + ", score " +
                platform::text::FormatNumber(data->Score, "0") + ", tutorial finished " +
                std::to_string(data->TutorialFinishCount) + " time(s)");
        };
        session->SessionEnded = [](GameSessionController*, const Ptr& game,
                                   const Mindloft::REST::Data::Session& session, const Result&) {
            Say("session of '" + game->title + "' ended with score " + std::to_string(session.score));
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
        auto paused = [](GameController*, bool isPaused, SceneStatusType status) {
            Say(platform::EnumToString(status) + (isPaused ? " paused" : " resumed"));
        };
        controller.GamePaused = paused;
        controller.TutorialPaused = paused;
        controller.WillUnload = [](GameController*) { Say("game unloads"); };
    }

    LoggedArena m_Arena;
    tessel::SeamInstall<Void::IArenaRoom> m_ArenaInstall{*this};
};

std::optional<int32_t> Number(const ScriptLine& line, size_t index) {
    return index < line.args.size() ? platform::text::TryParseInt32(line.args[index]) : std::nullopt;
}

std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const size_t count = line.args.size() - 1;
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
        ok = (count == 1 && numbers(1)) || (count == 2 && Number(line, 1) && line.args[2] == "tutorial");
    } else if (what == "confirm" || what == "tutorial-done" || what == "pause") {
        ok = count == 0;
    } else if (what == "resume") {
        ok = count == 1 && platform::EnumFromExactName<ResumeActionType>(line.args[1]).has_value();
    } else if (what == "score" || what == "time" || what == "round") {
        ok = count == 1 && numbers(1);
    } else if (what == "end") {
        ok = count == 2 && numbers(1);
    }
    return ok ? std::nullopt : std::optional<std::string>("minigame: unknown form '" + line.rest + "'");
}

void Run(MiniGameDriver& driver, const ScriptLine& line) {
    const std::string& what = line.args[0];
    GameController& game = *driver.game;
    if (what == "play") {
        driver.session->PlayGame(*Number(line, 1), line.args.size() == 3, nullptr);
    } else if (what == "confirm") {
        driver.session->GameRequirementsConfirmed();
    } else if (what == "tutorial-done") {
        game.TutorialEnded();
    } else if (what == "pause") {
        if (!driver.session->IsPauseAllowed()) {
            Say("no pause now");
            return;
        }
        driver.session->Pause();
    } else if (what == "resume") {
        driver.session->Resume(*platform::EnumFromExactName<ResumeActionType>(line.args[1]));
    } else if (what == "score") {
        game.UpdateScore(*Number(line, 1));
    } else if (what == "time") {
        game.UpdateTime(static_cast<float>(*Number(line, 1)));
    } else if (what == "round") {
        game.UpdateRound(*Number(line, 1));
    } else if (what == "end") {
        game.GameEnded(*Number(line, 1), *Number(line, 2), nullptr);
    }
}

}  // namespace

void RegisterMiniGameCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 3;
    command.usage = kUsage;
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        device.Run([&] { Run(MiniGameDriver::Ensure(), line); });
        return std::nullopt;
    };
    runner.Register("minigame", std::move(command));
}

}  // namespace tessel::runner
