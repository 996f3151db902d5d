/*
 * Shows the home room's notification dialog and reports the user's answer through the callbacks
 * that came with the notification. Awake registers a PanelView in the NotificationPanelView seam,
 * so other code reaches the panel without holding it. ShowNotification stores the texts and
 * callbacks and may schedule an automatic cancel; both clicks, the timer and Dismiss end in Close,
 * which hides the panel and empties both callback slots before anything is called.
 */
#include "home/NotificationPanel.h"

#include "app/fades/FadingUiPanel.h"
#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr const char* kAutoCloseInvoke = "ClickCancel";

// Forwards seam calls to the panel through a Ref. Once that Ref is empty, the calls do nothing and
// IsVisible answers false.
class PanelView final : public NotificationPanelView {
public:
    explicit PanelView(NotificationPanel* panel) : m_Panel(panel) {}
    void ShowNotification(NotificationData data) override {
        if (m_Panel) {
            m_Panel->ShowNotification(std::move(data));
        }
    }
    bool IsVisible() const override { return m_Panel && m_Panel->IsVisible(); }
    void ClickCancel() override {
        if (m_Panel) {
            m_Panel->ClickCancel();
        }
    }

private:
    platform::Ref<NotificationPanel> m_Panel;
};

void SetText(const platform::Ref<platform::ui::Text>& element, const std::optional<std::string>& text) {
    if (element) {
        element->SetText(text.value_or(""));
    }
}

}  // namespace

void NotificationPanel::Awake() {
    // A second panel destroys its own entity and returns before it touches the seam, so the first
    // panel's view stays installed.
    if (*gInstance && gInstance->Get() != this) {
        platform::Destroy(entity());
        return;
    }
    gInstance = platform::Ref<NotificationPanel>(this);
    m_FadingPanel = platform::Ref<FadingUiPanel>(GetComponent<FadingUiPanel>());
    m_View = std::make_shared<PanelView>(this);
    Seam<NotificationPanelView>::Set(m_Install, m_View);
    entity()->SetActive(false);
}

void NotificationPanel::OnDestroy() {
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<NotificationPanel>();
    }
}

void NotificationPanel::ShowNotification(NotificationData data) {
    Seam<QuickMenuView>::Get().ForceClose();
    m_AcceptCallback = std::move(data.AcceptCallback);
    m_CancelCallback = std::move(data.CancelCallback);
    SetText(m_MessageText, data.MessageText);
    SetText(m_HeaderText, data.HeaderText);
    SetText(m_CancelButtonText, data.CancelButtonText);
    SetText(m_AcceptButtonText, data.AcceptButtonText);
    if (m_CancelButton) {
        m_CancelButton->SetActive(data.ShowsCancelButton());
    }
    // An automatic close belongs to the notification that asked for it.
    CancelInvoke(kAutoCloseInvoke);
    if (data.NotificationType == NotificationType::MessageAutoClose) {
        Invoke(kAutoCloseInvoke, kAutoCloseSeconds, [this] { ClickCancel(); });
    }
    if (m_DistanceInFront > 0.0f) {
        CameraController::PositionObjectInFrontOfCamera(entity(), m_DistanceInFront);
    }
    if (m_FadingPanel) {
        m_FadingPanel->ShowPanel();
    } else {
        entity()->SetActive(true);
    }
}

void NotificationPanel::ClickAccept() {
    // The callback runs after Close has finished, so it may show another notification without
    // having it hidden or its callbacks wiped.
    if (auto callback = Close(true)) {
        callback();
    }
}

void NotificationPanel::ClickCancel() {
    if (auto callback = Close(false)) {
        callback();
    }
}

void NotificationPanel::Dismiss() {
    Close(false);
}

bool NotificationPanel::IsVisible() const {
    return entity()->ActiveSelf();
}

std::function<void()> NotificationPanel::Close(bool accepted) {
    CancelInvoke(kAutoCloseInvoke);
    entity()->SetActive(false);
    if (m_FadingPanel) {
        m_FadingPanel->HidePanel();
    }
    // A moved-from std::function has an unspecified value, so both slots are set to null
    // explicitly; a second click then gets an empty function and runs nothing.
    std::function<void()> callback = accepted ? std::move(m_AcceptCallback) : std::move(m_CancelCallback);
    m_AcceptCallback = nullptr;
    m_CancelCallback = nullptr;
    return callback;
}

}  // namespace tessel
