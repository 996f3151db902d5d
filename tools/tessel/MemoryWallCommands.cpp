/*
 * Lets a script read and steer a running Memory Wall through one command word with three forms.
 * Check accepts or refuses the words of a line, and Run sends an accepted line to State, to Aim or
 * to the random seed. State and Aim look the game's GameManager up anew at each call and keep
 * nothing between calls, so they follow whatever game is there at that moment. A returned text
 * reports a failure, and an empty optional means the command went through; what State finds goes
 * to the log.
 */
#include "tools/tessel/MemoryWallCommands.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/text/NumberFormat.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/minigames/memorywall/GameManager.h"
#include "training/minigames/memorywall/Grid.h"
#include "training/minigames/memorywall/GridHighlighter.h"
#include "training/minigames/memorywall/ProgressionManager.h"
#include "training/minigames/memorywall/Tile.h"
#include "training/minigames/memorywall/shell/MemoryWallGameController.h"
#include "training/platform/rig/Pointer.h"
#include "training/platform/rig/PointerHitable.h"

namespace tessel::runner {
namespace {

namespace Wall = Mindloft::MiniGames::MemoryWall;

constexpr const char* kUsage = "memorywall state | memorywall seed N | memorywall aim target|other N";

void Say(const std::string& text) {
    platform::Log::Info("memorywall: " + text);
}

// The order of the tests decides the answer: a paused shell is reported as paused even when the
// rules are in play. When only the shell plays, the count of highlighted tiles tells "showing"
// (above 0) from "building".
std::string Phase(const Wall::GameManager& rules,
                  const Mindloft::MemoryWall::MemoryWallGameController* shell) {
    if (shell && shell->IsPaused()) {
        return "paused";
    }
    if (rules.IsPlaying()) {
        return "picking";
    }
    if (shell && shell->IsPlaying()) {
        return rules._gridHighlighter && rules._gridHighlighter->HighlightedTilesCount() > 0 ? "showing"
                                                                                             : "building";
    }
    return "menu";
}

std::optional<std::string> State() {
    auto* rules = platform::FindFirst<Wall::GameManager>();
    if (!rules) {
        return std::string("no Memory Wall here ('scene MemoryWallShell' opens it)");
    }
    const auto* shell = rules->_controller.Get();
    // A level of -1 in the log means that there is no progression manager.
    const int32_t level = rules->_progressionManager ? rules->_progressionManager->CurrentLevel : -1;
    const float score = rules->Session() ? rules->Session()->Score : 0.0f;
    // The round is logged counting from 1, so a CurrentRound() of 0 reads "round 1".
    Say(Phase(*rules, shell) + ", round " + std::to_string(rules->CurrentRound() + 1) + ", level " +
        std::to_string(level) + ", score " + platform::text::FormatNumber(score, "0") + ", picks " +
        std::to_string(rules->SelectedCount()));
    for (tessel::Pointer* pointer : platform::FindAll<tessel::Pointer>(false)) {
        tessel::PointerHitable* aimed = pointer->CurrentHitable();
        Say(std::string("hand pointer ") + (pointer->InteractionIsEnabled() ? "on" : "off") + ", aimed at " +
            (aimed ? aimed->entity()->Name() : std::string("nothing")));
    }
    if (rules->_gridHighlighter && rules->_gridHighlighter->HighlightedTilesCount() > 0) {
        std::string names;
        for (Wall::Tile* tile : rules->_gridHighlighter->Tiles()) {
            names += " " + tile->entity()->Name() + (tile->IsSelected ? "(picked)" : "");
        }
        Say("targets:" + names);
    }
    return std::nullopt;
}

// The round's N-th target (from 1), or the N-th shown tile that is no target.
Wall::Tile* TileToAim(const Wall::GameManager& rules, bool target, size_t n) {
    std::vector<Wall::Tile*> targets =
        rules._gridHighlighter ? rules._gridHighlighter->Tiles() : std::vector<Wall::Tile*>{};
    // Sorting by Index gives each target a fixed number, whatever order the highlighter lists them
    // in. The vector is local, so the highlighter's own list keeps its order.
    std::sort(targets.begin(), targets.end(),
              [](Wall::Tile* a, Wall::Tile* b) { return a->Index < b->Index; });
    if (target) {
        // N is counted from 1: with three targets, 1 to 3 give a tile, while 0 and 4 give null.
        return n >= 1 && n <= targets.size() ? targets[n - 1] : nullptr;
    }
    size_t seen = 0;
    for (const auto& tile : rules._grid ? rules._grid->Objects() : std::vector<platform::Ref<Wall::Tile>>{}) {
        // seen goes up only for a tile that is present, active and not a target, because the &&
        // chain stops before ++seen otherwise. With tiles A, B, C in the grid and B a target, N =
        // 2 passes A (seen 1), skips B and returns C (seen 2). N = 0 matches no tile, as seen is
        // at least 1 when compared.
        if (tile && tile->entity()->ActiveSelf() &&
            std::find(targets.begin(), targets.end(), tile.Get()) == targets.end() && ++seen == n) {
            return tile.Get();
        }
    }
    return nullptr;
}

// Turns the right controller towards a tile, as `aim right NAME` does, for a tile known only by its
// part in the round.
std::optional<std::string> Aim(const ScriptLine& line) {
    auto* rules = platform::FindFirst<Wall::GameManager>();
    if (!rules) {
        return std::string("no Memory Wall here ('scene MemoryWallShell' opens it)");
    }
    const bool target = line.args[1] == "target";
    // std::stoul throws on text that is no number; this call relies on Check having let through
    // only one to nine digits.
    Wall::Tile* tile = TileToAim(*rules, target, std::stoul(line.args[2]));
    if (!tile) {
        return "no " + std::string(target ? "target" : "other tile") + " number " + line.args[2] +
               " on the wall";
    }
    platform::HeadsetRuntime::Current().Aim(platform::ControllerKind::RightTouch, tile->entity()->Position());
    Say("aiming at " + tile->entity()->Name());
    return std::nullopt;
}

std::optional<std::string> Run(const ScriptLine& line) {
    if (line.args[0] == "aim") {
        return Aim(line);
    }
    if (line.args[0] == "seed") {
        platform::Random::InitState(static_cast<uint32_t>(std::stoul(line.args[1])));
        Say("random draws seeded with " + line.args[1]);
        return std::nullopt;
    }
    return State();
}

bool IsCount(const std::string& text) {
    // The limit of nine digits keeps the value at 999999999 or less, which fits the uint32_t the
    // seed is cast to. Signs, blanks and empty text are refused.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() <= 9;
}

std::optional<std::string> Check(const ScriptLine& line) {
    if (line.args.size() == 1 && line.args[0] == "state") {
        return std::nullopt;
    }
    if (line.args.size() == 3 && line.args[0] == "aim" &&
        (line.args[1] == "target" || line.args[1] == "other") && IsCount(line.args[2])) {
        return std::nullopt;
    }
    if (line.args.size() == 2 && line.args[0] == "seed" && IsCount(line.args[1])) {
        return std::nullopt;
    }
    return std::string("usage: ") + kUsage;
}

}  // namespace

void RegisterMemoryWallCommands(ScriptRunner& runner) {
    runner.Register("memorywall", {1, 3, kUsage, ScriptRunner::UnderDevice(Run), Check});
}

}  // namespace tessel::runner
