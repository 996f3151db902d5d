#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "training/platform/rig/DeviceData.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

// The programme's view of the headset it runs on. In the editor it is always an Oculus Quest;
// elsewhere the device is classified once, on first use. A waking manager applies the rendering
// settings of Oculus headsets and offers the family to the rest of the programme.
class PlatformManager : public platform::Behaviour {
public:
    static DeviceFamily Family();
    static DeviceModel Model();
    // The device's record, made on the first call.
    static const DeviceData& GetDeviceData();
    // Whether the record has been made on this device.
    static bool HasDeviceData() { return _deviceData.Get() != nullptr; }

protected:
    void Awake() override;

private:
    class Info : public IPlatformInfo {
    public:
        tessel::DeviceFamily Family() const override { return PlatformManager::Family(); }
    };

    static void ApplyPerformanceSettings();

    static inline platform::PerDevice<std::shared_ptr<const DeviceData>> _deviceData;
    Info m_Info;
    SeamInstall<IPlatformInfo> m_Install{*this};
};

}  // namespace tessel
