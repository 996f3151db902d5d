/*
 * Tells which headset family and model the programme runs on and tunes rendering to match. The
 * editor gets a fixed answer without touching the device record; elsewhere the answer comes from
 * one record per device, built on first request. A waking manager applies the display settings and
 * then installs its info object in the platform seam.
 */
#include "training/platform/rig/PlatformManager.h"

#include "platform/core/Device.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {
namespace {

bool InEditor() {
    return platform::Device::Current()->Application().isEditor;
}

}  // namespace

DeviceFamily PlatformManager::Family() {
    return InEditor() ? DeviceFamily::Oculus : GetDeviceData().Family;
}

DeviceModel PlatformManager::Model() {
    return InEditor() ? DeviceModel::Oculus_Quest : GetDeviceData().Model;
}

const DeviceData& PlatformManager::GetDeviceData() {
    // A reference to the device's slot, not a copy, so the assignment below fills the slot and
    // later calls return the same record.
    std::shared_ptr<const DeviceData>& record = _deviceData.Get();
    if (!record) {
        record = std::make_shared<const DeviceData>();
    }
    return *record;
}

void PlatformManager::Awake() {
    ApplyPerformanceSettings();
    Seam<IPlatformInfo>::Set(m_Install, m_Info);
}

void PlatformManager::ApplyPerformanceSettings() {
    if (Family() != DeviceFamily::Oculus) {
        return;
    }
    platform::HeadsetRuntime::Display& display = platform::HeadsetRuntime::Current().GetDisplay();
    // Quest and Go get a reduced eye texture scale as well as foveation, the Rift models foveation
    // alone, and other models keep their display as it is. The editor reports a Quest and so takes
    // the first branch.
    switch (Model()) {
        case DeviceModel::Oculus_Quest:
        case DeviceModel::Oculus_Go:
            display.eyeTextureScale = 0.9f;
            display.foveation = platform::FoveationLevel::HighTop;
            break;
        case DeviceModel::Oculus_Rift:
        case DeviceModel::Oculus_RiftS:
            display.foveation = platform::FoveationLevel::HighTop;
            break;
        default:
            break;
    }
}

}  // namespace tessel
