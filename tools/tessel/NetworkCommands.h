#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace platform::testing {
class LoopbackServer;
}

namespace tessel::runner {

class ScriptRunner;

// The address the app checks its internet connection against, served on loopback so that the
// simulated headset is online; `network off` makes it stop answering as a lost connection would.
class ReachabilityProbe {
public:
    ReachabilityProbe();
    ~ReachabilityProbe();

    // Points the app's probe setting here unless the caller already chose an address.
    void Configure(std::map<std::string, std::string>& overrides) const;
    void SetOnline(bool online) { m_Online = online; }
    bool Online() const { return m_Online; }

private:
    std::unique_ptr<platform::testing::LoopbackServer> m_Server;
    std::atomic<bool> m_Online{true};
};

// Registers the `network off|on` script command, which stops or restarts the probe's answers and has
// the app check its connection at once, as a network change would.
void RegisterNetworkCommands(ScriptRunner& runner, ReachabilityProbe& probe);

}  // namespace tessel::runner
