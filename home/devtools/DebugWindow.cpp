/*
 * Sends debug lines to one on-screen text per device. Awake registers the window and points the
 * toolkit's handler at it, the static calls look the window up each time, and OnDestroy undoes
 * both.
 */
#include "home/devtools/DebugWindow.h"

#include "platform/core/Entity.h"
#include "platform/ui/Text.h"
#include "toolkit/data/DebugText.h"

namespace tessel {

void DebugWindow::Awake() {
    gInstance = platform::Ref<DebugWindow>(this);
    Kettleforge::DebugText::SetHandler([](const std::string& text) { Debug(text); });
}

void DebugWindow::OnDestroy() {
    // A window that a later one has replaced must leave the newer registration and handler alone.
    if (Instance() == this) {
        gInstance = platform::Ref<DebugWindow>();
        Kettleforge::DebugText::SetHandler({});
    }
}

void DebugWindow::Debug(const std::string& text) {
    DebugWindow* window = Instance();
    // Covers both a missing window and one whose text is unset.
    if (platform::ui::Text* shown = window ? window->DebugText.Get() : nullptr) {
        shown->SetText(text + "\n" + shown->GetText());
    }
}

void DebugWindow::SetText(const std::string& text) {
    DebugWindow* window = Instance();
    if (platform::ui::Text* shown = window ? window->DebugText.Get() : nullptr) {
        shown->SetText(text);
    }
}

void DebugWindow::HandleDebugTogglePressed(bool toggle) {
    if (platform::Entity* panel = DebugLogWindow.Get()) {
        panel->SetActive(toggle);
    }
}

}  // namespace tessel
