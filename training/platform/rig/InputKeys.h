#pragma once

#include <string>

namespace tessel {

// A record of input thresholds and of the names of the headset's axes and buttons. Names resolve
// through a small table: axes "LeftIndexTrigger", "RightIndexTrigger", "LeftHandTrigger",
// "RightHandTrigger"; buttons "ButtonOne", "ButtonTwo" (right controller), "ButtonThree",
// "ButtonFour" (left controller) and "Menu". An unknown name reads as 0 and never pressed.
struct InputKeys {
    float _triggerPressValue = 0.5f;
    float _triggerReleaseValue = 0.2f;
    std::string _triggerIndexLeft;
    std::string _triggerIndexRight;
    std::string _triggerHandLeft;
    std::string _triggerHandRight;
    std::string _thumbstickLeft;
    std::string _thumbstickRight;
    std::string _buttonMenu;
    std::string _buttonOne;
    std::string _buttonTwo;
    std::string _buttonThree;
    std::string _buttonFour;

    float TriggerPressValue() const { return _triggerPressValue; }
    float TriggerReleaseValue() const { return _triggerReleaseValue; }
    const std::string& TriggerIndexLeft() const { return _triggerIndexLeft; }
    const std::string& TriggerIndexRight() const { return _triggerIndexRight; }
    const std::string& TriggerHandLeft() const { return _triggerHandLeft; }
    const std::string& TriggerHandRight() const { return _triggerHandRight; }
    const std::string& ThumbstickLeft() const { return _thumbstickLeft; }
    const std::string& ThumbstickRight() const { return _thumbstickRight; }
    const std::string& ButtonPause() const { return _buttonMenu; }
    const std::string& ButtonOne() const { return _buttonOne; }
    const std::string& ButtonTwo() const { return _buttonTwo; }
    const std::string& ButtonThree() const { return _buttonThree; }
    const std::string& ButtonFour() const { return _buttonFour; }

    bool HasTriggerIndexLeft() const { return !_triggerIndexLeft.empty(); }
    bool HasTriggerIndexRight() const { return !_triggerIndexRight.empty(); }
    bool HasTriggerHandLeft() const { return !_triggerHandLeft.empty(); }
    bool HasTriggerHandRight() const { return !_triggerHandRight.empty(); }
    bool HasThumbstickLeft() const { return !_thumbstickLeft.empty(); }
    bool HasThumbstickRight() const { return !_thumbstickRight.empty(); }
    bool HasButtonPause() const { return !_buttonMenu.empty(); }
    bool HasButtonOne() const { return !_buttonOne.empty(); }
    bool HasButtonTwo() const { return !_buttonTwo.empty(); }
    bool HasButtonThree() const { return !_buttonThree.empty(); }
    bool HasButtonFour() const { return !_buttonFour.empty(); }

    // The named axis of the current device's headset is above the press value.
    bool IsTriggerPressed(const std::string& axis) const;
    // The named axis is below the release value.
    bool IsTriggerReleased(const std::string& axis) const;
    // The named button was released in this frame.
    bool IsButtonPressed(const std::string& button) const;
};

}  // namespace tessel
