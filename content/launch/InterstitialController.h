#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform::ui {
class Text;
}

namespace tessel {

class AppContent;

// The panel that launches another application: the carousel or the experience host hands it the
// app and shows it; confirming fades the room out and starts the app through the headset platform,
// with the shared room's name when the user is in one. While it exists it is what
// InterstitialView reaches.
class InterstitialController : public platform::Behaviour,
                               public platform::events::PointerEnterHandler,
                               public platform::events::PointerExitHandler {
public:
    // The words on the panel that name the app (optional).
    platform::Ref<platform::ui::Text> m_AppNameText;
    // The pointer is on the panel; read by the carousel's closing rule.
    bool m_IsHovered = false;

    const std::shared_ptr<AppContent>& App() const { return m_App; }
    void SetApp(std::shared_ptr<AppContent> app);
    void Setup(std::shared_ptr<AppContent> app) { SetApp(std::move(app)); }

    // The panel's launch control.
    void StartApp();

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct InstalledView;

    static void RecoverFromRefusedLaunch(const std::string& appName);

    std::shared_ptr<AppContent> m_App;
    // Set from a confirmation until the panel is shown again, so that a second press during the fade
    // launches nothing more.
    bool m_Starting = false;
    std::shared_ptr<InterstitialView> m_View;
    SeamInstall<InterstitialView> m_Install{*this};
};

}  // namespace tessel
