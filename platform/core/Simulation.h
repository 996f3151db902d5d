#pragma once

#include <memory>
#include <vector>

#include "platform/core/Device.h"

namespace platform {

// Several devices in one process (several people in one shared room), stepped together: each frame
// steps every device once, in the order they were added. Shared stand-in services hang off it.
class Simulation {
public:
    Simulation() = default;
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    Device& AddDevice(Device::Options options = {});
    // Removes and destroys a device (the person leaves).
    void RemoveDevice(Device& device);

    void Step(double deltaSeconds);
    void Advance(double seconds, double frameRate = 72.0);
    void StepFrames(int frames, double deltaSeconds = 1.0 / 72.0);

    const std::vector<std::unique_ptr<Device>>& Devices() const { return m_Devices; }
    Device& operator[](size_t index) { return *m_Devices.at(index); }
    size_t Size() const { return m_Devices.size(); }

private:
    std::vector<std::unique_ptr<Device>> m_Devices;
};

}  // namespace platform
