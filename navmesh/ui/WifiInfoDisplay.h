#pragma once

#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brightwarp::UI {

// Whether the device is on a local network (the icon's and the label's colour) and the AR location.
class WifiInfoDisplay : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Image> Icon;
    platform::Ref<platform::ui::Text> LocationLabel;
    platform::Color AvailableColor{0, 1, 0, 1};
    platform::Color UnAvailableColor{1, 0, 0, 1};

    void UpdateColorFromWifiStatus(bool haveWifi);
    // "Loc Id:{0}", with "Unknown" for a missing or empty id.
    void UpdateLocationLabel(const std::optional<std::string>& newLabel);
    void HandleWifiStatusChanged(bool newStatus);
    void HandleLocationIdChanged(std::optional<std::string> oldLocation,
                                 std::optional<std::string> newLocation);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Brightwarp::UI
