#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

// The base of the training session controllers. It turns the menu and system buttons into Pause,
// the system's pause into Pause, and focus changes into Focus (which drives the time scale and the
// player rig).
//
// A subclass's Awake calls this Awake first; its StartSession calls this StartSession first; it
// overrides Pause to pause its game and show its pause menu.
class AppSessionController : public platform::Behaviour {
public:
    // Starts the programme's session in the loaded scene (plays the "Onboarding" music).
    virtual void StartSession();

    bool IsPaused() const { return _isPaused; }
    bool IsFocused() const { return _isFocused; }

protected:
    AppSessionController() = default;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // Records the flag.
    virtual void Pause(bool pause);
    // Records the flag, sets the time scale to 1 (0 when unfocused or paused) and switches the rig.
    virtual void Focus(bool focus);
    virtual void EnablePlayerInteraction(bool enable);
    // Sends the guide robot to its loading point (loading) or back to its idle point; the callback
    // runs once when it arrives.
    virtual void Loading(bool loading, IGuideRobot::OnPositionReached callback);

    bool _isPaused = false;
    bool _isFocused = false;

private:
    void OnMenuOrSystemPressed(platform::Object* sender);

    IInputEvents* m_Input = nullptr;
    platform::EventToken m_MenuToken = 0;
    platform::EventToken m_SystemToken = 0;
};

}  // namespace tessel
