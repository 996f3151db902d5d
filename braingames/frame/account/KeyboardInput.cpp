/*
 * Hooks two listeners onto each assigned input field when the component starts, and both lead to
 * ShowKey. Nothing here hides `key` again, so once shown it stays up until other code closes it.
 */
#include "braingames/frame/account/KeyboardInput.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace tessel {

void KeyboardInput::Start() {
    for (const platform::Ref<platform::ui::InputField>& field : inputFields) {
        if (!field) {
            continue;
        }
        // The handlers test this reference when they run, because a field may raise an event after
        // the component has gone.
        platform::Ref<KeyboardInput> self(this);
        field->onValueChanged.Add(
            [self](const std::string&) {
                if (self) {
                    self->ShowKey();
                    platform::Log::Info("Value Changed");
                }
            },
            this);
        platform::Ref<platform::ui::InputField> watched = field;
        // The handler holds its own reference to the field, so later changes to inputFields do not
        // alter which name it logs.
        field->onEndEdit.Add(
            [self, watched](const std::string& text) {
                if (!self) {
                    return;
                }
                self->ShowKey();
                if (!text.empty()) {
                    platform::Log::Info("Text has been entered");
                } else if (watched) {
                    platform::Log::Info("Main Input Empty = " + watched->entity()->Name());
                }
            },
            this);
    }
}

void KeyboardInput::ShowKey() {
    if (key) {
        key->SetActive(true);
    }
}

}  // namespace tessel
