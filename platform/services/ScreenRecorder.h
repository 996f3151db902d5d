#pragma once

#include <string>
#include <vector>

#include "platform/services/DeviceServices.h"

namespace platform::services {

// The phone's screen recording as the headset has it: nothing is recorded, but starts and stops are
// kept in the order they were asked for, so that tests and the runner can follow them.
class ScreenRecorder : public DeviceService<ScreenRecorder> {
public:
    void StartRecording();
    void StopRecording();
    bool IsRecording() const { return m_Recording; }
    // "start" and "stop", one per call.
    const std::vector<std::string>& Calls() const { return m_Calls; }

private:
    bool m_Recording = false;
    std::vector<std::string> m_Calls;
};

}  // namespace platform::services
