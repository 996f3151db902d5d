#pragma once

#include <string>
#include <vector>

#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/core/Behaviour.h"

namespace Brightwarp::Permissions {

// Opens the main scene at start when every required permission is granted, else the permissions
// scene, whose page raises OnAllPermissionsAuthorized once the user is done. It keeps its object
// across scene loads; a second selector (a scene that holds one, loaded again) removes itself.
class PermissionsSceneSelector : public platform::Behaviour {
public:
    std::string PermissionsScene;
    std::string MainScene;
    std::vector<PermissionType> RequiredPermissions;

    void ToMainScene();
    void ToPermissionsScene();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Brightwarp::Permissions
