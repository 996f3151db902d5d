/*
 * Copies the current headset runtime's identity into a record and classifies it by family and
 * model. The classification happens only in the constructor, so later changes to the identity do
 * not reach an existing record. ToString writes the stored values as text.
 */
#include "training/platform/rig/DeviceData.h"

#include "platform/headset/HeadsetRuntime.h"
#include "platform/text/Format.h"

namespace tessel {

DeviceData::DeviceData() {
    const platform::HeadsetRuntime::Identity& identity = platform::HeadsetRuntime::Current().GetIdentity();
    Name = identity.deviceName;
    UniqueIdentifier = identity.uniqueIdentifier;
    Type = identity.deviceKind;
    DeviceModel = identity.deviceModel;
    XRFamilyName = identity.loadedDeviceName;
    XRModelName = identity.headsetModel;
    Family = DeviceFamilyHelper::GetFamily(XRFamilyName);
    // Needs Type and Family already set: the model is worked out from both.
    Model = DeviceModelHelper::GetModel(Type, Family);
}

std::string DeviceData::ToString() const {
    const std::pair<const char*, std::string> entries[] = {
        {"Name", Name},
        {"Identifier", UniqueIdentifier},
        {"Device Type", platform::EnumToString(Type)},
        {"Device Model", DeviceModel},
        {"Family", platform::EnumToString(Family)},
        {"Model", platform::EnumToString(Model)},
        {"XR Family", XRFamilyName},
        {"XR Model", XRModelName},
    };
    // No line break follows this word, so the first line reads "DeviceName : ...".
    std::string text = "Device";
    for (const auto& [name, value] : entries) {
        text += platform::text::Format(TO_STRING_FORMAT, name, value);
    }
    return text;
}

}  // namespace tessel
