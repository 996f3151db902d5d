/*
 * Polls the network state and the AR location and reports changes as events. Start stores both
 * readings before it launches Check, so the first pass reports only what has changed since then.
 * Check stores each new value as it reports it, so one change is announced once.
 */
#include "navmesh/ar/WifiLocationMonitor.h"

#include "platform/ar/ArSession.h"
#include "platform/services/DeviceServices.h"

namespace Brightwarp {
namespace {

constexpr double kCheckPeriod = 1.0;

}  // namespace

bool WifiLocationMonitor::CurrentWifiStatus() {
    return platform::services::InternetReachability::Current().Reachability() ==
           platform::services::NetworkReachability::ReachableViaLocalAreaNetwork;
}

WifiLocationMonitor::LocationId WifiLocationMonitor::CurrentLocationId() {
    return platform::ar::ArSession::Current().CurrentLocationId();
}

void WifiLocationMonitor::Start() {
    lastKnownLocationId = CurrentLocationId();
    wifiStatus = CurrentWifiStatus();
    StartRoutine(Check());
}

platform::Routine WifiLocationMonitor::Check() {
    while (true) {
        if (const bool status = CurrentWifiStatus(); status != wifiStatus) {
            wifiStatus = status;
            OnWifiStatusChanged->Invoke(status);
        }
        if (LocationId id = CurrentLocationId(); id != lastKnownLocationId) {
            // The exchange stores the new id and hands back the previous one, which listeners get
            // as the first argument.
            LocationId old = std::exchange(lastKnownLocationId, id);
            OnLocationIdChanged->Invoke(old, id);
        }
        co_await platform::WaitForSeconds(kCheckPeriod);
    }
}

}  // namespace Brightwarp
