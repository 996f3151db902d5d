#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}
namespace platform::ui {
class Text;
}
namespace Vintaro {
class BandwidthTestController;
}

namespace tessel {

// The speed panel: the test's progress while it runs, then the measured speed; it opens in front of
// the user only when the connection is at or below the suggested speed. Retry runs the test again.
class InternetSpeedNotification : public platform::Behaviour {
public:
    static constexpr float kPanelDistance = 1.5f;

    // Scene-set.
    platform::Ref<platform::Entity> m_SpeedTestPanel;
    platform::Ref<platform::ui::Text> m_SpeedHeader;
    platform::Ref<platform::ui::Text> m_SpeedText;
    // Mbit/s.
    double m_SuggestedSpeed = 5.0;
    platform::Ref<Vintaro::BandwidthTestController> _BandwidthTestController;

    void SetupWithResults(double speedTestResult);
    void OnProgress(float progress);
    void OnClickRetry();
    void OnClickClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const char* header, const std::string& text);
};

}  // namespace tessel
