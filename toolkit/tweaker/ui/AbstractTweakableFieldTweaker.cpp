#include "toolkit/tweaker/ui/AbstractTweakableFieldTweaker.h"

#include "platform/core/Entity.h"
#include "platform/ui/Text.h"

namespace Kettleforge::Tweaker::UI {

std::string AbstractTweakableFieldTweaker::LabelString() const {
    return Label ? Label->GetText() : std::string();
}

void AbstractTweakableFieldTweaker::SetLabelString(const std::string& text) {
    if (Label) {
        Label->SetText(text);
    }
}

void AbstractTweakableFieldTweaker::Awake() {
    entity()->OnDestroying.Add(
        [this] {
            if (IsActiveAndEnabled()) {
                Commit();
            }
            m_BeingRemoved = true;
        },
        this);
}

void AbstractTweakableFieldTweaker::OnDisable() {
    if (!m_BeingRemoved) {
        Commit();
    }
}

void AbstractTweakableFieldTweaker::Commit() {
    if (sourceValue) {
        sourceValue->SetValue(NewValue());
    }
}

}  // namespace Kettleforge::Tweaker::UI
