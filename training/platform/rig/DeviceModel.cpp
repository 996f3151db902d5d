/*
 * Works out the headset model from the device kind, the family and the identity texts of the
 * current device's headset. GetModel picks one of two lookups, and each switches on the family
 * before it searches its text. Nothing is cached, and a family or text without a match gives
 * Unknown.
 */
#include "training/platform/rig/DeviceModel.h"

#include <string>

#include "platform/headset/HeadsetRuntime.h"

namespace tessel {
namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

DeviceModel DeviceModelHelper::GetModel(platform::DeviceKind kind, DeviceFamily family) {
    return kind == platform::DeviceKind::Handheld ? GetHandheld(family) : GetDefault(family);
}

DeviceModel DeviceModelHelper::GetHandheld(DeviceFamily family) {
    const std::string& deviceName = platform::HeadsetRuntime::Current().GetIdentity().deviceName;
    switch (family) {
        case DeviceFamily::Oculus:
            if (Contains(deviceName, "Quest")) {
                return DeviceModel::Oculus_Quest;
            }
            if (Contains(deviceName, "Oculus Go")) {
                return DeviceModel::Oculus_Go;
            }
            return DeviceModel::Unknown;
        case DeviceFamily::HTC:
            return Contains(deviceName, "Vive Focus") ? DeviceModel::HTC_ViveFocus : DeviceModel::Unknown;
        case DeviceFamily::XRSpace:
            // No name is checked here: a handheld of this family is an Oasis whatever its device
            // name says.
            return DeviceModel::XRSpace_Oasis;
        case DeviceFamily::Unknown:
            break;
    }
    return DeviceModel::Unknown;
}

DeviceModel DeviceModelHelper::GetDefault(DeviceFamily family) {
    const std::string& modelText = platform::HeadsetRuntime::Current().GetIdentity().headsetModel;
    switch (family) {
        case DeviceFamily::Oculus:
            // "Rift S" has to be tested before "Rift", which it contains: with the order swapped,
            // "Oculus Rift S" would come out as Oculus_Rift.
            if (Contains(modelText, "Rift S")) {
                return DeviceModel::Oculus_RiftS;
            }
            if (Contains(modelText, "Rift")) {
                return DeviceModel::Oculus_Rift;
            }
            return DeviceModel::Unknown;
        case DeviceFamily::HTC:
            // The whole text must match here, unlike the substring tests above.
            return modelText == "VR Test Mock" ? DeviceModel::HTC_ViveFocus : DeviceModel::Unknown;
        case DeviceFamily::XRSpace:
        case DeviceFamily::Unknown:
            break;
    }
    return DeviceModel::Unknown;
}

}  // namespace tessel
