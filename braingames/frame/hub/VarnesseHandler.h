#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/SceneSingleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/CanvasGroup.h"

namespace tessel {

class DissolveSphere;
class GameSelectionCanvas;

// The brain-games hub: the category canvas, the game-selection canvas, the brain environment with its
// sky, the game environments, the dissolve sphere and the hub's music. It brings a fresh copy of the
// chosen game's template into the room behind the closed sphere, and takes it away again.
class VarnesseHandler : public SceneSingleton<VarnesseHandler> {
public:
    static constexpr float kCanvasFadeSeconds = 0.3f;
    static constexpr float kMusicFadeSeconds = 3.0f;
    static constexpr float kHubMusicVolume = 0.3f;

    platform::Ref<platform::ui::CanvasGroup> categorySelection;
    platform::Ref<platform::ui::CanvasGroup> gameSelection;  // carries the GameSelectionCanvas
    std::vector<platform::Ref<platform::Entity>> tovanicEnvironments;
    platform::Ref<platform::Entity> brainEnvironment;
    std::shared_ptr<platform::Material> skyboxMaterial;
    platform::Ref<DissolveSphere> sphereDissolve;
    // The object of the game being played; none between games. (The template a game is made from is
    // kept by name in lastGameReference.)
    platform::Ref<platform::Entity> currentGame;
    platform::Ref<platform::AudioSource> musicSource;
    // Template of the last game begun, for restarts.
    std::string lastGameReference;

    void MoveToSelection();
    void MoveToHub();
    // Starts the game of the template named gamePrefab.
    void BeginGame(const std::string& gamePrefab);
    void ReturnToHub();
    void ReloadGame();
    void ReturnToTessel();
    void InstantiateAndSwitchEnvironment();
    void DestoryAndSwitchHub();

protected:
    void Awake() override;

private:
    static void ShowCanvas(platform::ui::CanvasGroup* canvas, bool shown);
    GameSelectionCanvas* SelectionCanvas() const;
    void FadeMusic(float volume);
    // Closes the sphere and then runs the step; without a sphere the step runs at once.
    void CloseSphereThen(void (VarnesseHandler::*step)());
    void OpenSphere();
    void EndExperience();
    void ShowEnvironments(bool shown);
};

}  // namespace tessel
