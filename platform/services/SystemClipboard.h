#pragma once

#include <string>

#include "platform/services/DeviceServices.h"

namespace platform::services {

// The system clipboard of a device (text only). The simulated headset keeps it in memory, so tests and
// scripts read what the application copied and put text there for it to paste.
class SystemClipboard : public DeviceService<SystemClipboard> {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

private:
    std::string m_Text;
};

// Asks an attached debugger to pause. Nothing is ever attached to the simulated headset, so the request
// is only logged.
class Debugger {
public:
    static constexpr const char* kPauseRequestedLine = "Debugger pause requested";
    static void RequestPause();
};

}  // namespace platform::services
