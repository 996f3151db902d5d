#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"

namespace platform::testing {

// A behaviour that notes each lifecycle hook as "<hook>@<name of the device it ran under>" into a
// per-device list, to show which device a hook ran under and where its per-device values landed.
class HookProbe : public Behaviour {
public:
    static inline PerDevice<std::vector<std::string>> seen;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    static void Note(const char* hook) {
        seen->push_back(std::string(hook) + "@" + Device::Current()->Name());
    }
};

// Options of a device with the given name.
inline Device::Options Named(std::string name) {
    Device::Options options;
    options.name = std::move(name);
    return options;
}

}  // namespace platform::testing
