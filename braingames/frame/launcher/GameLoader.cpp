/*
 * Answers a logo click: it marks a game as selected, finds the spawn point of the category in
 * UiDisabler::index, and replaces the held game with a new copy there. The click sound and the
 * flag come before the checks, so they happen even when no game is made.
 */
#include "braingames/frame/launcher/GameLoader.h"

#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/BrainSoundManager.h"
#include "braingames/frame/launcher/UiDisabler.h"
#include "braingames/frame/scores/Main.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void GameLoader::ReloadGame(int32_t a) {
    BrainSoundManager::Click();
    if (Main* main = Main::Instance(); main && main->Web) {
        main->Web->gameSelected = true;
    }
    UiDisabler* launcher = UiDisabler::BrainUiController->Get();
    platform::Entity* spawn = launcher ? launcher->SpawnPointFor(*UiDisabler::index) : nullptr;
    if (!spawn) {
        return;
    }
    // Checked before the old game is destroyed, so a bad index leaves it standing.
    if (a < 0 || static_cast<size_t>(a) >= gamePrefabs.size()) {
        platform::Log::Error("GameLoader: no game template " + std::to_string(a));
        return;
    }
    // Two managers of one kind would leave the frame's look-up writing the mode into the old game.
    if (gameHolder) {
        platform::DestroyImmediate(gameHolder.Get());
        gameHolder = platform::Ref<platform::Entity>();
    }
    platform::Entity* game = platform::Instantiate(gamePrefabs[static_cast<size_t>(a)], spawn->Position(),
                                                   spawn->Rotation(), nullptr);
    if (!game) {
        return;
    }
    gameHolder = platform::Ref<platform::Entity>(game);
    game->SetLocalScale(spawn->LocalScale());
    const glm::vec3 at = game->Position();
    const platform::Camera* camera = platform::Camera::Main();
    const glm::vec3 eye = camera ? camera->entity()->Position() : glm::vec3(at.x, at.y, at.z - 1.0f);
    // The target is the camera's position mirrored through the game: game at (3, 0, 3) and camera
    // at (0, 1.6, 0) give (6, 0, 6). Using the game's own y keeps it upright. Without a camera the
    // assumed eye at z - 1 turns the game towards +z.
    game->LookAt({2.0f * at.x - eye.x, at.y, 2.0f * at.z - eye.z});
}

}  // namespace tessel
