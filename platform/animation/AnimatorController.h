#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Animator;
struct AnimatorStateInfo;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  // floats and ints; bools are on when not 0
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A named call at a time of a state's clip (seconds).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// Code that runs when an animator enters, updates in or leaves a state.
class AnimatorStateHook {
public:
    virtual ~AnimatorStateHook() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1.0f;  // seconds of its clip
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
    std::vector<std::shared_ptr<AnimatorStateHook>> hooks;
};

// A move from one state (or from any state, with `from` empty) to another when all conditions
// hold and, with an exit time, once the state has played that far (normalised).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

// The states, parameters and transitions animators share. The first state added is the default.
class AnimatorController {
public:
    std::string name;

    AnimatorParameter& AddParameter(const std::string& parameter, AnimatorParameterType type,
                                    float defaultValue = 0.0f);
    AnimatorState& AddState(const std::string& state, float length = 1.0f, bool loop = false,
                            const std::string& tag = "");
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to,
                                      std::vector<AnimatorCondition> conditions = {});

    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    const std::vector<AnimatorState>& States() const { return m_States; }
    const std::vector<AnimatorTransition>& Transitions() const { return m_Transitions; }
    const AnimatorState* FindState(const std::string& state) const;
    const AnimatorParameter* FindParameter(const std::string& parameter) const;
    const std::string& DefaultState() const { return m_DefaultState; }
    void SetDefaultState(const std::string& state) { m_DefaultState = state; }

private:
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_Transitions;
    std::string m_DefaultState;
};

}  // namespace platform
