#include "home/scenery/HoloRoom.h"

#include <string>

#include "home/scenery/ShaderTransition.h"
#include "platform/core/Clock.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/NumberFormat.h"

namespace tessel {

void HoloRoom::Update() {
    const auto t = static_cast<float>(platform::Time::DeltaTime());
    if (transition) {
        WireframeTransition = MoveTowards(WireframeTransition, 1.0f, t * Speed);
        WireframeTransitionScale = MoveTowards(WireframeTransitionScale, 10.0f, t * Speed);
        WireframeTransitionOpacity = MoveTowards(WireframeTransitionOpacity, 0.0f, t * OpacitySpeed);
    } else {
        WireframeTransition = MoveTowards(WireframeTransition, 0.0f, t * Speed);
        WireframeTransitionScale = MoveTowards(WireframeTransitionScale, 0.5f, t * Speed);
        WireframeTransitionOpacity = MoveTowards(WireframeTransitionOpacity, 1.0f, t * OpacitySpeed * 0.5f);
    }
    WriteMaterial();
    const bool next = TransitionAfterButtons(transition);
    if (next != transition) {
        platform::Log::Info(std::string("HoloRoom transition ") + (next ? "on" : "off") + ": wireframe " +
                            platform::text::FormatNumber(WireframeTransition, "F2") + ", scale " +
                            platform::text::FormatNumber(WireframeTransitionScale, "F2") + ", opacity " +
                            platform::text::FormatNumber(WireframeTransitionOpacity, "F2"));
    }
    transition = next;
}

void HoloRoom::WriteMaterial() {
    platform::MeshRenderer* renderer = meshRender.Get();
    if (!renderer) {
        return;
    }
    std::shared_ptr<platform::Material> material = renderer->GetMaterial();
    if (!material) {
        return;
    }
    material->SetFloat(kWireframe, WireframeTransition);
    material->SetFloat(kWireframeScale, WireframeTransitionScale);
    material->SetFloat(kWireframeOpacity, WireframeTransitionOpacity);
}

}  // namespace tessel
