/*
 * Translates between the runtime's device names and the headset families, in both directions and
 * without state.
 */
#include "training/platform/rig/DeviceFamily.h"

namespace tessel {

DeviceFamily DeviceFamilyHelper::GetFamily(const std::optional<std::string>& name) {
    // An absent optional compares unequal to each name, so it needs no check of its own and falls
    // through to the last return.
    if (name == HTC) {
        return DeviceFamily::HTC;
    }
    if (name == OCULUS) {
        return DeviceFamily::Oculus;
    }
    return DeviceFamily::XRSpace;
}

std::optional<std::string> DeviceFamilyHelper::GetName(DeviceFamily family) {
    switch (family) {
        case DeviceFamily::Oculus:
            return OCULUS;
        case DeviceFamily::HTC:
            return HTC;
        case DeviceFamily::XRSpace:
            return XRSPACE;
        case DeviceFamily::Unknown:
            break;
    }
    return std::nullopt;
}

}  // namespace tessel
