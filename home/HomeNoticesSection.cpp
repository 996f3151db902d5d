/*
 * Builds the home room's two clickable panels, a two-button dialog and an offline notice, and
 * hands their raycasters back to the caller. The dialog is built first because its raycaster goes
 * into the notice's watcher, which treats that one apart when it switches the pointer off and on.
 * In both builders the component that handles the clicks exists before the buttons do, since their
 * callbacks capture it, and its references are filled in once the parts are there.
 */
#include "home/HomeNoticesSection.h"

#include <functional>
#include <string>

#include "app/fades/FadingUiPanel.h"
#include "app/ui/Builder.h"
#include "home/NoInternetDetectedNotification.h"
#include "home/NotificationPanel.h"
#include "platform/core/Entity.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

namespace ui = platform::ui;

// The notices stand 1.2 m ahead of the user.
const kit::Builder kNoticeKit({0.001f, 1.2f});

platform::Entity* WorldPanel(const char* name, platform::Entity* parent, glm::vec2 size) {
    platform::Entity* object = kNoticeKit.WorldCanvas(name, parent, size, {0, 1.5f, 1.2f}, false);
    object->SetPosition({0, 1.5f, 1.2f});
    auto* background = object->AddComponent<ui::Image>();
    background->SetColor(kit::Style::PanelBackground);
    return object;
}

// Position comes before size here, while the kit takes text, size, position. Both are vec2, so a
// swapped pair would still compile.
ui::Text* Label(const char* name, platform::Entity* parent, glm::vec2 position, glm::vec2 size,
                const std::string& text = "", kit::TextRole role = kit::TextRole::Small) {
    return kNoticeKit.Label(name, parent, text, size, position, role);
}

// Callers pass as `owner` the same object that `click` captures. `labelOut` is written only when
// given, for callers that must reach the label later.
platform::Entity* ButtonWithLabel(const char* name, platform::Entity* parent, glm::vec2 position,
                                  const std::string& text, std::function<void()> click,
                                  const platform::Object* owner, ui::Text** labelOut = nullptr) {
    ui::Button* button = kNoticeKit.TextButton(name, parent, text, {280, 70}, position);
    button->onClick.Add(std::move(click), owner);
    if (labelOut) {
        *labelOut = kit::Builder::LabelOf(*button);
    }
    return button->entity();
}

ui::GraphicRaycaster* BuildNotificationPanel(platform::Entity* parent) {
    platform::Entity* object = WorldPanel("NotificationPanel", parent, {700, 360});
    object->AddComponent<ui::CanvasGroup>();
    auto* raycaster = object->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    auto* fading = object->AddComponent<FadingUiPanel>();
    fading->m_DisableOnHide = true;
    ui::Text* header = Label("Header", object, {0, 130}, {640, 60}, "", kit::TextRole::Body);
    ui::Text* message = Label("Message", object, {0, 25}, {640, 150});
    // The panel's object wakes last so that its buttons can be bound to it.
    auto* panel = object->AddComponent<NotificationPanel>();
    // These stay null until ButtonWithLabel fills them, so the references to them are taken after
    // both calls.
    ui::Text* cancelLabel = nullptr;
    ui::Text* acceptLabel = nullptr;
    // With positions counted from the panel's centre, buttons 280 wide at -170 and 170 span -310
    // to -30 and 30 to 310, which leaves a gap of 60 between them and 40 to each edge of the 700
    // wide panel.
    platform::Entity* cancel = ButtonWithLabel(
        "CancelButton", object, {-170, -120}, "Cancel", [panel] { panel->ClickCancel(); }, panel,
        &cancelLabel);
    ButtonWithLabel(
        "AcceptButton", object, {170, -120}, "Accept", [panel] { panel->ClickAccept(); }, panel,
        &acceptLabel);
    panel->m_HeaderText = platform::Ref<ui::Text>(header);
    panel->m_MessageText = platform::Ref<ui::Text>(message);
    panel->m_CancelButtonText = platform::Ref<ui::Text>(cancelLabel);
    panel->m_AcceptButtonText = platform::Ref<ui::Text>(acceptLabel);
    panel->m_CancelButton = platform::Ref<platform::Entity>(cancel);
    // A notification answers something the user just did, so it comes up where the user looks, a
    // little nearer than the carousel so that it is not hidden behind it.
    panel->m_DistanceInFront = 1.0f;
    return raycaster;
}

// `followModePanel`: the dialog's raycaster, where a follower is asked whether to stop following.
ui::GraphicRaycaster* BuildNoInternetNotice(platform::Entity* parent, ui::GraphicRaycaster* followModePanel) {
    platform::Entity* notice = WorldPanel("NoInternetPanel", parent, {700, 360});
    auto* raycaster = notice->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    Label("Header", notice, {0, 130}, {640, 60}, "No internet connection", kit::TextRole::Body);
    Label("Message", notice, {0, 25}, {640, 150},
          "Tessel needs the internet. Check your Wi-Fi; this notice goes away by itself once the "
          "connection is back.");
    // The watcher has an entity of its own beside the panel, so switching the panel inactive
    // leaves the object that runs the connection check alone.
    auto* watcher = platform::Entity::Create("NoInternetDetectedNotification", parent)
                        ->AddComponent<NoInternetDetectedNotification>();
    ButtonWithLabel(
        "WifiButton", notice, {-170, -120}, "Wi-Fi settings", [watcher] { watcher->OpenWifiSettings(); },
        watcher);
    ButtonWithLabel(
        "CloseButton", notice, {170, -120}, "Close Tessel", [watcher] { watcher->CloseTessel(); }, watcher);
    // The watcher's Start hides the panel through this reference, so it has to be set before Start
    // runs.
    watcher->m_NoInternetPanel = platform::Ref<platform::Entity>(notice);
    // Mind the names: this is the offline notice's own raycaster, while
    // HomeNotices::notificationRaycaster is the dialog's, which the watcher knows as
    // m_FollowModeRaycaster.
    watcher->m_NotificationRaycaster = platform::Ref<platform::ui::GraphicRaycaster>(raycaster);
    watcher->m_FollowModeRaycaster = platform::Ref<platform::ui::GraphicRaycaster>(followModePanel);
    return raycaster;
}

}  // namespace

// Only the dialog moves to `dialogParent`; the offline notice hangs on `parent` in either case.
HomeNotices AddHomeNoticesSection(platform::Entity* parent, platform::Entity* dialogParent) {
    HomeNotices notices;
    notices.notificationRaycaster = BuildNotificationPanel(dialogParent ? dialogParent : parent);
    notices.internetNoticeRaycaster = BuildNoInternetNotice(parent, notices.notificationRaycaster);
    return notices;
}

}  // namespace tessel
