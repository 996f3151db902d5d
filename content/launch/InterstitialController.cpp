/*
 * Holds the app about to be launched, shows its name and, on confirmation, hands a launch request
 * to RoomAppLauncher. Awake publishes the panel through the InterstitialView seam, so other code
 * sets the app and shows or hides the panel without knowing this class. StartApp turns away a
 * missing app or a bad app id before the room changes. After that the panel hides itself once the
 * room is black, and a refused launch comes back through RecoverFromRefusedLaunch.
 */
#include "content/launch/InterstitialController.h"

#include "content/catalogue/AppContent.h"
#include "content/launch/RoomAppLauncher.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Text.h"

namespace tessel {

// Forwards to the panel and keeps no state of its own, so a seam caller reads what the panel holds
// at that moment.
struct InterstitialController::InstalledView : InterstitialView {
    explicit InstalledView(InterstitialController& owner) : panel(&owner) {}

    std::shared_ptr<AppContent> App() const override { return panel->App(); }
    void SetApp(std::shared_ptr<AppContent> app) override { panel->SetApp(std::move(app)); }
    bool IsActive() const override { return panel->entity()->ActiveSelf(); }
    void SetActive(bool active) override { panel->entity()->SetActive(active); }
    bool IsHovered() const override { return panel->m_IsHovered; }

    // The view goes with the panel (its install ends with the component).
    InterstitialController* panel;
};

void InterstitialController::Awake() {
    m_View = std::make_shared<InstalledView>(*this);
    Seam<InterstitialView>::Set(m_Install, m_View);
}

void InterstitialController::OnEnable() {
    // A launch hides the panel, so showing it again is what allows the next one.
    m_Starting = false;
}

void InterstitialController::OnDisable() {
    // A panel hidden under the pointer may get no exit event, and would otherwise still count as
    // hovered.
    m_IsHovered = false;
}

void InterstitialController::SetApp(std::shared_ptr<AppContent> app) {
    m_App = std::move(app);
    if (platform::ui::Text* name = m_AppNameText.Get()) {
        name->SetText(m_App ? m_App->Name() : "");
    }
}

void InterstitialController::OnPointerEnter(platform::events::PointerEventData& /*eventData*/) {
    m_IsHovered = true;
}

void InterstitialController::OnPointerExit(platform::events::PointerEventData& /*eventData*/) {
    m_IsHovered = false;
}

void InterstitialController::StartApp() {
    if (m_Starting) {
        return;
    }
    std::shared_ptr<AppContent> app = m_App;
    if (!app) {
        platform::Log::Warning("The launch panel has no app to start");
        return;
    }
    // Checked before anything fades: an app that cannot be launched leaves the room as it is.
    std::optional<uint64_t> appId = platform::text::TryParseUInt64(app->AppId());
    if (!appId) {
        platform::Log::Error("Cannot launch " + app->Name() + ": its app id \"" + app->AppId() +
                             "\" is not a number");
        return;
    }
    m_Starting = true;
    // The panel can be destroyed during the fade, so the callback asks the reference again before
    // it touches the entity.
    platform::Ref<InterstitialController> self(this);
    // Copied, because a refusal can arrive after the panel has been given another app.
    const std::string appName = app->Name();
    RoomAppLauncher::Launch launch;
    launch.appId = *appId;
    launch.packageName = app->PackageName();
    launch.extraData = app->ExtraData();
    launch.eventDetails = app->Name();
    launch.eventToken = app->PublicToken();
    launch.onError = [appName](const std::string& /*error*/) { RecoverFromRefusedLaunch(appName); };
    RoomAppLauncher::Start(std::move(launch), [self] {
        if (InterstitialController* panel = self.Get()) {
            panel->entity()->SetActive(false);
        }
    });
}

// The room comes back and says so: the user is left where the launch began.
void InterstitialController::RecoverFromRefusedLaunch(const std::string& appName) {
    RoomAppLauncher::RecoverFromRefusal();
    NotificationData notice;
    notice.HeaderText = "Could not start the app";
    notice.MessageText = appName + " could not be started. Please try again later.";
    notice.AcceptButtonText = "OK";
    notice.CancelButtonText = std::nullopt;
    notice.ShowCancelButton = false;
    notice.NotificationType = NotificationType::Message;
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(notice));
}

}  // namespace tessel
