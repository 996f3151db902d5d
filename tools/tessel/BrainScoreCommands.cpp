/*
 * Lets a script send brain-game scores, read best scores and leaderboards, and write scores in
 * other people's names. Check() rejects malformed lines beforehand, and the command then runs one
 * of four actions inside the device. Sending and asking for best scores share one persistent
 * holder entity, while the other two talk to the platform client or service directly. Results
 * appear as log lines, some of them only after the command has returned.
 */
#include "tools/tessel/BrainScoreCommands.h"

#include <optional>
#include <string>

#include "braingames/frame/account/Web.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

using platform::headsetplatform::LeaderboardPage;
using platform::headsetplatform::Message;

constexpr const char* kObjectName = "BrainGamesScores";
constexpr const char* kUsage =
    "brain-scores send GAME-ID SCORE POINTS | best GAME-ID | board NAME | other NAME BOARD SCORE";

void Say(const std::string& text) {
    platform::Log::Info("brain-scores: " + text);
}

// The brain-games holder with its account client and score hand-off, made once and kept across loads.
ScoreSender& EnsureSender() {
    // The lookup by name is what keeps the holder single. An entity of that name without a
    // ScoreSender does not count, and a new holder is then made.
    if (platform::Entity* existing = platform::FindEntity(kObjectName)) {
        if (auto* sender = existing->GetComponent<ScoreSender>()) {
            return *sender;
        }
    }
    platform::Entity* holder = platform::Entity::Create(kObjectName);
    platform::KeepAcrossLoads(holder);
    holder->AddComponent<Web>();
    auto* sender = holder->AddComponent<ScoreSender>();
    holder->AddComponent<Main>();
    Say("score hand-off ready");
    return *sender;
}

// Logs the best scores once the platform's answers have arrived (they come on the next frame).
class BestScoreReport : public platform::Behaviour {
public:
    int32_t gameId = 0;
    // The first Update lowers this to 1 and returns; the second reaches 0 and reports, which
    // leaves the platform a frame to answer.
    int framesLeft = 2;

protected:
    void Update() override {
        if (--framesLeft > 0) {
            return;
        }
        // Without a Main or its sender there is nothing to report, but the component is still
        // removed below.
        if (Main* main = Main::Instance(); main && main->ScoreSender) {
            Say("best of game " + std::to_string(gameId) + ": yours " +
                std::to_string(main->ScoreSender->userHighScore) + ", everyone's " +
                std::to_string(main->ScoreSender->globalHighScore));
        }
        // This removes only the report component; the holder must stay for later commands.
        platform::Destroy(this);
    }
};

void ReadBoard(const std::string& board) {
    // The answer comes through a callback that may run after this function has returned, so the
    // lambda holds its own copy of the board name. At most five entries from the top are
    // requested, so the total logged can exceed the number of entries listed.
    platform::headsetplatform::PlatformClient::Current().GetLeaderboardEntries(
        board, 5, platform::headsetplatform::LeaderboardFilter::None,
        platform::headsetplatform::LeaderboardStart::Top, [board](const Message<LeaderboardPage>& answer) {
            if (answer.IsError()) {
                Say(board + " could not be read: " + answer.GetError().message);
                return;
            }
            Say(board + " has " + std::to_string(answer.Data().totalCount) + " entries");
            for (const auto& entry : answer.Data().entries) {
                Say(board + " #" + std::to_string(entry.rank) + " " + entry.user.displayName + " " +
                    std::to_string(entry.score));
            }
        });
}

void OtherWrites(const std::string& name, const std::string& board, int64_t score) {
    // The counter lives across calls and each call adds a new user, so writing twice under one
    // name makes two people with separate ids, not one with a newer score.
    static uint64_t nextId = 1000000000000501ull;  // the people a script names, known to the shared platform
    auto& service = platform::headsetplatform::PlatformService::Shared();
    platform::headsetplatform::PlatformUser user;
    user.id = nextId++;
    user.userName = name;
    user.displayName = name;
    service.AddUser(user);
    service.WriteLeaderboard(user.id, board, score, "", false);
    Say(name + " wrote " + std::to_string(score) + " to " + board);
}

bool IsInt(const std::string& text) {
    return platform::text::TryParseInt32(text).has_value();
}

std::optional<std::string> Check(const ScriptLine& line) {
    const auto& a = line.args;
    const std::string& what = a[0];
    // Each action fixes its own argument count and which arguments must be numbers: "send 3 120
    // 10" passes, "send 3 120" does not. Scores must fit in 32 bits, even for `other`, which
    // passes them on as 64-bit values.
    bool ok = (what == "send" && a.size() == 4 && IsInt(a[1]) && IsInt(a[2]) && IsInt(a[3])) ||
              (what == "best" && a.size() == 2 && IsInt(a[1])) || (what == "board" && a.size() == 2) ||
              (what == "other" && a.size() == 4 && IsInt(a[3]));
    return ok ? std::nullopt : std::optional<std::string>(std::string("usage: ") + kUsage);
}

}  // namespace

void RegisterBrainScoreCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 4;
    command.usage = kUsage;
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        device.Run([&] {
            const auto& a = line.args;
            // Dereferencing the parse result without a test relies on Check() having accepted
            // these same arguments; a new action that uses this helper needs a matching test
            // there.
            auto number = [](const std::string& text) { return *platform::text::TryParseInt32(text); };
            if (a[0] == "send") {
                ScoreSender& sender = EnsureSender();
                // Send() takes no arguments, so the three fields must be filled in before it is
                // called.
                sender.gameId = number(a[1]);
                sender.score = number(a[2]);
                sender.points = number(a[3]);
                sender.Send();
                Say("sent score " + a[2] + " with " + a[3] + " points for game " + a[1] +
                    "; your best is now " + std::to_string(sender.userHighScore));
            } else if (a[0] == "best") {
                ScoreSender& sender = EnsureSender();
                sender.GetHighScores(number(a[1]));
                // The request goes out first, then the report starts its countdown. Each `best`
                // adds its own report component, which carries the game id for the log line.
                sender.entity()->AddComponent<BestScoreReport>()->gameId = number(a[1]);
            } else if (a[0] == "board") {
                ReadBoard(a[1]);
            } else if (a[0] == "other") {
                OtherWrites(a[1], a[2], number(a[3]));
            }
        });
        // The command itself reports no failure: a leaderboard that cannot be read shows up only
        // in the log.
        return std::nullopt;
    };
    runner.Register("brain-scores", std::move(command));
}

}  // namespace tessel::runner
