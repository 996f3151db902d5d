#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class MeshRenderer;
}

namespace tessel {

// An object that builds itself up out of thin slices while its transition is on and dissolves
// again when it is off ("Up" and "Down" switch it).
class StartMaterialize : public platform::Behaviour {
public:
    static constexpr const char* kSplitAmount = "_SplitAmount";

    float SplitCreate = 0.0f;
    float SplitStart = 0.0f;
    float SplitTarget = 0.0f;
    float HeightValue = 0.0f;  // not used
    float Speed = 0.0f;
    bool transition = false;
    platform::Ref<platform::MeshRenderer> meshRender;

protected:
    void Update() override;

private:
    void MoveSplitTowards(float target);
};

}  // namespace tessel
