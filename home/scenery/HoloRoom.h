#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class MeshRenderer;
}

namespace tessel {

// A room drawn as a glowing wireframe that fades in over the solid room while its transition is on
// and back out when it is off ("Up" and "Down" switch it).
class HoloRoom : public platform::Behaviour {
public:
    static constexpr const char* kWireframe = "_Wireframe";
    static constexpr const char* kWireframeScale = "_WireframeScale";
    static constexpr const char* kWireframeOpacity = "_WireframeOpacity";

    bool transition = false;
    float Wireframe = 0.0f;
    float WireframeTarget = 0.0f;  // not used
    float WireframeTransition = 0.0f;
    float WireframeTransitionScale = 0.5f;
    float WireframeTransitionOpacity = 1.0f;
    float WireframeScale = 0.0f;   // not used
    float HoloRoomOpacity = 1.0f;  // not used
    float Speed = 0.0f;
    float OpacitySpeed = 2.5f;
    platform::Ref<platform::MeshRenderer> meshRender;

protected:
    void Update() override;

private:
    void WriteMaterial();
};

}  // namespace tessel
