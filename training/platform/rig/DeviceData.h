#pragma once

#include <string>

#include "platform/headset/HeadsetTypes.h"
#include "training/platform/rig/DeviceFamily.h"
#include "training/platform/rig/DeviceModel.h"

namespace tessel {

// What the programme knows of the device it runs on, classified once from the current device's
// system identity and headset runtime when it is made.
struct DeviceData {
    static constexpr const char* TO_STRING_FORMAT = "{0} : {1}\n";

    platform::DeviceKind Type = platform::DeviceKind::Unknown;
    tessel::DeviceFamily Family = tessel::DeviceFamily::Unknown;
    tessel::DeviceModel Model = tessel::DeviceModel::Unknown;
    std::string UniqueIdentifier;
    std::string Name;
    std::string DeviceModel;
    std::string XRFamilyName;
    std::string XRModelName;

    DeviceData();

    bool IsMobile() const { return Type == platform::DeviceKind::Handheld; }
    // "Device" followed by one "name : value" line per field.
    std::string ToString() const;
};

}  // namespace tessel
