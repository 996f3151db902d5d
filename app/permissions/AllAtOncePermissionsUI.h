#pragma once

#include <string>
#include <vector>

#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}
namespace platform::ui {
class Text;
}

namespace Brightwarp::Permissions {

class AllAtOncePermissionsButtonHandler;

// The permissions page's message: what the user has to do, by the collective state of the required
// permissions, refreshed on enable and on every result.
class AllAtOncePermissionsUI : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> MessageText;
    platform::Ref<platform::Entity> HeaderLogo;
    platform::Ref<AllAtOncePermissionsButtonHandler> PermissionsHandler;
    std::vector<PermissionType> PermissionsInOrder;

    std::string NeedAuthMessage = "In order to work our magic, we'll need you to grant us a few permissions.";
    std::string NeedSettingsMessage =
        "In order to complete giving permissions you need to go to phone settings";
    std::string AllDoneMessage = "Great! You're ready to go. Enjoy!";

    const std::vector<PermissionType>& GetOrderedPermissions() const { return PermissionsInOrder; }
    void UpdateMessage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStatusUpdated(PermissionType type, bool success);
};

}  // namespace Brightwarp::Permissions
