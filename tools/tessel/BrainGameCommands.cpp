/*
 * Lets a script follow and play brain games whose objects are placed by chance. On each call
 * FindRunning() looks through the game managers and reduces the first running one to a common
 * record of round, score and clickable entities. The command logs that record and, for a pick,
 * carries the position of the first clickable entity out of the device's run, then aims the
 * controller there and presses the trigger. Nothing is kept between calls, so each command reads
 * the game as it stands.
 */
#include "tools/tessel/BrainGameCommands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "braingames/frame/numbers/CirC_GamePlayManager.h"
#include "braingames/frame/numbers/CirC_TextHolder.h"
#include "braingames/memory/BL_GamePlayManager.h"
#include "braingames/memory/BL_Objects.h"
#include "braingames/memory/CRY_GamePlayManager.h"
#include "braingames/memory/Card.h"
#include "braingames/memory/MJ_GamePlayManager.h"
#include "braingames/memory/SecretSymbols_GM.h"
#include "home/widgets/VrInteractable.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headset/InputScript.h"
#include "platform/log/Log.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

constexpr const char* kUsage = "braingame state|pick";

// A snapshot of one game. The order of `clickable` matters, since a pick takes its front entry; an
// empty list means that nothing takes a click now. The entity pointers are used only within the
// run that collected them.
struct Running {
    std::string game;
    int32_t round = 0;
    int32_t score = 0;
    std::vector<platform::Entity*> clickable;
};

// The MahjongMatch tiles a player who remembers the faces would touch next: the partner of a tile
// left face up, else both tiles of the first pair still face down. None while a tile turns.
std::vector<platform::Entity*> MahjongPair() {
    if (!*Card::runAllowed) {
        return {};
    }
    std::vector<Card*> free;
    Card* waiting = nullptr;
    for (Card* card : platform::FindAll<Card>()) {
        // Locked tiles, hidden ones and those about to be destroyed are out of play and must not
        // be offered as partners.
        if (card->locked || !card->entity()->ActiveInHierarchy() || card->entity()->IsDestroyPending()) {
            continue;
        }
        if (card->faceUp) {
            waiting = card;
        } else {
            free.push_back(card);
        }
    }
    // With faces A, B, A, B all down, the first tile matches the third and both are returned. With
    // one B already up, the free tiles are A, A, B: the two A tiles are passed over and the
    // remaining B is returned alone.
    for (size_t i = 0; i < free.size(); ++i) {
        const std::string name = Card::PairName(*free[i]);
        if (waiting) {
            if (name == Card::PairName(*waiting)) {
                return {free[i]->entity()};
            }
            // While a tile waits face up, two other free tiles are not paired, even if they match.
            continue;
        }
        for (size_t j = i + 1; j < free.size(); ++j) {
            if (Card::PairName(*free[j]) == name) {
                return {free[i]->entity(), free[j]->entity()};
            }
        }
    }
    return {};
}

// The running brain game that takes clicks on objects placed by chance, if there is one.
std::optional<Running> FindRunning() {
    // The games are tried in a fixed order and the first enabled manager ends the search, so only
    // one game is reported even if several are enabled.
    for (auto* crystals : platform::FindAll<CRY_GamePlayManager>()) {
        if (!crystals->IsActiveAndEnabled()) {
            continue;
        }
        Running running{"CrystalObjects", crystals->outOf + 1, crystals->score, {}};
        for (const auto& position : crystals->spawnPos) {
            if (position && position->ActiveInHierarchy()) {
                running.clickable.push_back(position.Get());
            }
        }
        return running;
    }
    for (auto* lights : platform::FindAll<BL_GamePlayManager>()) {
        if (!lights->IsActiveAndEnabled()) {
            continue;
        }
        Running running{"BlinkingLights", lights->count + 1, lights->score, {}};
        // Outside the answering phase the list stays empty: `state` still shows the round and
        // score, while `pick` finds nothing to touch.
        if (lights->readyToCheck) {
            for (const auto& light : lights->obj) {
                if (light) {
                    running.clickable.push_back(light->entity());
                }
            }
        }
        return running;
    }
    for (auto* mahjong : platform::FindAll<MJ_GamePlayManager>()) {
        if (!mahjong->IsActiveAndEnabled() || !mahjong->game || !mahjong->game->ActiveInHierarchy()) {
            continue;
        }
        // The size of `reactions` serves as the count of boards done, so two entries mean round 3.
        return Running{"MahjongMatch", static_cast<int32_t>(mahjong->reactions.size()) + 1, mahjong->score,
                       MahjongPair()};
    }
    for (auto* symbols : platform::FindAll<SecretSymbols_GM>()) {
        if (!symbols->IsActiveAndEnabled()) {
            continue;
        }
        Running running{"SecretSymbols", symbols->totalNumberClicked + 1, symbols->score, {}};
        for (const auto& symbol : symbols->allSpawnedObj) {
            if (symbol && symbol->ActiveInHierarchy()) {
                running.clickable.push_back(symbol.Get());
            }
        }
        return running;
    }
    for (auto* circles : platform::FindAll<CirC_GamePlayManager>()) {
        if (!circles->IsActiveAndEnabled()) {
            continue;
        }
        // The numbered circles that take a click, smallest number first: the first is the one to touch.
        Running running{"CircleCount", circles->correct + 1, circles->score, {}};
        std::vector<std::pair<int32_t, platform::Entity*>> numbered;
        for (const auto& circle : circles->instantiatedObjs) {
            const auto* holder = circle ? circle->GetComponent<CirC_TextHolder>() : nullptr;
            const auto* interactable = circle ? circle->GetComponent<TesselVrInteractable>() : nullptr;
            // `num` is an index into `value`, not the number to sort by, so it is checked against
            // `cortNum` before the lookup below.
            if (holder && holder->num < circles->cortNum && interactable &&
                interactable->IsActiveAndEnabled()) {
                numbered.emplace_back(circles->value[static_cast<size_t>(holder->num)], circle.Get());
            }
        }
        // Pairs compare by number first, so circles showing 7, 2 and 5 are offered as 2, 5, 7.
        std::sort(numbered.begin(), numbered.end());
        for (const auto& [number, circle] : numbered) {
            running.clickable.push_back(circle);
        }
        return running;
    }
    return std::nullopt;
}

std::string Names(const std::vector<platform::Entity*>& objects) {
    std::string names;
    for (platform::Entity* object : objects) {
        names += (names.empty() ? "" : ", ") + object->Name();
    }
    return names.empty() ? "none" : names;
}

// Reading the first argument without a size test relies on the minimum of one argument set at
// registration. An empty result means that the line is accepted.
std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    return what == "state" || what == "pick" ? std::nullopt
                                             : std::optional<std::string>(std::string("usage: ") + kUsage);
}

}  // namespace

void RegisterBrainGameCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 1;
    command.usage = kUsage;
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        std::optional<std::string> problem;
        std::optional<glm::vec3> aimAt;
        // A return inside this lambda ends only the lambda, so the failure text and the target
        // leave it through `problem` and `aimAt`.
        device.Run([&] {
            const auto running = FindRunning();
            if (!running) {
                problem =
                    "braingame: no CrystalObjects, BlinkingLights, SecretSymbols or CircleCount game is "
                    "running";
                return;
            }
            platform::Log::Info("braingame: " + running->game + " round " + std::to_string(running->round) +
                                ", score " + std::to_string(running->score) + ", takes a click on " +
                                Names(running->clickable));
            if (line.args[0] == "pick") {
                if (running->clickable.empty()) {
                    platform::Log::Info("braingame: nothing to pick now");
                    return;
                }
                // One pick makes one press. For a Mahjong pair this touches the first tile; once
                // that is face up, a later pick gets its partner from MahjongPair().
                platform::Log::Info("braingame: pick " + running->clickable.front()->Name());
                // The position is copied, so no entity pointer is needed after the run ends.
                aimAt = running->clickable.front()->Position();
            }
        });
        // `state`, and a pick with nothing to touch, leave both values empty and so end here
        // without an error.
        if (problem || !aimAt) {
            return problem;
        }
        // Aiming has to come before the press, which acts where the controller points.
        platform::HeadsetRuntime::Of(device).Aim(platform::ControllerKind::RightTouch, *aimAt);
        return platform::InputScript::Run(device, "press", {"trigger", "right"});
    };
    runner.Register("braingame", std::move(command));
}

}  // namespace tessel::runner
