#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "training/platform/shell/GameType.h"

namespace tessel::training {

// The training programme's configuration, set in its first scene. When it wakes it publishes its
// fields as the device's values; before that they read false, false and none.
class AppConfig : public platform::Behaviour {
public:
    // One game offered offline.
    struct LocalGameConfig {
        Mindloft::Enums::GameType GameType = Mindloft::Enums::GameType::NotDefined;
        bool _overrideGameProperties = false;
        int32_t StartLevel = 0;
        bool PlayTutorial = false;

        // Always false, whatever the flag holds: the start level and tutorial choice never apply.
        bool OverrideGameProperties() const { return false; }
    };

    bool _isLocal = false;                         // offline mode: the local service and no sign-in
    bool _allowQuit = false;                       // the settings tab offers a quit button
    std::vector<LocalGameConfig> _availableGames;  // empty: every game

    static bool IsLocal() { return s_IsLocal.Get(); }
    static bool AllowQuit() { return s_AllowQuit.Get(); }
    static const std::optional<std::vector<LocalGameConfig>>& AvailableGames() {
        return s_AvailableGames.Get();
    }
    // The running build's debug flag.
    static bool IsDebugBuild();

protected:
    void Awake() override;

private:
    static inline platform::PerDevice<bool> s_IsLocal{false};
    static inline platform::PerDevice<bool> s_AllowQuit{false};
    static inline platform::PerDevice<std::optional<std::vector<LocalGameConfig>>> s_AvailableGames;
};

}  // namespace tessel::training
