#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/core/PerDevice.h"
#include "platform/headset/KeyCode.h"

namespace platform {

// Buttons that scene code reads by name ("Up", "Down"), each mapped to a key of the device's keyboard.
// The map is the device's configuration: "Up" and "Down" are the arrow keys unless mapped again.
class InputButtons {
public:
    // Held this frame / pressed this frame. A name with no key is never down (logged once).
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static void Map(const std::string& name, KeyCode key);
    static std::optional<KeyCode> KeyFor(const std::string& name);

private:
    struct Config {
        std::map<std::string, KeyCode> keys{{"Up", KeyCode::UpArrow}, {"Down", KeyCode::DownArrow}};
        std::set<std::string> reportedUnknown;
    };
    static std::optional<KeyCode> Lookup(const std::string& name);
    static inline PerDevice<Config> config_;
};

}  // namespace platform
