/*
 * Builds a small permissions page from live components, so that tests can read its texts and click
 * its button without the real scene. Build creates and wires the entities and then refreshes both
 * texts, and the free functions supply the input: a pointer click and a scripted check result. A
 * current device is needed first, as the plugin and the permission service are looked up through
 * it.
 */
#pragma once

#include <string>
#include <vector>

#include "app/permissions/AllAtOncePermissionsButtonHandler.h"
#include "app/permissions/AllAtOncePermissionsUI.h"
#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brightwarp::Permissions::testing {

// The permissions page in its smallest form: the button with its label, and the message.
struct PermissionsPage {
    // Plain pointers that own nothing; they are valid only while the page's entities exist, so not
    // after another scene replaces them.
    AllAtOncePermissionsButtonHandler* handler = nullptr;
    AllAtOncePermissionsUI* message = nullptr;
    platform::ui::Button* button = nullptr;

    static PermissionsPage Build(const std::vector<PermissionType>& required) {
        // Comes first because the message and the button state computed at the end depend on the
        // required permissions.
        PermissionsHelperPlugin::Instance()->SetRequiredPermissions(required);
        PermissionsPage page;
        platform::Entity* buttonObject = platform::Entity::Create("PermissionsButton");
        page.button = buttonObject->AddComponent<platform::ui::Button>();
        auto* label = platform::Entity::Create("Label", buttonObject)->AddComponent<platform::ui::Text>();
        page.handler = buttonObject->AddComponent<AllAtOncePermissionsButtonHandler>();
        page.handler->button = platform::Ref<platform::ui::Button>(page.button);
        page.handler->label = platform::Ref<platform::ui::Text>(label);
        platform::Entity* messageObject = platform::Entity::Create("Message");
        auto* text = messageObject->AddComponent<platform::ui::Text>();
        page.message = messageObject->AddComponent<AllAtOncePermissionsUI>();
        page.message->MessageText = platform::Ref<platform::ui::Text>(text);
        // Both refreshes follow the wiring, since they write through the references set above; the
        // returned page therefore already shows the current state.
        page.message->UpdateMessage();
        page.handler->UpdateState();
        return page;
    }

    std::string Label() const { return handler->label->GetText(); }
    std::string Message() const { return message->MessageText->GetText(); }
};

// A click of the pointer's main button.
inline void Click(platform::ui::Button* button) {
    platform::events::PointerEventData click;
    click.button = platform::events::InputButton::Left;
    button->OnPointerClick(click);
}

// Sets what a status check reports; the answer to a request is scripted separately, through
// SetRequestResult.
inline void ScriptCheck(const char* permission, platform::services::PermissionResult result) {
    platform::services::RuntimePermissions::Current().SetCheckResult(permission, result);
}

}  // namespace Brightwarp::Permissions::testing
