/*
 * Runs the `training` script lines against the training programme's backend client and user
 * session. The check handler turns away lines of the wrong form, then the run handler fetches the
 * one TrainingDriver through Ensure() and hands the line to a helper. The helpers send a request
 * and return; the answer is logged later from its callback. The driver carries state from line to
 * line: `play` stores a game and then a session, and `end` and `abandon` need both.
 */
#include "tools/tessel/TrainingCommands.h"

#include <memory>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocaleTypes.h"
#include "training/platform/scenes/SceneData.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/AppConfig.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/shell/QuendaSessionController.h"
#include "training/platform/shell/ServerConfig.h"
#include "training/platform/shell/UserSessionManager.h"

namespace tessel::runner {
namespace {

using Mindloft::REST::RestService;
using Ptr = RestService::RequestPtr;
namespace Data = Mindloft::REST::Data;

// Ensure() both creates the driver's object under this name and finds it again by it on later
// lines.
constexpr const char* kObjectName = "TrainingSession";

void Say(const std::string& text) {
    platform::Log::Info("training: " + text);
}

// The response's outcome for the log: "200" or the error's class and text.
std::string Outcome(const Ptr& request) {
    // The request pointer is used without a test, so callers must pass one that is set; only its
    // Response may be missing.
    if (!request->Response) {
        return "no answer";
    }
    const Mindloft::REST::ServerResponse& response = *request->Response;
    if (response.Success()) {
        return std::to_string(response.code);
    }
    // A failure is told by the name of its code's enum value alone, for example "failed (...)"
    // with that name inside the brackets.
    return "failed (" + platform::EnumToString(response.Code()) + ")";
}

// Stands in for the programme's dialog: says what it would show and retries when told to.
class LoggedRetryDialog : public platform::Component, public IRetryDialog {
public:
    // Nothing is kept here, because Show() prints the same fixed text whichever error the dialog
    // was given.
    IRetryDialog& WithDefaultError() override { return *this; }
    IRetryDialog& WithRetryButton(std::function<void()> onRetry) override {
        m_Retry = std::move(onRetry);
        return *this;
    }
    void Show() override { Say("dialog: ERROR_DEFAULT with BUTTON_RETRY ('training retry' presses it)"); }
    void Retry() {
        // The callback is moved out and the field cleared before the call, because a retry that
        // fails again can store a new callback through WithRetryButton(). Clearing after the call
        // would wipe that new one. The explicit nullptr is needed since a moved-from std::function
        // need not be empty.
        auto retry = std::move(m_Retry);
        m_Retry = nullptr;
        if (retry) {
            retry();
        } else {
            Say("no dialog is open");
        }
    }

private:
    // What the retry button would do; empty means that no dialog is open.
    std::function<void()> m_Retry;
};

// What the commands keep between lines: the data service, the user session and the dialog they use,
// and the game session opened last. In the training programme's own scene these are the scene's;
// elsewhere the driver brings its own, with a dialog that only says what it would show.
class TrainingDriver : public platform::Behaviour {
public:
    // Set once a game's details arrive and kept after its session closes, until the next `play`
    // replaces it.
    std::shared_ptr<Data::Game> game;
    // Set when the backend has opened a session and emptied as soon as `end` or `abandon` sends
    // its request.
    std::optional<Data::Session> session;

    static TrainingDriver& Ensure() {
        // The order of the look-ups decides whose session is driven: the scene's flow wins, then
        // an object made by an earlier line, and only then is a new one built. Building sets up
        // the server configuration before adding any component.
        if (auto* flow = platform::FindFirst<QuendaSessionController>()) {
            return InScene(*flow);
        }
        if (platform::Entity* existing = platform::FindEntity(kObjectName)) {
            if (auto* driver = existing->GetComponent<TrainingDriver>()) {
                return *driver;
            }
        }
        ServerConfig::Setup(training::AppConfig::IsDebugBuild());
        platform::Entity* object = platform::Entity::Create(kObjectName);
        platform::KeepAcrossLoads(object);  // the session outlives the start scene
        auto* data = object->AddComponent<Mindloft::DataManager>();
        auto* dialog = object->AddComponent<LoggedRetryDialog>();
        auto* manager = object->AddComponent<UserSessionManager>();
        // The session manager and the driver share this one dialog: the manager puts its retry
        // into it and `training retry` takes it out again.
        manager->dialog = platform::Ref<platform::Component>(dialog);
        manager->AuthSuccess = [](UserSessionManager*, bool signedIn) {
            Say(signedIn ? "signed in (session refreshed)" : "signed out; the client token is stored");
        };
        manager->SessionEnded = [](UserSessionManager*) { Say("session ended"); };
        Say("backend " + ServerConfig::Hostname());
        auto* driver = object->AddComponent<TrainingDriver>();
        driver->m_Data = platform::Ref<Mindloft::DataManager>(data);
        driver->m_Session = platform::Ref<UserSessionManager>(manager);
        // Set only on this path. Retry() relies on that to tell the driver's own logged dialog
        // from the scene's real one.
        driver->m_LoggedDialog = platform::Ref<LoggedRetryDialog>(dialog);
        return *driver;
    }

    RestService& Service() { return *m_Data->Service(); }
    UserSessionManager& Session() { return *m_Session; }

    // Presses the open dialog's retry (its positive button in the scene).
    void Retry() {
        // With no logged dialog the driver works in the programme's scene, so the real Dialog is
        // looked up at each call and must be enabled to be pressed.
        if (m_LoggedDialog) {
            m_LoggedDialog->Retry();
            return;
        }
        Dialog* dialog = platform::FindFirst<Dialog>();
        if (!dialog || !dialog->IsEnabled()) {
            Say("no dialog is open");
            return;
        }
        Say("dialog positive pressed");
        dialog->UI_ButtonPositive_Pressed();
    }

private:
    // The scene's flow keeps its handlers of the user session: the commands only call on it.
    static TrainingDriver& InScene(QuendaSessionController& flow) {
        // The driver is added to the flow's own entity on the first line and found there by the
        // next ones, so its game and session last as long as that entity does.
        if (auto* driver = flow.GetComponent<TrainingDriver>()) {
            return *driver;
        }
        auto* driver = flow.entity()->AddComponent<TrainingDriver>();
        driver->m_Data = platform::Ref<Mindloft::DataManager>(Mindloft::DataManager::Instance());
        driver->m_Session = platform::Ref<UserSessionManager>(flow.GetComponent<UserSessionManager>());
        Say("using the programme's own session, data service and dialog");
        return *driver;
    }

    platform::Ref<Mindloft::DataManager> m_Data;
    platform::Ref<UserSessionManager> m_Session;
    platform::Ref<LoggedRetryDialog> m_LoggedDialog;
};

void Login(TrainingDriver& driver, const std::string& email, const std::string& password) {
    Say("logging in as " + email);
    driver.Service().Login(email, password, [](const Ptr& request, const std::optional<Data::Token>& token) {
        // A missing token is the sign of failure; the request is then asked for the reason.
        if (!token) {
            Say("login " + Outcome(request));
            return;
        }
        Say("logged in; locale " +
            platform::EnumToString(Mindloft::Localization::LocaleManager::Current().ReferenceType));
    });
}

void ShowUser(TrainingDriver& driver) {
    driver.Service().GetUser([](const Ptr& request, const std::optional<Data::User>& user) {
        if (!user) {
            Say("user " + Outcome(request));
            return;
        }
        Say("user " + user->CompleteName() + ", " + std::to_string(user->TotalGamesPlayed()) +
            " games played");
    });
}

// The values go out as given: the line's check proves that they are whole numbers but sets no
// range.
void LogMood(TrainingDriver& driver, int32_t sleep, int32_t mood) {
    driver.Service().LogMood(sleep, mood,
                             [](const Ptr& request) { Say("mood logged: " + Outcome(request)); });
}

void Play(TrainingDriver& driver, int32_t gameId, int32_t level) {
    // The answers come after this function has returned, so the callbacks hold a Ref and test it
    // before they touch the driver.
    platform::Ref<TrainingDriver> self(&driver);
    driver.Service().GetGameDetail(
        gameId, [self, level](const Ptr& request, const std::shared_ptr<Data::Game>& game) {
            if (!self || !game) {
                Say("game " + Outcome(request));
                return;
            }
            self->game = game;
            Say("game " + game->title + ": highscore " + std::to_string(game->Highscore()) + ", played " +
                std::to_string(game->TimesPlayed()));
            // The session is opened only from inside the first answer, because it needs the id of
            // the game that was read. If the details fail, no session is asked for.
            self->Service().CreateGameSession(
                game->id, level, -1, [self](const Ptr& created, const std::optional<Data::Session>& session) {
                    if (!self || !session) {
                        Say("session " + Outcome(created));
                        return;
                    }
                    self->session = session;
                    Say("session " + std::to_string(session->id) + " started at level " +
                        std::to_string(session->start_level));
                });
        });
}

void CloseSession(TrainingDriver& driver, std::optional<std::pair<int32_t, int32_t>> scoreAndLevel) {
    // Both are needed, as the service calls below take the game along with its session.
    if (!driver.game || !driver.session) {
        Say("no game session is open");
        return;
    }
    // The callback captures nothing from the driver, so it can still report after the driver's
    // session has been emptied below. An answer without a session or without a status counts as a
    // failure.
    auto done = [](const Ptr& request, const std::optional<Data::Session>& session) {
        if (!session || !session->status) {
            Say("session " + Outcome(request));
            return;
        }
        Say("session " + std::to_string(session->id) + " " + session->status->name + " with score " +
            std::to_string(session->score));
    };
    // No pair means abandon. With `training end 1200 3` the pair is (1200, 3): the level 3 goes
    // into the scene data before End() is called, and the score 1200 goes onto the session.
    if (!scoreAndLevel) {
        driver.Service().AbandonGameSession(*driver.game, *driver.session, done);
    } else {
        SceneDataFromGame result;
        result.SetCurrentLevel(scoreAndLevel->second);
        result.End();
        driver.session->score = scoreAndLevel->first;
        driver.Service().EndGameSession(*driver.game, *driver.session, result, done);
    }
    // Emptied without waiting for the answer, so a second `end` or `abandon` straight after finds
    // no open session.
    driver.session.reset();
}

// A missing argument and one that is not a number both give nullopt. Callers that dereference the
// result rely on the command's check having passed.
std::optional<int32_t> Number(const ScriptLine& line, size_t index) {
    return index < line.args.size() ? platform::text::TryParseInt32(line.args[index]) : std::nullopt;
}

}  // namespace

void RegisterTrainingCommands(ScriptRunner& runner, std::optional<TrainingSampleUser> sampleUser) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 3;
    command.usage =
        "training auth|login [EMAIL PASSWORD]|user|mood SLEEP MOOD|play GAME [LEVEL]|end SCORE "
        "LEVEL|abandon|retry|logout";
    // `count` leaves out the word that names the action, so `end 1200 3` has a count of 2. The
    // number test skips `login`, whose arguments are text.
    command.check = [](const ScriptLine& line) -> std::optional<std::string> {
        const std::string& what = line.args[0];
        size_t count = line.args.size() - 1;
        bool numbersOk = true;
        for (size_t i = 1; i < line.args.size() && what != "login"; ++i) {
            numbersOk = numbersOk && platform::text::TryParseInt32(line.args[i]).has_value();
        }
        bool ok =
            ((what == "auth" || what == "user" || what == "abandon" || what == "logout" || what == "retry") &&
             count == 0) ||
            (what == "login" && (count == 0 || count == 2)) || (what == "mood" && count == 2) ||
            (what == "play" && (count == 1 || count == 2)) || (what == "end" && count == 2);
        if (!ok || !numbersOk) {
            return "training: unknown form '" + line.rest + "'";
        }
        return std::nullopt;
    };
    // The sample user is captured by value, because the handler runs long after the registering
    // call has returned.
    command.run = [sampleUser](platform::Device& device,
                               const ScriptLine& line) -> std::optional<std::string> {
        std::optional<std::string> error;
        // The lambda borrows the locals and writes `error`, which is read right below, so Run()
        // has to finish it before returning.
        device.Run([&] {
            TrainingDriver& driver = TrainingDriver::Ensure();
            const std::string& what = line.args[0];
            if (what == "auth") {
                driver.Session().Auth();
            } else if (what == "login" && line.args.size() == 3) {
                Login(driver, line.args[1], line.args[2]);
            } else if (what == "login") {
                // The check cannot catch this case, as a bare `login` is well formed; whether it
                // can run depends on a sample user having been registered.
                if (!sampleUser) {
                    error = "training login without an account needs --training-backend";
                    return;
                }
                Login(driver, sampleUser->email, sampleUser->password);
            } else if (what == "user") {
                ShowUser(driver);
            } else if (what == "mood") {
                LogMood(driver, *Number(line, 1), *Number(line, 2));
            } else if (what == "play") {
                // `play 5` has no second number, so the level falls back to -1; `play 5 2` passes
                // 2.
                Play(driver, *Number(line, 1), Number(line, 2).value_or(-1));
            } else if (what == "end") {
                CloseSession(driver, std::make_pair(*Number(line, 1), *Number(line, 2)));
            } else if (what == "abandon") {
                CloseSession(driver, std::nullopt);
            } else if (what == "retry") {
                driver.Retry();
            } else if (what == "logout") {
                driver.Session().EndSession();
            }
        });
        return error;
    };
    runner.Register("training", std::move(command));
}

}  // namespace tessel::runner
