#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace platform {

// What an animator is playing.
struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    float length = 0.0f;
    float normalizedTime = 0.0f;  // 1 per play through the clip; keeps growing while it loops
    float speed = 1.0f;
    bool loop = false;
    bool IsName(const std::string& state) const { return name == state; }
    bool IsTag(const std::string& t) const { return tag == t; }
};

// Plays the states of a controller: parameters drive transitions (taken at once, without blends),
// state hooks run on enter, update and exit, and animation events fire as the clip time passes them.
// It advances in its Update by the frame's scaled time times its speed.
class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : m_Controller(std::move(controller)) {}

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Back to the controller's default state with every parameter at its default.
    void Rebind();

    float speed = 1.0f;

    // Unknown parameters are reported with a log line and change nothing.
    void SetTrigger(const std::string& parameter);
    void ResetTrigger(const std::string& parameter);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    void SetInteger(const std::string& parameter, int value);
    int GetInteger(const std::string& parameter) const;
    void SetFloat(const std::string& parameter, float value);
    float GetFloat(const std::string& parameter) const;

    // Switches to a state at a normalised time; false (with a log line) for an unknown state.
    bool Play(const std::string& state, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentStateInfo() const;
    // While the exit hooks of a state run: the state the animator goes to (at its start); else empty.
    AnimatorStateInfo GetNextStateInfo() const;
    // Advances by `seconds` (Update calls it with the frame's time).
    void Advance(float seconds);

    // Animation events by function name; every event is also raised on OnAnimationEvent.
    void AddEventHandler(const std::string& functionName, std::function<void(const AnimationEvent&)> handler);
    Event<const AnimationEvent&> OnAnimationEvent;

protected:
    void Awake() override;
    void Update() override;

private:
    bool CheckParameter(const std::string& parameter, AnimatorParameterType type) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Enter(const AnimatorState& state, float seconds);
    void FireEvents(const AnimatorState& state, double from, double to);
    void EnsureStarted();
    AnimatorStateInfo InfoOf(const AnimatorState& state, double seconds) const;

    std::shared_ptr<const AnimatorController> m_Controller;
    std::map<std::string, float> m_Values;
    const AnimatorState* m_State = nullptr;
    const AnimatorState* m_Entering = nullptr;  // set while the leaving state's exit hooks run
    double m_Time = 0;                          // seconds into the current state, unwrapped
    std::map<std::string, std::function<void(const AnimationEvent&)>> m_Handlers;
};

}  // namespace platform
