/*
 * Writes a widget's value back to its field when the widget is disabled or removed, and gives
 * derived widgets access to the label and a button hook. Awake's listener commits at the start of
 * removal and sets m_BeingRemoved, which keeps the later OnDisable from committing again.
 */
#include "toolkit/tweaker/ui/AbstractTweakableFieldTweaker.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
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
            // A widget that is already disabled did its commit then; a second one could overwrite
            // a newer field value.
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

void AbstractTweakableFieldTweaker::ListenToButton(const std::string& missingButton,
                                                   std::function<void()> onClick) {
    platform::ui::Button* button = entity()->GetComponentInChildren<platform::ui::Button>(true);
    if (!button) {
        platform::Log::Error(missingButton);
        return;
    }
    // On a repeated call the first onClick stays, so it must read the widget's current state.
    if (!m_ListeningToButton) {
        m_ListeningToButton = true;
        button->onClick.Add(std::move(onClick), this);
    }
}

void AbstractTweakableFieldTweaker::Commit() {
    if (sourceValue) {
        sourceValue->SetValue(NewValue());
    }
}

}  // namespace Kettleforge::Tweaker::UI
