/*
 * Serves a canned page that answers 200-style text or a 503 according to one atomic flag, and lets
 * a script flip that flag. The request handler reads the flag at the time of a request, so a
 * change needs no new route. Configure only writes into the map it is given, so it has to run
 * before the app reads those settings.
 */
#include "tools/tessel/NetworkCommands.h"

#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/services/ReachabilityVerifier.h"
#include "platform/testing/LoopbackServer.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

constexpr const char* kProbePath = "/online.txt";
constexpr const char* kProbeUrlKey = "reachability.probeUrl";
constexpr const char* kExpectedTextKey = "reachability.expectedText";
constexpr const char* kExpectedText = "Tessel online";

}  // namespace

ReachabilityProbe::ReachabilityProbe() : m_Server(std::make_unique<platform::testing::LoopbackServer>()) {
    m_Server->Route("GET", kProbePath, [this](const platform::testing::RecordedRequest&) {
        return m_Online ? platform::testing::CannedAnswer{.body = kExpectedText}
                        : platform::testing::CannedAnswer{.status = 503, .body = "offline"};
    });
}

// The handler holds this, and m_Online is declared after m_Server and so is destroyed first.
// Stopping here ends the serving while the flag still exists.
ReachabilityProbe::~ReachabilityProbe() {
    m_Server->Stop();
}

void ReachabilityProbe::Configure(std::map<std::string, std::string>& overrides) const {
    // A caller's own address leaves both settings untouched, since the text expected here belongs
    // to this server's page.
    if (overrides.contains(kProbeUrlKey)) {
        return;
    }
    overrides[kProbeUrlKey] = m_Server->Url(kProbePath);
    overrides.try_emplace(kExpectedTextKey, kExpectedText);
}

void RegisterNetworkCommands(ScriptRunner& runner, ReachabilityProbe& probe) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 1;
    command.usage = "network off|on";
    command.check = [](const ScriptLine& line) -> std::optional<std::string> {
        if (line.args[0] != "off" && line.args[0] != "on") {
            return "network takes off or on, not '" + line.args[0] + "'";
        }
        return std::nullopt;
    };
    // The probe is captured by reference and must outlive the registered command.
    command.run = [&probe](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        // The flag changes before ForceVerify, so the check it starts meets the new answer.
        probe.SetOnline(line.args[0] == "on");
        device.Run([&] {
            platform::Log::Info(std::string("network: the internet probe ") +
                                (probe.Online() ? "answers again" : "stopped answering"));
            // The system tells the app that its network changed, and the app checks at once.
            if (auto* verifier = platform::FindFirst<platform::services::ReachabilityVerifier>()) {
                verifier->ForceVerify();
            }
        });
        return std::nullopt;
    };
    runner.Register("network", std::move(command));
}

}  // namespace tessel::runner
