#pragma once

#include <string>
#include <vector>

#include "app/permissions/PermissionsHelperPlugin.h"
#include "pet/phone/BaseTitleMenu.h"

namespace platform {
class Entity;
}

namespace tessel {

class IntroController;

// The phone's title scene: it sets the permissions the game needs, greets the player, offers the
// introduction and then the permissions panel, and fades into the main scene. With every permission
// granted it goes straight on a few frames after waking.
class BootstrapTitleMenuController : public BaseTitleMenu {
public:
    using PermissionType = Brightwarp::Permissions::PermissionsHelperPlugin::PermissionType;

    static constexpr float kPermissionsFadeSeconds = 0.5f;

    std::string MainSceneName = "MainScene";
    platform::Ref<platform::Entity> SceneTransitionClickBlocker;
    platform::Ref<platform::ui::CanvasGroup> PermissionsPanel;
    std::vector<PermissionType> RequiredPermissionsIOS;
    std::vector<PermissionType> RequiredPermissionsAndroid;
    platform::Ref<platform::Entity> AppNotSupportedMessage;
    platform::Ref<IntroController> Intro;
    platform::Ref<platform::Entity> IntroScrim;
    bool goDirectlyToMain = false;
    int framesUntilRedirect = 3;
    bool isTransitioningToMain = false;

    void StartButtonPressed();
    void IntroDoneButtonPressed();
    void HandleAllPermissionsGranted();
    // Once: later calls during the fade are ignored.
    void GoToMainScene(bool skippedPermissions);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadMainScene();
};

}  // namespace tessel
