/*
 * Lets a script start, end and list the partner experiences offered in InteractiveContentList.
 * Check admits only the three known forms, so Run can index the arguments and branch without
 * further tests. Start matches the name against the offered entries and hands the entry's data to
 * the host, or returns an error text.
 */
#include "tools/tessel/ExperienceCommands.h"

#include <optional>
#include <string>

#include "content/catalogue/InteractiveContent.h"
#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

using Host = TesselThirdPartyExperienceController;

constexpr const char* kUsage = "experience start NAME | experience exit | experience list";

// Joins the names with commas, so entries A and B give "A, B"; an empty list gives "(none)", which
// keeps the log line and the error text readable.
std::string OfferedNames() {
    std::string names;
    for (const auto& entry : *Host::InteractiveContentList) {
        names += (names.empty() ? "" : ", ") + entry->Name();
    }
    return names.empty() ? "(none)" : names;
}

std::optional<std::string> Start(const std::string& name) {
    Host* host = Host::Instance();
    if (!host) {
        return std::string("no experience host in this scene");
    }
    // The comparison is exact, including case, and the first match wins if two entries share a
    // name.
    for (const auto& entry : *Host::InteractiveContentList) {
        if (entry->Name() == name) {
            platform::Log::Info("[Experience] Starting " + name);
            host->StartThirdPartyExperience(entry->ExperienceData);
            return std::nullopt;
        }
    }
    return "no experience named " + name + " on offer (offered: " + OfferedNames() + ")";
}

std::optional<std::string> Run(const ScriptLine& line) {
    const std::string& what = line.args[0];
    if (what == "start") {
        return Start(line.args[1]);
    }
    if (what == "exit") {
        platform::Log::Info("[Experience] Exiting");
        // A static call, so unlike Start this path does not look up a host instance first.
        Host::ExitExperience();
    } else {
        // Only "list" gets here, as Check has turned away every other word.
        platform::Log::Info("[Experience] Offered: " + OfferedNames());
    }
    return std::nullopt;
}

std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    bool fits = (what == "start" && line.args.size() == 2) ||
                ((what == "exit" || what == "list") && line.args.size() == 1);
    return fits ? std::nullopt : std::optional<std::string>(std::string("usage: ") + kUsage);
}

}  // namespace

void RegisterExperienceCommands(ScriptRunner& runner) {
    runner.Register("experience", {1, 2, kUsage, ScriptRunner::UnderDevice(Run), Check});
}

}  // namespace tessel::runner
