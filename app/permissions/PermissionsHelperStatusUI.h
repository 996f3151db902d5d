#pragma once

#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace Brightwarp::Permissions {

// A text naming one permission and its status, refreshed on enable, when the app gains or loses
// focus, and on a result of that permission.
class PermissionsHelperStatusUI : public platform::Behaviour {
public:
    PermissionType Permission = PermissionType::BWCameraPermissions;
    platform::Ref<platform::ui::Text> text;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    void OnStatusUpdated(PermissionType type, bool success);
};

}  // namespace Brightwarp::Permissions
