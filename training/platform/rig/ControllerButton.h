#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "training/platform/rig/InputType.h"

namespace tessel {

// An extra highlight shown over a controller button.
class ControllerButtonHighlight : public platform::Behaviour {
public:
    void Enable(bool enable);
};

// One physical button of a controller model, with the two inputs it stands for and its highlight.
class ControllerButton : public platform::Behaviour {
public:
    static constexpr const char* MAT_HIGHLIGHT_FLAG = "_ButtonHighlight";
    static constexpr const char* MAT_HIGHLIGHT_BUTTON = "_StartFrame";

    InputType _combinedMapping = InputType::TriggerIndex;
    InputType _individualMapping = InputType::TriggerIndex;
    platform::Ref<platform::Renderer> _mainRenderer;
    platform::Ref<ControllerButtonHighlight> _highlightRenderer;  // may be absent

    InputType CombinedMapping() const { return _combinedMapping; }
    InputType IndividualMapping() const { return _individualMapping; }

    void Highlight(bool highlight);

protected:
    void OnDestroy() override;

private:
    void SetMaterialFloat(const char* property, float value);
};

}  // namespace tessel
