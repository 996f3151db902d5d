#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

// An on-screen panel of debug lines, newest first. While one exists the toolkit's debug texts (the
// stats reporter's among them) go to it rather than to the log.
class DebugWindow : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> DebugText;
    platform::Ref<platform::Entity> DebugLogWindow;

    static DebugWindow* Instance() { return gInstance->Get(); }
    // Puts the text and a line break in front of the window's text; nothing without a window.
    static void Debug(const std::string& text);
    // Replaces the window's text; nothing without a window.
    static void SetText(const std::string& text);
    // Shows the log panel while the toggle is on.
    void HandleDebugTogglePressed(bool toggle);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline platform::PerDevice<platform::Ref<DebugWindow>> gInstance;
};

}  // namespace tessel
