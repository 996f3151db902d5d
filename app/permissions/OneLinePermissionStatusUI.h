#pragma once

#include <vector>

#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Entity;
}
namespace platform::ui {
class Image;
}

namespace Brightwarp::Permissions {

// One permission's line on the permissions page: its icon, a status symbol chosen by its status, and
// a symbol while its request is under way. On a platform outside ApplicablePlatforms the line hides.
class OneLinePermissionStatusUI : public platform::Behaviour {
public:
    struct IconChoice {
        std::vector<PermissionStatus> ForStatuses;
        platform::ui::SpritePtr Visual;
        platform::Color Tint = platform::Color::White();
    };

    std::vector<platform::OperatingSystem> ApplicablePlatforms = {platform::OperatingSystem::Android,
                                                                  platform::OperatingSystem::IPhone};
    std::vector<IconChoice> IconsForStatus;
    PermissionType MyPermission = PermissionType::BWCameraPermissions;
    platform::Ref<platform::ui::Image> StatusSymbol;
    platform::Ref<platform::ui::Image> Icon;
    platform::Ref<platform::Entity> RequestInProgressSymbol;
    bool HideIconWhenStatusSet = true;

    void ShowIcon();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRequestStarted(PermissionType type);
    void OnStatusUpdated(PermissionType type, bool success);
    bool AppliesHere() const;
    void ShowInProgress(bool shown);
};

}  // namespace Brightwarp::Permissions
