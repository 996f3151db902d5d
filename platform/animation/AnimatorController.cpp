/*
 * Holds the states, parameters and transitions of an animation as lists that are searched by name.
 * Transitions refer to states by name only, so they may be added before the states they join.
 * Their order counts, because Animator takes the first that holds.
 */
#include "platform/animation/AnimatorController.h"

namespace platform {

AnimatorParameter& AnimatorController::AddParameter(const std::string& parameter, AnimatorParameterType type,
                                                    float defaultValue) {
    m_Parameters.push_back({parameter, type, defaultValue});
    // Finish with this reference before the next AddParameter, which may move the elements.
    return m_Parameters.back();
}

AnimatorState& AnimatorController::AddState(const std::string& state, float length, bool loop,
                                            const std::string& tag) {
    if (m_States.empty()) {
        m_DefaultState = state;
    }
    AnimatorState added;
    added.name = state;
    added.tag = tag;
    added.length = length;
    added.loop = loop;
    m_States.push_back(std::move(added));
    // The next AddState may move the states, which also breaks the pointer a running animator
    // keeps.
    return m_States.back();
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                                      std::vector<AnimatorCondition> conditions) {
    AnimatorTransition transition;
    transition.from = from;
    transition.to = to;
    transition.conditions = std::move(conditions);
    m_Transitions.push_back(std::move(transition));
    return m_Transitions.back();
}

const AnimatorState* AnimatorController::FindState(const std::string& state) const {
    // Of several states with the same name, the first added is found.
    for (const auto& s : m_States) {
        if (s.name == state) {
            return &s;
        }
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& parameter) const {
    for (const auto& p : m_Parameters) {
        if (p.name == parameter) {
            return &p;
        }
    }
    return nullptr;
}

}  // namespace platform
