#pragma once

#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
}

namespace Brightwarp::Permissions {

// A button that asks one permission; it stays clickable while the permission is refused.
class PermissionsHelperRequestButton : public platform::Behaviour {
public:
    PermissionType Permission = PermissionType::BWCameraPermissions;
    platform::Ref<platform::ui::Button> button;

    void OnClicked();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStatusUpdated(PermissionType type, bool success);
};

}  // namespace Brightwarp::Permissions
