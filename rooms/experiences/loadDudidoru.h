#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// In an experience scene: the second face button of the active controller loads the scene
// "Dudidoru" in place of this one.
class loadDudidoru : public platform::Behaviour {
public:
    static constexpr const char* kSceneName = "Dudidoru";

protected:
    void Update() override;
};

}  // namespace tessel
