#pragma once

#include <functional>
#include <memory>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "app/seams/NotificationData.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}
namespace platform::ui {
class Text;
}

namespace tessel {

class FadingUiPanel;
struct NotificationPanelView;

// The home room's single two-button dialog. It does not queue: a notification shown while another is
// up replaces its texts and callbacks. Once the panel closes, the closed notification's callbacks
// and its pending automatic close are forgotten.
class NotificationPanel : public SceneSingleton<NotificationPanel> {
public:
    using NotificationType = tessel::NotificationType;
    using NotificationData = tessel::NotificationData;

    // Seconds a MessageAutoClose notification stays up (scaled time).
    static constexpr float kAutoCloseSeconds = 4.0f;

    // Set in the scene.
    platform::Ref<platform::ui::Text> m_HeaderText;
    platform::Ref<platform::ui::Text> m_MessageText;
    platform::Ref<platform::ui::Text> m_CancelButtonText;
    platform::Ref<platform::ui::Text> m_AcceptButtonText;
    platform::Ref<platform::Entity> m_CancelButton;
    // Above zero, each notification is shown this far in front of the user, wherever the user is
    // looking; zero leaves the panel where the scene put it.
    float m_DistanceInFront = 0.0f;

    void ShowNotification(NotificationData data);
    void ClickAccept();
    void ClickCancel();
    // Hides the panel without running either of its callbacks (which it forgets).
    void Dismiss();
    bool IsVisible() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Hides the panel and hands back the callback of the path taken, forgetting both.
    std::function<void()> Close(bool accepted);

    platform::Ref<FadingUiPanel> m_FadingPanel;
    std::function<void()> m_AcceptCallback;
    std::function<void()> m_CancelCallback;
    std::shared_ptr<NotificationPanelView> m_View;
    SeamInstall<NotificationPanelView> m_Install{*this};
};

}  // namespace tessel
