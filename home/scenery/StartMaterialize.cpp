/*
 * Eases a split value towards its target or the negated target and writes it to the material on
 * the frames in which it moves. Buttons are read after the move, so a press takes effect in the
 * next frame.
 */
#include "home/scenery/StartMaterialize.h"

#include <string>

#include "home/scenery/ShaderTransition.h"
#include "platform/core/Clock.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/NumberFormat.h"

namespace tessel {

void StartMaterialize::Update() {
    if (transition) {
        MoveSplitTowards(SplitTarget);
    } else if (SplitCreate >= SplitStart) {
        // With a start of 0 and a target of 1, the value sinks towards -1 but rests after the
        // first step that takes it below 0.
        MoveSplitTowards(-SplitTarget);
    }
    const bool next = TransitionAfterButtons(transition);
    if (next != transition) {
        platform::Log::Info(std::string("Materialize transition ") + (next ? "on" : "off") + ": split " +
                            platform::text::FormatNumber(SplitCreate, "F2"));
    }
    transition = next;
}

void StartMaterialize::MoveSplitTowards(float target) {
    // The value advances even when there is no renderer to show it.
    SplitCreate = MoveTowards(SplitCreate, target, static_cast<float>(platform::Time::DeltaTime()) * Speed);
    platform::MeshRenderer* renderer = meshRender.Get();
    if (std::shared_ptr<platform::Material> material = renderer ? renderer->GetMaterial() : nullptr) {
        material->SetFloat(kSplitAmount, SplitCreate);
    }
}

}  // namespace tessel
