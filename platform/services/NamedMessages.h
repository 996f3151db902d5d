#pragma once

#include <string>

namespace platform::services {

// A component that takes messages addressed by object name and entry-point name, the way device-side
// helpers answer (for example "PermissionRequestSuccess" with "0").
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    // Returns whether the entry point exists on this receiver.
    virtual bool ReceiveMessage(const std::string& method, const std::string& argument) = 0;
};

// Delivers to every receiver on the first active object of that name on the current device. A message
// to an object that does not exist (any more), or that has no such entry point, is dropped silently.
// Returns whether some receiver took it.
bool SendMessageToObject(const std::string& objectName, const std::string& method,
                         const std::string& argument);

}  // namespace platform::services
