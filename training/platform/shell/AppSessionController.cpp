/*
 * Turns button presses and system notices into a paused flag and a focused flag, and derives the
 * time scale and the player rig's state from them. The handlers only call the virtual Pause and
 * Focus, so a subclass's override takes part in each change. Pause records its flag and does not
 * touch the clock; Focus reads that flag when it sets the scale.
 */
#include "training/platform/shell/AppSessionController.h"

#include "platform/core/Clock.h"
#include "platform/log/Log.h"

namespace tessel {

void AppSessionController::Awake() {
    m_Input = TrainingSeams::Input.Get();
    if (m_Input == nullptr) {
        return;
    }
    auto onPress = [this](platform::Object* sender) { OnMenuOrSystemPressed(sender); };
    m_MenuToken = m_Input->MenuPressed().Add(onPress, this);
    m_SystemToken = m_Input->SystemPressed().Add(onPress, this);
}

void AppSessionController::OnDestroy() {
    // The tokens belong to the input object that issued them, so they go back only while that
    // object is still the installed one. After a swap m_Input may point at something gone, so it
    // is compared but not called.
    if (m_Input != nullptr && m_Input == TrainingSeams::Input.Get()) {
        m_Input->MenuPressed().Remove(m_MenuToken);
        m_Input->SystemPressed().Remove(m_SystemToken);
    }
    m_Input = nullptr;
}

void AppSessionController::OnMenuOrSystemPressed(platform::Object* /*sender*/) {
    Pause(!_isPaused);
}

void AppSessionController::Update() {
    // A loss of focus lasts at most until the next frame.
    if (!_isFocused) {
        Focus(true);
    }
}

void AppSessionController::OnApplicationPause(bool paused) {
    Pause(paused);
}

void AppSessionController::OnApplicationFocus(bool focused) {
    if (TrainingSeams::Family() == DeviceFamily::Oculus) {
        return;
    }
    Focus(!focused);
}

void AppSessionController::StartSession() {
    if (IMusicPlayer* music = TrainingSeams::Music.Get()) {
        music->PlayMusic("Onboarding");
    }
}

void AppSessionController::Pause(bool pause) {
    _isPaused = pause;
}

void AppSessionController::Focus(bool focus) {
    _isFocused = focus;
    platform::Time::SetTimeScale(focus ? 1.0 : 0.0);
    // Pause wins over focus: Focus(true) while paused sets 1.0, then 0.0 here.
    if (_isPaused) {
        platform::Time::SetTimeScale(0.0);
    }
    if (IPlayerRig* player = TrainingSeams::Player.Get()) {
        player->Enable(focus);
    }
}

void AppSessionController::EnablePlayerInteraction(bool enable) {
    if (IPointerSwitch* pointer = TrainingSeams::Pointer.Get()) {
        pointer->EnablePointer(enable);
    }
}

void AppSessionController::Loading(bool loading, IGuideRobot::OnPositionReached callback) {
    IGuideRobot* robot = TrainingSeams::Robot.Get();
    // Without a robot the callback is dropped uncalled, so work waiting for the arrival does not
    // start.
    if (robot == nullptr) {
        platform::Log::Error("Loading needs the guide robot, and there is none in the loaded scenes");
        return;
    }
    if (loading) {
        robot->MoveToLoadingPoint(std::move(callback));
    } else {
        robot->MoveToIdlePoint(std::move(callback));
    }
}

}  // namespace tessel
