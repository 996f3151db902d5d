/*
 * Picks the scene to show from the permissions already granted. Start hands the required list to
 * the plugin, subscribes to the all-authorized event and loads either the main or the permissions
 * scene. The event can still lead to the main scene later, because Awake keeps the first
 * selector's object across loads.
 */
#include "app/permissions/PermissionsSceneSelector.h"

#include "app/permissions/AllAtOncePermissionsButtonHandler.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace Brightwarp::Permissions {

void PermissionsSceneSelector::Awake() {
    // The selector already present stays, since it may hold the event subscription; the newcomer
    // leaves before it is kept.
    for (PermissionsSceneSelector* other : platform::FindAll<PermissionsSceneSelector>()) {
        if (other != this) {
            platform::Destroy(entity());
            return;
        }
    }
    platform::SceneManager::Current().KeepAcrossLoads(entity());
}

void PermissionsSceneSelector::Start() {
    PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance();
    if (!helper) {
        return;
    }
    helper->SetRequiredPermissions(RequiredPermissions);
    AllAtOncePermissionsButtonHandler::OnAllPermissionsAuthorized->Add(
        this, &PermissionsSceneSelector::ToMainScene);
    if (helper->GetCollectiveState() == CollectiveState::AllAuthorized) {
        platform::SceneManager::Current().LoadScene(MainScene, platform::LoadSceneMode::Single);
    } else {
        ToPermissionsScene();
    }
}

void PermissionsSceneSelector::OnDestroy() {
    AllAtOncePermissionsButtonHandler::OnAllPermissionsAuthorized->Remove(
        this, &PermissionsSceneSelector::ToMainScene);
}

void PermissionsSceneSelector::ToMainScene() {
    // Unsubscribes first, so that a later event does not load the main scene again.
    AllAtOncePermissionsButtonHandler::OnAllPermissionsAuthorized->Remove(
        this, &PermissionsSceneSelector::ToMainScene);
    platform::SceneManager::Current().LoadScene(MainScene, platform::LoadSceneMode::Single);
}

void PermissionsSceneSelector::ToPermissionsScene() {
    platform::SceneManager::Current().LoadScene(PermissionsScene, platform::LoadSceneMode::Single);
}

}  // namespace Brightwarp::Permissions
