/*
 * Lets a script arrange for launches of other applications to fail, at either of two layers. The
 * refuse form names a package to the device's launcher, while the fail form arms the headset
 * platform's next LaunchOtherApp call with a message. CheckLaunch guarantees the arguments that
 * RunLaunch indexes.
 */
#include "tools/tessel/LaunchCommands.h"

#include <optional>
#include <string>

#include "platform/headsetplatform/PlatformService.h"
#include "platform/log/Log.h"
#include "platform/services/DeviceServices.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

constexpr const char* kLaunchUsage = "launch refuse PACKAGE | launch fail MESSAGE";

std::optional<std::string> CheckLaunch(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const bool valid =
        (what == "refuse" && line.args.size() == 2) || (what == "fail" && line.args.size() >= 2);
    return valid ? std::nullopt : std::optional<std::string>(std::string("usage: ") + kLaunchUsage);
}

std::optional<std::string> RunLaunch(const ScriptLine& line) {
    if (line.args[0] == "refuse") {
        platform::services::AppLauncher::Current().RefusePackage(line.args[1]);
        platform::Log::Info("The device's launcher now refuses " + line.args[1]);
        return std::nullopt;
    }
    std::string message;
    // Rebuilds the message from its separate words, starting after "fail": the arguments fail,
    // Not, installed give "Not installed".
    for (size_t i = 1; i < line.args.size(); ++i) {
        message += (i > 1 ? " " : "") + line.args[i];
    }
    platform::headsetplatform::PlatformService::Shared().FailNext("LaunchOtherApp", message);
    platform::Log::Info("The headset platform refuses its next launch: " + message);
    return std::nullopt;
}

}  // namespace

void RegisterLaunchCommands(ScriptRunner& runner) {
    // The upper bound of 64 is there for the message, whose words each arrive as an argument;
    // CheckLaunch holds refuse to exactly two.
    runner.Register("launch", {2, 64, kLaunchUsage, ScriptRunner::UnderDevice(RunLaunch), CheckLaunch});
}

}  // namespace tessel::runner
