#include "tools/tessel/CasualCommands.h"

#include <optional>
#include <string>

#include "games/casual/progress/UserProgress.h"
#include "games/casual/themes/ThemeController.h"
#include "games/casual/themes/ThemePanel.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

constexpr const char* kUsage = "casual progress";

std::string LastUsableTheme() {
    if (auto* panel = platform::FindFirst<ThemePanel>(); panel && panel->lastAvailableTheme) {
        return panel->lastAvailableTheme->name;
    }
    const std::string& selected = UserProgress::Current().CurrentThemeId();
    if (!selected.empty()) {
        return selected;
    }
    const ThemePresetPtr& current = ThemeController::Instance().CurrentTheme();
    return current ? current->name : "(none)";
}

std::optional<std::string> Run(const ScriptLine& /*line*/) {
    const std::string stored =
        platform::SettingsStore::Current().GetString(UserProgress::kSettingsKey, "(nothing stored)");
    platform::Log::Info("[Casual] Stored UserProgress: " + stored);
    platform::Log::Info("[Casual] Last usable theme: " + LastUsableTheme());
    return std::nullopt;
}

std::optional<std::string> Check(const ScriptLine& line) {
    if (line.args.size() == 1 && line.args[0] == "progress") {
        return std::nullopt;
    }
    return std::string("usage: ") + kUsage;
}

}  // namespace

void RegisterCasualCommands(ScriptRunner& runner) {
    runner.Register("casual", {1, 1, kUsage, ScriptRunner::UnderDevice(Run), Check});
}

}  // namespace tessel::runner
