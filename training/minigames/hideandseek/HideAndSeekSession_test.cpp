/*
 * Plays one whole session from the host scene through the tutorial and the game, and checks what
 * is stored at the end. The two scenes are registered first, then a lasting object with the data
 * service and the scene loader loads the host scene. The session controller starts the game, and
 * its SessionEnded handler writes a summary into a string that the test waits for. Each stage is
 * awaited with StepUntil, as loading and play go on over many frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/HideAndSeekScene.h"
#include "training/minigames/GameController.h"
#include "training/minigames/GameSessionController.h"
#include "training/minigames/hideandseek/GameManager.h"
#include "training/minigames/hideandseek/Tutorial.h"
#include "training/minigames/kit/TutorialController.h"
#include "training/minigames/testing/GameFrames.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/scenes/SceneController.h"
#include "training/platform/scenes/SceneLoader.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/testing/RigFixture.h"

namespace Mindloft::MiniGames::HideAndSeek {
namespace {

// The programme's host scene with its session controller, the offline data service and the game's
// own scene, as the training platform runs them.
class HideAndSeekSessionTest : public tessel::testing::RigFixture {
protected:
    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        return testing::StepFramesUntil(device, condition, seconds);
    }
};

TEST_F(HideAndSeekSessionTest, AFinishedTutorialAndAFullGameAreStoredByTheOfflineService) {
    // Both scenes have to be registered before the loader is asked for them by name.
    platform::SceneRegistry::Register("quenda", 41, [] {
        platform::Entity* root = platform::Entity::Create("quenda root");
        root->AddComponent<SceneController>();
        platform::Entity::Create("Session", root)->AddComponent<GameSessionController>();
    });
    platform::SceneRegistry::Register(tessel::scenes::kHideAndSeekSceneName,
                                      tessel::scenes::kHideAndSeekSceneIndex,
                                      tessel::scenes::BuildHideAndSeekScene);
    tessel::SceneLoader* loader = nullptr;
    std::string ended;
    device.Run([&] {
        Localization::LocaleManager::SetDefaultLocale();
        platform::Entity* programme = platform::Entity::Create("Programme");
        // The service, data manager and loader sit on this object, so it must outlast the change
        // from host scene to game and back.
        platform::KeepAcrossLoads(programme);
        auto* service = programme->AddComponent<REST::LocalService>();
        programme->AddComponent<DataManager>()->SetService(service);
        loader = programme->AddComponent<tessel::SceneLoader>();
        loader->Load("quenda", false);
    });
    ASSERT_TRUE(StepUntil([&] { return loader->GetLoadedScene("quenda") != nullptr; }, 5.0));
    device.Run([&] {
        auto* session = platform::FindFirst<GameSessionController>();
        // Set before PlayGame so that the end cannot be missed. The text stays empty until then,
        // which is what the long wait below tests.
        session->SessionEnded = [&](GameSessionController*, const GameSessionController::GamePtr&,
                                    const REST::Data::Session& stored,
                                    const GameSessionController::ResultPtr& data) {
            ended = "score " + std::to_string(stored.score) + " level " +
                    std::to_string(data->CurrentLevel()) + " tutorials " +
                    std::to_string(data->TutorialFinishCount);
        };
        session->PlayGame(2, false, nullptr);
    });
    GameManager* manager = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Looked up again on each try, because the manager exists only once the game's scene
            // has been built.
            manager = platform::FindFirst<GameManager>();
            return manager && manager->IsTutorialRunning();
        },
        10.0));
    device.Run([&] {
        EXPECT_EQ(manager->entity()->GetScene().Name(), "HideAndSeek");
        EXPECT_LT(glm::distance(player->entity()->Position(), tessel::scenes::kHideAndSeekPlace), 1e-3f)
            << "the player stands on the game's stand";
        // The tutorial's last step ends it as playing it through does.
        manager->TutorialManager()->EndTutorial(true);
    });
    ASSERT_TRUE(StepUntil([&] { return manager->gameStarted; }, 10.0));
    ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }, 190.0));
    // The test never fires a shot, so the score stays 0, while the tutorial ended above counts
    // once.
    EXPECT_EQ(ended, "score 0 level 1 tutorials 1");
    device.Run([&] {
        EXPECT_EQ(loader->CurrentScene()->Name, "quenda");
        platform::SettingsStore& settings = platform::SettingsStore::Current();
        // The 2 in this key is the number given to PlayGame.
        EXPECT_EQ(settings.GetInt("quenda_2_tutorial"), 1);
        auto meta = platform::json::Parse(settings.GetString("quenda_HideAndSeek_meta"));
        // Guards the dereference below: if the stored text does not parse, the test fails here.
        ASSERT_TRUE(meta);
        EXPECT_EQ((*meta)["total_played"], 1);
    });
}

}  // namespace
}  // namespace Mindloft::MiniGames::HideAndSeek
