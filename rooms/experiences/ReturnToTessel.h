#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"

namespace tessel {

// Carried by experiences built as applications of their own: quitting them, or taking them off the
// screen while the user still wears the headset, brings the user back to the home app.
class ReturnToTessel : public platform::Behaviour {
public:
    static constexpr const char* TesselPackageName = "com.mirtinnovation.tessel";
    static constexpr const char* kAppReturnPrefix = "AppReturn: ";

    // The home app's headset-platform application id: the setting "tessel.goAppId", by default this
    // app's own platform id.
    static uint64_t TesselGoAppId();

    // Returns to the home app at once.
    static void ReturnNow(const std::optional<std::string>& extraData,
                          const std::optional<std::string>& roomId);

protected:
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    static void ReturnWithProductName();
};

}  // namespace tessel
