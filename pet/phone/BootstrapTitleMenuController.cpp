/*
 * Decides on waking which way the title scene goes: it stops at a message on an unsupported
 * device, counts a few frames down and loads the main scene when all permissions are granted, or
 * greets the player. From the greeting, Start leads to the introduction and then the permissions
 * panel, or straight to the main scene when there is no introduction to show. The event for
 * granted permissions ends the panel's path.
 */
#include "pet/phone/BootstrapTitleMenuController.h"

#include "app/permissions/AllAtOncePermissionsButtonHandler.h"
#include "pet/phone/IntroController.h"
#include "platform/ar/ArSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace tessel {
namespace {

using Brightwarp::Permissions::AllAtOncePermissionsButtonHandler;
using Brightwarp::Permissions::CollectiveState;
using Brightwarp::Permissions::PermissionsHelperPlugin;

void ShowTitlePart(const platform::Ref<platform::Entity>& object, bool shown) {
    if (platform::Entity* live = object.Get()) {
        live->SetActive(shown);
    }
}

}  // namespace

void BootstrapTitleMenuController::Awake() {
    const platform::ApplicationInfo& app = GetDevice()->Application();
    PermissionsHelperPlugin* helper = PermissionsHelperPlugin::Instance();
    // Must come before the collective state is read below, which depends on which permissions are
    // required.
    helper->SetRequiredPermissions(app.platform == platform::RuntimePlatform::IPhone
                                       ? RequiredPermissionsIOS
                                       : RequiredPermissionsAndroid);
    ShowTitlePart(SceneTransitionClickBlocker, false);
    if (platform::ui::CanvasGroup* panel = PermissionsPanel.Get()) {
        panel->entity()->SetActive(false);
    }
    // Subscribed ahead of the early returns, so the removal in OnDestroy has its match on every
    // path.
    AllAtOncePermissionsButtonHandler::OnAllPermissionsAuthorized->Add(
        this, &BootstrapTitleMenuController::HandleAllPermissionsGranted);
    // In the editor the device check is skipped. Returning here leaves goDirectlyToMain false, so
    // Update never loads the main scene.
    if (!app.isEditor && !platform::ar::ArSession::Of(*GetDevice()).IsDeviceSupported()) {
        ShowTitlePart(AppNotSupportedMessage, true);
        return;
    }
    if (helper->GetCollectiveState() == CollectiveState::AllAuthorized) {
        // Returns before the session is marked as having shown a title, so the main scene's own
        // title card can still greet the player.
        goDirectlyToMain = true;
        return;
    }
    HaveDisplayedTitleInSession = true;
    ShowTitlePart(AppNotSupportedMessage, false);
    if (IntroController* intro = Intro.Get()) {
        intro->entity()->SetActive(false);
    }
    ShowTitlePart(IntroScrim, false);
    const IntroController* intro = Intro.Get();
    SetTitleTexts(intro && intro->CanShow());
    FadeContentInSoon();
}

void BootstrapTitleMenuController::OnDestroy() {
    AllAtOncePermissionsButtonHandler::OnAllPermissionsAuthorized->Remove(
        this, &BootstrapTitleMenuController::HandleAllPermissionsGranted);
}

void BootstrapTitleMenuController::Update() {
    if (!goDirectlyToMain) {
        return;
    }
    // Compares first and then counts down: from 3 the tests see 3, 2, 1, 0 and -1, so the fifth
    // Update loads. Clearing the flag keeps that to one load.
    if (framesUntilRedirect-- < 0) {
        goDirectlyToMain = false;
        LoadMainScene();
    }
}

void BootstrapTitleMenuController::StartButtonPressed() {
    IntroController* intro = Intro.Get();
    // Show also reports whether the introduction really appeared; if it didn't, the title leaves
    // without the permissions panel.
    if (intro && intro->Show(false)) {
        ShowTitlePart(IntroScrim, true);
        return;
    }
    GoToMainScene(true);
}

void BootstrapTitleMenuController::IntroDoneButtonPressed() {
    if (IntroController* intro = Intro.Get()) {
        intro->Hide();
    }
    if (platform::ui::CanvasGroup* panel = PermissionsPanel.Get()) {
        panel->entity()->SetActive(true);
    }
}

void BootstrapTitleMenuController::HandleAllPermissionsGranted() {
    GoToMainScene(false);
}

void BootstrapTitleMenuController::GoToMainScene(bool skippedPermissions) {
    if (isTransitioningToMain) {
        return;
    }
    // Nothing resets this, so the first caller also settles which fade is used.
    isTransitioningToMain = true;
    ShowTitlePart(SceneTransitionClickBlocker, true);
    // The fade may finish after this object is destroyed; the load is then dropped.
    platform::Ref<BootstrapTitleMenuController> self(this);
    auto load = [self] {
        if (BootstrapTitleMenuController* live = self.Get()) {
            live->LoadMainScene();
        }
    };
    // Coming from Start, the title itself is on view and fades; otherwise the permissions panel
    // does.
    if (skippedPermissions) {
        FadeOutThen(load);
        return;
    }
    platform::ui::CanvasGroup* panel = PermissionsPanel.Get();
    if (!panel) {
        load();
        return;
    }
    panel->SetAlpha(1.0f);
    platform::Tweens::Fade(panel, 0.0f, kPermissionsFadeSeconds).OnComplete(load);
}

void BootstrapTitleMenuController::LoadMainScene() {
    platform::SceneManager::Current().LoadScene(MainSceneName, platform::LoadSceneMode::Single);
}

}  // namespace tessel
