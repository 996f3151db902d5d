/*
 * Lets a script preset what permission checks and requests will answer, read back the requests
 * made, and run the metadata tool on a path. For `permissions`, a check function vets the words
 * and the run function then relies on that, dereferencing a parsed result without testing it. The
 * presets live in the current RuntimePermissions, not here.
 */
#include "tools/tessel/PermissionCommands.h"

#include <optional>
#include <string>

#include "content/media/MetadataController.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/services/DeviceServices.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

using platform::services::PermissionResult;
using platform::services::RuntimePermissions;

constexpr const char* kUsage = "permissions check|request NAME granted|denied|none | permissions state";

// An empty optional means the word is unknown, which is different from NoAnswer, the valid result
// for "none".
std::optional<PermissionResult> ResultOf(const std::string& text) {
    if (text == "granted") {
        return PermissionResult::Granted;
    }
    if (text == "denied") {
        return PermissionResult::Denied;
    }
    if (text == "none") {
        return PermissionResult::NoAnswer;
    }
    return std::nullopt;
}

// The registered range of one to three arguments is too loose alone: `permissions check NAME` has
// two and is refused here, as is `permissions state` with anything after it.
std::optional<std::string> CheckPermissions(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const bool scripting =
        (what == "check" || what == "request") && line.args.size() == 3 && ResultOf(line.args[2]);
    const bool state = what == "state" && line.args.size() == 1;
    return scripting || state ? std::nullopt : std::optional<std::string>(std::string("usage: ") + kUsage);
}

std::optional<std::string> RunPermissions(const ScriptLine& line) {
    RuntimePermissions& permissions = RuntimePermissions::Current();
    const std::string& what = line.args[0];
    if (what == "state") {
        std::string made;
        for (const std::string& request : permissions.RequestsMade()) {
            made += (made.empty() ? "" : ", ") + request;
        }
        platform::Log::Info("[Permissions] Requests made: " + (made.empty() ? std::string("(none)") : made) +
                            "; settings page opened " + std::to_string(permissions.SettingsOpenedCount()) +
                            " time(s)");
        return std::nullopt;
    }
    // Dereferencing is sound because CheckPermissions accepts this form only when ResultOf knows
    // the third word.
    const PermissionResult result = *ResultOf(line.args[2]);
    if (what == "check") {
        permissions.SetCheckResult(line.args[1], result);
    } else {
        permissions.SetRequestResult(line.args[1], result);
    }
    return std::nullopt;
}

// An existing controller is reused and given the new path; one is created only when there is no
// instance. The path must be set before ReadMetaData.
std::optional<std::string> ReadMetadata(const ScriptLine& line) {
    MetadataController* tool = MetadataController::Instance();
    if (!tool) {
        tool = platform::Entity::Create("MetadataController")->AddComponent<MetadataController>();
    }
    tool->m_FilePath = line.args[0];
    tool->ReadMetaData();
    return std::nullopt;
}

}  // namespace

void RegisterPermissionCommands(ScriptRunner& runner) {
    runner.Register("permissions",
                    {1, 3, kUsage, ScriptRunner::UnderDevice(RunPermissions), CheckPermissions});
    runner.Register("metadata", {1, 1, "metadata PATH", ScriptRunner::UnderDevice(ReadMetadata), nullptr});
}

}  // namespace tessel::runner
