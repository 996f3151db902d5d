#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessel {

// The one road by which the home room starts another application: every fader fades out; once the
// room is black the launch flags are set and the app is started through the headset platform, with
// the shared room's name when the user is in one; then the usage event is written.
class RoomAppLauncher {
public:
    using Callback = std::function<void(const std::string&)>;

    struct Launch {
        uint64_t appId = 0;
        std::string packageName;
        std::optional<std::string> extraData;
        // The usage event's details and content token.
        std::string eventDetails;
        std::optional<std::string> eventToken;
        Callback onError;
        Callback onSuccess;
    };

    // `whenBlack` runs first once the fade-out has finished (a panel hides itself there).
    static void Start(Launch launch, std::function<void()> whenBlack = {});
    // After a launch the platform refused: the launch flags are cleared and the room fades back in.
    static void RecoverFromRefusal();
};

}  // namespace tessel
