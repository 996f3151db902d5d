#include "tools/tessel/PetCommands.h"

#include <optional>
#include <string>

#include "pet/entry/PlayerData.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/RabbitAppearance.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

constexpr const char* kUsage = "pet player | pet hat ID | pet reset";

void LogPlayer(PlayerData& data) {
    const RabbitState& rabbit = data.Rabbit();
    platform::Log::Info("[Pet] " + rabbit.name + (rabbit.hasCustomName ? " (named by the user)" : "") +
                        ", seed " + std::to_string(rabbit.randomSeed) + " (skin " +
                        std::to_string(RabbitAppearance::RandomAppearance(rabbit.randomSeed).MaterialID) +
                        "), hat " + data.GetHat() + ", rabbit " + rabbit.guid + ", kept in " +
                        data.FilePath().filename().string());
}

std::optional<std::string> Run(const ScriptLine& line) {
    PlayerFacade* facade = platform::FindFirst<PlayerFacade>();
    IPlayerController* player = facade ? facade->LocalPlayer() : nullptr;
    PlayerData* data = player ? player->PlayerData() : nullptr;
    if (!data) {
        return std::string("the pet experience is not running here");
    }
    const std::string& what = line.args[0];
    if (what == "hat") {
        facade->SaveHatChoice(line.args[1]);
    } else if (what == "reset") {
        facade->ResetRabbits();
    }
    LogPlayer(*data);
    return std::nullopt;
}

std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    bool fits = (what == "hat" && line.args.size() == 2) ||
                ((what == "player" || what == "reset") && line.args.size() == 1);
    return fits ? std::nullopt : std::optional<std::string>(std::string("usage: ") + kUsage);
}

}  // namespace

void RegisterPetCommands(ScriptRunner& runner) {
    runner.Register("pet", {1, 2, kUsage, ScriptRunner::UnderDevice(Run), Check});
}

}  // namespace tessel::runner
