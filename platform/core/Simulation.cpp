/*
 * Owns a group of devices and steps them together in list order. Advance turns a time span into
 * frames, StepFrames repeats Step, and Step passes the same delta to each device.
 */
#include "platform/core/Simulation.h"

#include <algorithm>
#include <cmath>

namespace platform {

Simulation::~Simulation() {
    // Destroys devices from the last added to the first.
    while (!m_Devices.empty()) {
        m_Devices.pop_back();
    }
}

Device& Simulation::AddDevice(Device::Options options) {
    // The name "device" is replaced by a numbered one: with two devices present, the next becomes
    // "device3".
    if (options.name == "device") {
        options.name = "device" + std::to_string(m_Devices.size() + 1);
    }
    m_Devices.push_back(std::make_unique<Device>(std::move(options)));
    return *m_Devices.back();
}

void Simulation::RemoveDevice(Device& device) {
    std::erase_if(m_Devices, [&device](const auto& d) { return d.get() == &device; });
}

void Simulation::Step(double deltaSeconds) {
    for (size_t i = 0; i < m_Devices.size(); ++i) {
        m_Devices[i]->Step(deltaSeconds);
    }
}

void Simulation::Advance(double seconds, double frameRate) {
    int frames = FramesFor(seconds, frameRate);
    // Divides the span by the frame count, so the steps add up to the requested seconds.
    StepFrames(frames, seconds / frames);
}

void Simulation::StepFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(deltaSeconds);
    }
}

}  // namespace platform
