/*
 * Moves the user between the hub's menus and a running game. BeginGame and ReturnToHub share one
 * pattern: close the dissolve sphere, swap the room's contents in a callback behind it, then open
 * the sphere again. lastGameReference carries the template name into that callback, and
 * currentGame holds the instance made there until it is destroyed. ReloadGame swaps the instance
 * in place, while ReturnToTessel closes the sphere and leaves the experience.
 */
#include "braingames/frame/hub/VarnesseHandler.h"

#include <cstdint>

#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/BrainSoundManager.h"
#include "braingames/frame/hub/DissolveSphere.h"
#include "braingames/frame/hub/GameSelectionCanvas.h"
#include "braingames/frame/scores/Main.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel {

void VarnesseHandler::Awake() {
    ShowEnvironments(false);
}

// The alpha takes 0.3 s to change, but input switches at once, so a canvas that is fading out no
// longer takes clicks. A null canvas is skipped.
void VarnesseHandler::ShowCanvas(platform::ui::CanvasGroup* canvas, bool shown) {
    if (!canvas) {
        return;
    }
    platform::Tweens::Fade(canvas, shown ? 1.0f : 0.0f, kCanvasFadeSeconds);
    canvas->SetInteractable(shown);
    canvas->SetBlocksRaycasts(shown);
}

GameSelectionCanvas* VarnesseHandler::SelectionCanvas() const {
    return gameSelection ? gameSelection->entity()->GetComponent<GameSelectionCanvas>() : nullptr;
}

void VarnesseHandler::MoveToSelection() {
    ShowCanvas(categorySelection.Get(), false);
    ShowCanvas(gameSelection.Get(), true);
}

void VarnesseHandler::MoveToHub() {
    ShowCanvas(categorySelection.Get(), true);
    ShowCanvas(gameSelection.Get(), false);
    if (GameSelectionCanvas* selection = SelectionCanvas()) {
        selection->HideAllGames();
    }
}

void VarnesseHandler::BeginGame(const std::string& gamePrefab) {
    platform::Log::Info("[BrainGames] Beginning " + gamePrefab);
    // Stored before CloseSphereThen, because without a sphere the next step runs inside that call
    // and reads this name.
    lastGameReference = gamePrefab;
    currentGame = platform::Ref<platform::Entity>();
    ShowCanvas(gameSelection.Get(), false);
    ShowCanvas(categorySelection.Get(), false);
    BrainSoundManager::Click();
    if (Main* main = Main::Instance(); main && main->Web) {
        main->Web->gameSelected = true;
    }
    if (GameSelectionCanvas* selection = SelectionCanvas()) {
        selection->HideAllGames();
    }
    CloseSphereThen(&VarnesseHandler::InstantiateAndSwitchEnvironment);
    FadeMusic(0.0f);
}

void VarnesseHandler::InstantiateAndSwitchEnvironment() {
    platform::RenderSettings::Current().skybox = nullptr;
    // No parent: the copy stands where the template places it.
    currentGame = platform::Ref<platform::Entity>(platform::Instantiate(lastGameReference));
    // A missing template is only logged; the rest still runs, so the sphere opens again.
    if (!currentGame) {
        platform::Log::Warning("No brain game template '" + lastGameReference + "'");
    }
    if (!tovanicEnvironments.empty()) {
        const auto count = static_cast<int32_t>(tovanicEnvironments.size());
        // The upper bound is exclusive: three environments give index 0, 1 or 2.
        const auto& environment = tovanicEnvironments[static_cast<size_t>(platform::Random::Range(0, count))];
        if (environment) {
            environment->SetActive(true);
            platform::Log::Info("[BrainGames] " +
                                (currentGame ? currentGame->Name() : std::string("No game")) + " in " +
                                environment->Name());
        }
    }
    if (brainEnvironment) {
        brainEnvironment->SetActive(false);
    }
    OpenSphere();
}

void VarnesseHandler::ReturnToHub() {
    platform::Log::Info("[BrainGames] Back to the hub");
    FadeMusic(kHubMusicVolume);
    CloseSphereThen(&VarnesseHandler::DestoryAndSwitchHub);
}

void VarnesseHandler::DestoryAndSwitchHub() {
    if (currentGame) {
        platform::Destroy(currentGame.Get());
    }
    currentGame = platform::Ref<platform::Entity>();
    ShowCanvas(categorySelection.Get(), true);
    // Which environment was picked is not stored, so all of them are hidden.
    ShowEnvironments(false);
    if (brainEnvironment) {
        brainEnvironment->SetActive(true);
    }
    // Undoes the null skybox set when the game began.
    platform::RenderSettings::Current().skybox = skyboxMaterial;
    OpenSphere();
}

// Replaces the game without closing the sphere, leaving environment, skybox and music as they are.
// currentGame is only the instance, so the new copy is made from the stored template name.
void VarnesseHandler::ReloadGame() {
    if (currentGame) {
        platform::Destroy(currentGame.Get());
    }
    currentGame = platform::Ref<platform::Entity>(platform::Instantiate(lastGameReference));
}

void VarnesseHandler::ReturnToTessel() {
    // The sphere's tween runs on game time, which the pause panel holds at 0.
    platform::Time::SetTimeScale(1.0);
    platform::Log::Info("[BrainGames] Leaving the brain games");
    FadeMusic(kHubMusicVolume);
    CloseSphereThen(&VarnesseHandler::EndExperience);
}

void VarnesseHandler::EndExperience() {
    TesselThirdPartyExperienceController::ExitExperience();
}

void VarnesseHandler::FadeMusic(float volume) {
    platform::AudioSource* source = musicSource.Get();
    if (source) {
        platform::Tweens::To<float>(
            source, [source] { return source->volume; }, [source](const float& v) { source->volume = v; },
            volume, kMusicFadeSeconds);
    }
}

// The step is a member pointer run on this handler once the fade ends. The Ref is tested then,
// since the handler may be destroyed during the fade, and the step is dropped in that case.
void VarnesseHandler::CloseSphereThen(void (VarnesseHandler::*step)()) {
    platform::Ref<VarnesseHandler> self(this);
    auto whenClosed = [self, step] {
        if (self) {
            (self.Get()->*step)();
        }
    };
    if (sphereDissolve) {
        sphereDissolve->FadeIn(whenClosed);
    } else {
        whenClosed();
    }
}

void VarnesseHandler::OpenSphere() {
    if (sphereDissolve) {
        sphereDissolve->FadeOut();
    }
}

void VarnesseHandler::ShowEnvironments(bool shown) {
    for (const auto& environment : tovanicEnvironments) {
        if (environment) {
            environment->SetActive(shown);
        }
    }
}

}  // namespace tessel
