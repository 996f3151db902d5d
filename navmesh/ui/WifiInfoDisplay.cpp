/*
 * Keeps an icon and a text label in step with the static state of WifiLocationMonitor. Enabling
 * first paints the current values and then subscribes to changes, because the events report
 * changes only. Each handler passes the new value on to the matching update method, so the first
 * paint and later changes share one path.
 */
#include "navmesh/ui/WifiInfoDisplay.h"

#include "navmesh/ar/WifiLocationMonitor.h"
#include "platform/text/Format.h"

namespace Brightwarp::UI {

void WifiInfoDisplay::OnEnable() {
    UpdateColorFromWifiStatus(WifiLocationMonitor::CurrentWifiStatus());
    UpdateLocationLabel(WifiLocationMonitor::CurrentLocationId());
    WifiLocationMonitor::OnLocationIdChanged->Add(this, &WifiInfoDisplay::HandleLocationIdChanged);
    WifiLocationMonitor::OnWifiStatusChanged->Add(this, &WifiInfoDisplay::HandleWifiStatusChanged);
}

void WifiInfoDisplay::OnDisable() {
    WifiLocationMonitor::OnLocationIdChanged->Remove(this, &WifiInfoDisplay::HandleLocationIdChanged);
    WifiLocationMonitor::OnWifiStatusChanged->Remove(this, &WifiInfoDisplay::HandleWifiStatusChanged);
}

void WifiInfoDisplay::UpdateColorFromWifiStatus(bool haveWifi) {
    const platform::Color& color = haveWifi ? AvailableColor : UnAvailableColor;
    // The icon and the label are each optional; a missing one does not keep the other from being
    // coloured.
    if (Icon) {
        Icon->SetColor(color);
    }
    if (LocationLabel) {
        LocationLabel->SetColor(color);
    }
}

void WifiInfoDisplay::UpdateLocationLabel(const std::optional<std::string>& newLabel) {
    if (LocationLabel) {
        // Presence is tested before emptiness, so a missing id is never dereferenced: "hall" gives
        // "Loc Id:hall".
        const bool known = newLabel && !newLabel->empty();
        LocationLabel->SetText(
            platform::text::Format("Loc Id:{0}", known ? *newLabel : std::string("Unknown")));
    }
}

void WifiInfoDisplay::HandleWifiStatusChanged(bool newStatus) {
    UpdateColorFromWifiStatus(newStatus);
}

void WifiInfoDisplay::HandleLocationIdChanged(std::optional<std::string>,
                                              std::optional<std::string> newLocation) {
    UpdateLocationLabel(newLocation);
}

}  // namespace Brightwarp::UI
