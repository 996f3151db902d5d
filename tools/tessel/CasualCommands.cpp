/*
 * Implements the "casual" script command, which either seeds the random generator or logs the
 * stored progress record and a theme name. Check screens the words of a line and Run acts on them,
 * indexing and converting arguments without testing them again. Both forms write their answer to
 * the log, so Run returns no error text.
 */
#include "tools/tessel/CasualCommands.h"

#include <optional>
#include <string>

#include "games/casual/progress/UserProgress.h"
#include "games/casual/themes/ThemeController.h"
#include "games/casual/themes/ThemePanel.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

constexpr const char* kUsage = "casual progress | casual seed N";

// Takes the first source that has a name: the open panel's last available theme, then the stored
// selection if not empty, then the controller's current theme, and "(none)" when that is null too.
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

std::optional<std::string> Run(const ScriptLine& line) {
    if (line.args[0] == "seed") {
        // The games' draws (where the first bricks go, which figures come) follow from here.
        platform::Random::InitState(static_cast<uint32_t>(std::stoul(line.args[1])));
        platform::Log::Info("[Casual] Random draws seeded with " + line.args[1]);
        return std::nullopt;
    }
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
    // Nine digits at most keeps the number at 999999999 or below, which fits uint32_t, so
    // std::stoul in Run neither throws nor loses bits in the cast.
    if (line.args.size() == 2 && line.args[0] == "seed" && !line.args[1].empty() &&
        line.args[1].find_first_not_of("0123456789") == std::string::npos && line.args[1].size() <= 9) {
        return std::nullopt;
    }
    return std::string("usage: ") + kUsage;
}

}  // namespace

void RegisterCasualCommands(ScriptRunner& runner) {
    runner.Register("casual", {1, 2, kUsage, ScriptRunner::UnderDevice(Run), Check});
}

}  // namespace tessel::runner
