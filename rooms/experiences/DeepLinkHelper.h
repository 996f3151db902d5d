#pragma once

#include <optional>

#include "app/deeplinks/DeepLinkData.h"
#include "platform/core/PerDevice.h"
#include "platform/headsetplatform/PlatformRecords.h"

namespace tessel {

// For experiences built as applications of their own: the payload they were started with, whether
// the home app started them, and the way back to it.
class DeepLinkHelper {
public:
    // Set by the embedding application; false unless it does.
    static inline platform::PerDevice<bool> WasLaunchedFromTessel{false};

    // The payload of the platform's launch, when launched from the home app.
    static std::optional<DeepLinkData> GetDeepLinkData();
    static std::optional<DeepLinkData> ParseLaunchDetails(
        const platform::headsetplatform::LaunchDetails& details);
    // A deep-link launch sent by the home app (its id as text, ignoring case).
    static bool CheckForTesselLaunch();
    static void ExitToTessel();
};

}  // namespace tessel
