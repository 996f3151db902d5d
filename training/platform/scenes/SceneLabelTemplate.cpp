/*
 * Builds the scene label in code and registers its builder under the template path. Each build
 * makes a root with the effect and the animator, a child with the text, and a new animator
 * controller with a rest state and a timed clip.
 */
#include "training/platform/scenes/SceneLabelTemplate.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"
#include "training/platform/scenes/SceneLabelEffect.h"

namespace tessel {
namespace {

std::shared_ptr<const platform::AnimatorController> LabelController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddParameter(SceneLabelEffect::kPlayTrigger, platform::AnimatorParameterType::Trigger);
    controller->AddState("Idle");
    controller->AddState("Show", SceneLabelTemplate::kClipSeconds)
        .events.push_back(
            platform::AnimationEvent{SceneLabelTemplate::kClipSeconds, SceneLabelEffect::kEndEvent});
    controller->AddTransition("", "Show", {{platform::ConditionMode::If, SceneLabelEffect::kPlayTrigger}});
    // Back to rest once played, so the next play enters the clip again.
    auto& back = controller->AddTransition("Show", "Idle");
    // The exit time counts in clip lengths, so 1 is the clip's end at 1.5 s, the same point as the
    // end event.
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    return controller;
}

// The text sits on a child because the effect deactivates the label's entity when hiding; the root
// with the animator stays active.
platform::Entity* BuildLabel() {
    platform::Entity* object = platform::Entity::Create("Scene label");
    auto* label = platform::Entity::Create("Label", object)->AddComponent<platform::ui::Text>();
    auto* effect = object->AddComponent<SceneLabelEffect>();
    // Both references must be filled before the effect's Start runs, which adds the end handler
    // only if it finds an animator.
    effect->_animator =
        platform::Ref<platform::Animator>(object->AddComponent<platform::Animator>(LabelController()));
    effect->_label = platform::Ref<platform::ui::Text>(label);
    return object;
}

}  // namespace

void SceneLabelTemplate::Register() {
    if (!platform::TemplateRegistry::Has(kPath)) {
        platform::TemplateRegistry::Register(kPath, BuildLabel);
    }
}

}  // namespace tessel
