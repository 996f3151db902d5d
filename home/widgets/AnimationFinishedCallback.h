#pragma once

#include <string>

#include "platform/animation/AnimatorController.h"

namespace tessel {

// A state hook: when the animator leaves its state, the animator's flag named `TrueWhenFinished`
// turns false.
class AnimationFinishedCallback : public platform::AnimatorStateHook {
public:
    std::string TrueWhenFinished;

    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};

}  // namespace tessel
