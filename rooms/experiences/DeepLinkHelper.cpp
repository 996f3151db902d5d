/*
 * Reads the headset platform's launch details and turns their deep link message into data, with a
 * log entry when that fails. The stored flag gates reading the payload, while the sender check
 * ignores that flag and looks at the launch itself. Leaving goes through the same return path that
 * quitting uses.
 */
#include "rooms/experiences/DeepLinkHelper.h"

#include <string>

#include "platform/headsetplatform/PlatformClient.h"
#include "platform/log/Log.h"
#include "platform/text/CaseMapping.h"
#include "rooms/experiences/ReturnToTessel.h"

namespace tessel {

using platform::headsetplatform::LaunchDetails;
using platform::headsetplatform::PlatformClient;

std::optional<DeepLinkData> DeepLinkHelper::GetDeepLinkData() {
    if (!*WasLaunchedFromTessel) {
        return std::nullopt;
    }
    return ParseLaunchDetails(PlatformClient::Current().GetLaunchDetails());
}

std::optional<DeepLinkData> DeepLinkHelper::ParseLaunchDetails(const LaunchDetails& details) {
    // Filled by the parser for the log; a failed parse still returns an empty optional, so callers
    // need no error handling of their own.
    std::string reason;
    std::optional<DeepLinkData> data = DeepLinkData::Parse(details.deeplinkMessage, &reason);
    if (!data) {
        platform::Log::Error("Failed to parse deep link message. Printing Exception.");
        platform::Log::Error(reason);
        platform::Log::Error("Deep link message was " + details.deeplinkMessage);
    }
    return data;
}

bool DeepLinkHelper::CheckForTesselLaunch() {
    const LaunchDetails& details = PlatformClient::Current().GetLaunchDetails();
    if (details.launchType != platform::headsetplatform::LaunchType::Deeplink) {
        return false;
    }
    std::optional<DeepLinkData> data = ParseLaunchDetails(details);
    // The order matters: unreadable data or an absent sender stops the test before either optional
    // is dereferenced.
    return data && data->SenderAppId &&
           platform::text::EqualsIgnoreCase(*data->SenderAppId,
                                            std::to_string(ReturnToTessel::TesselGoAppId()));
}

void DeepLinkHelper::ExitToTessel() {
    ReturnToTessel::ReturnNow(std::nullopt, std::nullopt);
}

}  // namespace tessel
