/*
 * Restarts the current game through a ReloadHandler if there is one, and otherwise by loading the
 * active scene again. Both ways first empty and save the board, so that the start that follows
 * finds nothing to resume.
 */
#include "games/casual/base/RestartButton.h"

#include <string>

#include "braingames/frame/hub/ReloadHandler.h"
#include "games/casual/progress/GameState.h"
#include "games/casual/progress/UserProgress.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"

namespace tessel {

void RestartButton::Start() {
    if (auto* button = GetComponent<platform::ui::Button>()) {
        button->onClick.Add(this, &RestartButton::Restart);
    }
    // Looked up once, for the Space key only; Restart searches for the host again on each call.
    m_Hosted = platform::FindFirst<ReloadHandler>() != nullptr;
}

void RestartButton::Update() {
    if (!m_Hosted && platform::HeadsetRuntime::Current().GetKeyDown(platform::KeyCode::Space)) {
        Restart();
    }
}

void RestartButton::ForgetCurrentGame() {
    UserProgress& progress = UserProgress::Current();
    const std::string& key = progress.CurrentGameId();
    if (auto state = progress.GetGameState<GameState>(key)) {
        state->SetField({});
        progress.SaveGameState(key);
    }
    progress.Save();
}

void RestartButton::Restart() {
    ForgetCurrentGame();
    const std::string key = UserProgress::Current().CurrentGameId();
    // The host comes first and ends the method, because loading the active scene would also reload
    // everything around a hosted game.
    if (ReloadHandler* host = platform::FindFirst<ReloadHandler>()) {
        host->ReloadExperience();
        return;
    }
    const std::string scene = platform::SceneManager::Current().ActiveScene().Name();
    platform::Log::Info("Restarting " + (key.empty() ? std::string("the game") : key) + ": reloading " +
                        scene);
    platform::SceneManager::Current().LoadScene(scene);
}

}  // namespace tessel
