/*
 * Resolves axis and button names through fixed tables and reads them from the current device's
 * headset. The two trigger tests share AxisValue and compare its result with the record's
 * thresholds, while buttons have a table of their own.
 */
#include "training/platform/rig/InputKeys.h"

#include <map>
#include <optional>
#include <utility>

#include "platform/headset/HeadsetRuntime.h"

namespace tessel {
namespace {

using platform::ControllerKind;

std::optional<float> AxisValue(const std::string& name) {
    static const std::map<std::string, std::pair<platform::Axis1D, ControllerKind>> axes{
        {"LeftIndexTrigger", {platform::Axis1D::PrimaryIndexTrigger, ControllerKind::LeftTouch}},
        {"RightIndexTrigger", {platform::Axis1D::PrimaryIndexTrigger, ControllerKind::RightTouch}},
        {"LeftHandTrigger", {platform::Axis1D::PrimaryHandTrigger, ControllerKind::LeftTouch}},
        {"RightHandTrigger", {platform::Axis1D::PrimaryHandTrigger, ControllerKind::RightTouch}},
    };
    auto found = axes.find(name);
    if (found == axes.end()) {
        return std::nullopt;
    }
    // An empty result means an unknown name, which lets callers tell it from a trigger at rest
    // that reads 0.
    return platform::HeadsetRuntime::Current().Get(found->second.first, found->second.second);
}

}  // namespace

bool InputKeys::IsTriggerPressed(const std::string& axis) const {
    return AxisValue(axis).value_or(0.0f) > _triggerPressValue;
}

bool InputKeys::IsTriggerReleased(const std::string& axis) const {
    const std::optional<float> value = AxisValue(axis);
    // An unknown name is not released either. Between the thresholds neither test holds: with the
    // defaults, 0.3 is not above 0.5 and not below 0.2, so a caller can keep its last state there.
    return value && *value < _triggerReleaseValue;
}

bool InputKeys::IsButtonPressed(const std::string& button) const {
    // The runtime numbers buttons per controller: "ButtonThree" is button One asked of the left
    // controller.
    static const std::map<std::string, std::pair<platform::Button, ControllerKind>> buttons{
        {"ButtonOne", {platform::Button::One, ControllerKind::RightTouch}},
        {"ButtonTwo", {platform::Button::Two, ControllerKind::RightTouch}},
        {"ButtonThree", {platform::Button::One, ControllerKind::LeftTouch}},
        {"ButtonFour", {platform::Button::Two, ControllerKind::LeftTouch}},
        {"Menu", {platform::Button::Start, ControllerKind::LeftTouch}},
    };
    auto found = buttons.find(button);
    return found != buttons.end() &&
           platform::HeadsetRuntime::Current().GetUp(found->second.first, found->second.second);
}

}  // namespace tessel
