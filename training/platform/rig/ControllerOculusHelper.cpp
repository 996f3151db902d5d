/*
 * Tells which hand is in use and what is connected by folding the headset's touch and tracked
 * remote kinds into left or right.
 */
#include "training/platform/rig/ControllerOculusHelper.h"

#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

using platform::ControllerKind;

ControllerType ControllerOculusHelper::GetActive() const {
    switch (m_Headset.ActiveController()) {
        case ControllerKind::LeftTouch:
        case ControllerKind::LeftTrackedRemote:
            return ControllerType::Left;
        case ControllerKind::RightTouch:
        case ControllerKind::RightTrackedRemote:
            return ControllerType::Right;
        // A kind that names no single side, such as None or BothTouch, falls through to the
        // dominant hand and then to the connections.
        default:
            break;
    }
    // A supported dominant hand decides without a look at whether that side is connected.
    if (m_Headset.DominantHandSupported()) {
        return m_Headset.DominantHand() == platform::Handedness::Left ? ControllerType::Left
                                                                      : ControllerType::Right;
    }
    if (IsConnected(ControllerType::Left)) {
        return ControllerType::Left;
    }
    // Left was tested first, so it wins when both are connected; with nothing connected the answer
    // is Left too, so callers get a side in each case.
    return IsConnected(ControllerType::Right) ? ControllerType::Right : ControllerType::Left;
}

bool ControllerOculusHelper::HasControllers() const {
    return m_Headset.ConnectedControllers() != ControllerKind::None;
}

bool ControllerOculusHelper::IsConnected(ControllerType type) const {
    switch (type) {
        case ControllerType::Left:
            return m_Headset.IsControllerConnected(ControllerKind::LeftTouch) ||
                   m_Headset.IsControllerConnected(ControllerKind::LeftTrackedRemote);
        case ControllerType::Right:
            return m_Headset.IsControllerConnected(ControllerKind::RightTouch) ||
                   m_Headset.IsControllerConnected(ControllerKind::RightTrackedRemote);
    }
    return false;
}

}  // namespace tessel
