#pragma once

#include <cstdint>

#include "platform/headset/HeadsetTypes.h"
#include "platform/text/EnumNames.h"
#include "training/platform/rig/DeviceFamily.h"

namespace tessel {

enum class DeviceModel : int32_t {
    Unknown = 0,
    Oculus_Quest = 1,
    Oculus_Rift = 2,
    Oculus_RiftS = 3,
    Oculus_Go = 4,
    HTC_ViveFocus = 5,
    XRSpace_Oasis = 6,
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::DeviceModel> {
    static constexpr platform::EnumEntry<tessel::DeviceModel> entries[] = {
        {tessel::DeviceModel::Unknown, "Unknown"},
        {tessel::DeviceModel::Oculus_Quest, "Oculus_Quest"},
        {tessel::DeviceModel::Oculus_Rift, "Oculus_Rift"},
        {tessel::DeviceModel::Oculus_RiftS, "Oculus_RiftS"},
        {tessel::DeviceModel::Oculus_Go, "Oculus_Go"},
        {tessel::DeviceModel::HTC_ViveFocus, "HTC_ViveFocus"},
        {tessel::DeviceModel::XRSpace_Oasis, "XRSpace_Oasis"}};
};

namespace tessel {

// The headset model of a family. Standalone headsets (handheld devices) are told apart by the system's
// device name, desktop headsets by the runtime's model text; both are read from the current device's
// headset at the moment of the call. "Contains" is an exact, case-sensitive substring test.
struct DeviceModelHelper {
    static DeviceModel GetModel(platform::DeviceKind kind, DeviceFamily family);
    static DeviceModel GetHandheld(DeviceFamily family);
    static DeviceModel GetDefault(DeviceFamily family);
};

}  // namespace tessel
