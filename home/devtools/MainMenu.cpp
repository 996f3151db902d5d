/*
 * Reads the saved score once, at Start, and writes it to the label if there is one; the game scene
 * is loaded by name.
 */
#include "home/devtools/MainMenu.h"

#include <string>

#include "platform/scenes/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"

namespace tessel {

void MainMenu::Start() {
    if (platform::ui::Text* text = scoreText.Get()) {
        text->SetText("Score:" + std::to_string(platform::SettingsStore::Current().GetInt(kScoreKey)));
    }
}

void MainMenu::ToGame() {
    platform::SceneManager::Current().LoadScene(kGameScene);
}

}  // namespace tessel
