#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text/EnumNames.h"

namespace tessel {

// The headset families the training programme tells apart.
enum class DeviceFamily : int32_t { Unknown = 0, Oculus = 1, HTC = 2, XRSpace = 3 };

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::DeviceFamily> {
    static constexpr platform::EnumEntry<tessel::DeviceFamily> entries[] = {
        {tessel::DeviceFamily::Unknown, "Unknown"},
        {tessel::DeviceFamily::Oculus, "Oculus"},
        {tessel::DeviceFamily::HTC, "HTC"},
        {tessel::DeviceFamily::XRSpace, "XRSpace"}};
};

namespace tessel {

// The headset runtime's names of the families.
struct DeviceFamilyHelper {
    static constexpr const char* OCULUS = "Oculus";
    static constexpr const char* HTC = "MockHMD";
    static constexpr const char* XRSPACE = "XRSpace";

    // The family of a loaded runtime name, compared exactly; every other name (none and the empty one
    // included) is XRSpace, so detection never gives Unknown.
    static DeviceFamily GetFamily(const std::optional<std::string>& name);
    // The runtime's name of a family; none for Unknown.
    static std::optional<std::string> GetName(DeviceFamily family);
};

}  // namespace tessel
