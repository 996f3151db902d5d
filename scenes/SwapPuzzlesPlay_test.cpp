/*
 * Starts the swap-puzzle template on its own, goes through its menu and checks the first round.
 * The buttons are invoked directly and time moves only by stepped device frames, so nothing here
 * depends on aiming a pointer. Once the start delay is over, the test reads the manager's round
 * counter, picture lists and placed tiles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/puzzles/SwapPuzzle_GamePlayManager.h"
#include "braingames/puzzles/swappuzzle/ST_PuzzleTile.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGameTemplates.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

TEST(SwapPuzzlesTemplateTest, TheBeginnerGameCutsItsFirstPictureIntoFourTilesWhereTheGameStands) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    // The test stands up its own sound holder, with a button source and click clip, before any
    // menu button is invoked.
    Entity* sounds = Entity::Create("SoundManager");
    auto* holder = sounds->AddComponent<varnesse::SoundManager>();
    holder->buttonAudioSource = Entity::Create("GameButtons", sounds)->AddComponent<platform::AudioSource>();
    holder->buttonClickClip = std::make_shared<platform::AudioClip>("GameClick", 0.1f);
    RegisterBrainGameTemplates();
    Entity* game = platform::Instantiate("BrainGame_SwapPuzzles");
    ASSERT_NE(game, nullptr);
    const glm::vec3 standing = game->Position();
    auto* manager = game->GetComponent<SwapPuzzle_GamePlayManager>();
    ASSERT_NE(manager, nullptr);
    device.StepFrames(2);
    for (const char* path : {"Menu/MainMenuPanel/Play", "Menu/GameModePanel/Beginner"}) {
        game->FindChild(path)->GetComponent<platform::ui::Button>()->onClick.Invoke();
        device.StepFrames(1);
    }
    // Counts 72 frames to the second and goes about 0.2 s past the start delay.
    device.StepFrames(static_cast<int>((UIManager::kStartDelaySeconds + 0.2) * 72));
    EXPECT_EQ(manager->times, 1);
    EXPECT_EQ(game->Position(), standing) << "the game stays where it stands";
    EXPECT_EQ(manager->ttimes->GetText(), "1/ 5");
    ASSERT_EQ(manager->TileDisplayArray.size(), 2u);
    // Collecting raw pointers in a set counts distinct textures: three lists of nine reach 27 only
    // if no picture is repeated within a list or shared between lists.
    std::set<const platform::Texture*> pictures;
    for (const auto& list : {manager->begineertexture, manager->intermediatetexture, manager->Alltexture}) {
        ASSERT_EQ(list.size(), 9u);
        for (const auto& picture : list) {
            pictures.insert(picture.get());
        }
    }
    EXPECT_EQ(pictures.size(), 27u);
    for (const auto& column : manager->TileDisplayArray) {
        for (const auto& tile : column) {
            ASSERT_TRUE(tile);
            EXPECT_TRUE(tile->CompareTag("Tiles"));
            // Comparing with PuzzleImage ties every tile to the one picture of this round.
            EXPECT_EQ(tile->GetComponent<platform::Renderer>()->SharedMaterial()->MainTexture(),
                      manager->PuzzleImage);
        }
    }
}

}  // namespace
}  // namespace tessel::scenes
