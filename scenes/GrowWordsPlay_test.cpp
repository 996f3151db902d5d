/*
 * Plays the GrowWords template from its menu to a finished row, on a simulated device stepped
 * frame by frame. The fixture sets up the sounds, instantiates the game and lets it run a few
 * frames; the tests then start a beginner game and click letter buttons through their onClick
 * events. Results are read straight from the manager's public fields and from the entities' tags,
 * places and active states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/words/GW_GamePlayManager.h"
#include "braingames/frame/words/WordData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGameTemplates.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The GrowWords template played through its menu on the shipped word list.
class GrowWordsTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A static outlives a single test, so it is put back before each one.
        UIManager::nonTimerGameOver = false;
        Entity* sounds = Entity::Create("SoundManager");
        auto* holder = sounds->AddComponent<varnesse::SoundManager>();
        holder->bgAudio = Entity::Create("GameMusic", sounds)->AddComponent<platform::AudioSource>();
        holder->bgAudio->clip = std::make_shared<platform::AudioClip>("GameMusic1", 95.0f);
        holder->bgAudio->SetEnabled(false);
        holder->buttonAudioSource =
            Entity::Create("GameButtons", sounds)->AddComponent<platform::AudioSource>();
        holder->buttonClickClip = std::make_shared<platform::AudioClip>("GameClick", 0.1f);
        // The templates must be registered before Instantiate can find one by name.
        RegisterBrainGameTemplates();
        game = platform::Instantiate("BrainGame_GrowWords");
        ASSERT_NE(game, nullptr);
        manager = game->GetComponent<GW_GamePlayManager>();
        ASSERT_NE(manager, nullptr);
        device.StepFrames(7);
    }
    // Invokes the button's event directly, with no pointer or raycast involved, then steps a frame
    // so the game can react. A failed assertion leaves only this helper, not the test that called
    // it.
    void Press(const std::string& path) {
        Entity* button = game->FindChild("Menu/" + path);
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<platform::ui::Button>()->onClick.Invoke();
        device.StepFrames(1);
    }
    void StartBeginner() {
        Press("MainMenuPanel/Play");
        Press("GameModePanel/Beginner");
        // Turns the start delay into frames at 72 a second, with 0.2 s, about 14 frames, to spare.
        device.StepFrames(static_cast<int>((UIManager::kStartDelaySeconds + 0.2) * 72.0));
        ASSERT_FALSE(manager->len.empty()) << "the whole list was read and a word chosen";
    }

    // The device is declared before the scope that points to it, so it is made first and destroyed
    // last.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* game = nullptr;
    GW_GamePlayManager* manager = nullptr;
};

TEST_F(GrowWordsTemplateTest, BeginnerShowsTheHiddenWordsLettersScrambledAndAClickFillsTheFirstSlot) {
    StartBeginner();
    EXPECT_TRUE(manager->game->ActiveInHierarchy());
    EXPECT_EQ(manager->len.size(), 4u);
    // A multiset, because a word may hold the same letter twice and the order on screen is
    // scrambled.
    std::multiset<std::string> shown;
    std::set<float> places;
    for (const auto& button : manager->texts) {
        if (button->entity()->ActiveInHierarchy()) {
            shown.insert(button->wordText->GetText());
            places.insert(button->entity()->LocalPosition().x);
        }
    }
    std::multiset<std::string> letters;
    for (char letter : manager->len) {
        letters.insert(std::string(1, letter));
    }
    EXPECT_EQ(shown, letters);
    EXPECT_EQ(places.size(), 4u) << "each button keeps a place of its own in the row";
    int slots = 0;
    for (const auto& slot : manager->answerWordList) {
        slots += slot->entity()->ActiveInHierarchy() ? 1 : 0;
    }
    // A four-letter word starts with a row of three, so only three slots show.
    EXPECT_EQ(slots, 3);

    // Button 0 carries the word's first letter wherever the scramble has put it, which is why the
    // first slot can be compared with len[0] below.
    WordData& first = *manager->texts[0];
    first.buttonComponent->onClick.Invoke();
    EXPECT_FALSE(first.entity()->ActiveSelf());
    EXPECT_EQ(manager->currentAnswerIndex, 1);
    EXPECT_EQ(manager->answerWordList[0]->wordText->GetText(), std::string(1, manager->len[0]));

    // The game is in round 1, so two calls bring it to round 3.
    manager->Nextword();
    manager->Nextword();
    device.StepFrames(1);
    EXPECT_EQ(manager->len.size(), 5u) << "five-letter words from round 3";
    EXPECT_EQ(manager->ScramblesTexts.size(), 4u) << "the last scramble found every button shown then";
    int tagged = 0;
    for (const auto& button : manager->texts) {
        tagged += button->entity()->ActiveInHierarchy() && button->entity()->CompareTag("TEXTS") ? 1 : 0;
    }
    EXPECT_EQ(tagged, 5);
}

TEST_F(GrowWordsTemplateTest, AFoundRowLeavesItsGreenCopyOnTheBoardUntilTheRoundEnds) {
    StartBeginner();
    // Makes the word's first three letters count as a word, whichever word was drawn. Clicking
    // buttons 0 to 2 then spells exactly that entry and fills the row of three.
    manager->words.push_back(manager->len.substr(0, 3));
    for (int i = 0; i < 3; ++i) {
        manager->texts[static_cast<size_t>(i)]->buttonComponent->onClick.Invoke();
    }
    EXPECT_EQ(manager->score, 155);
    const std::vector<Entity*> copies = platform::FindAllWithTag("Cloned");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->Parent(), manager->game.Get());
    EXPECT_NEAR(copies[0]->LocalPosition().y, -20.0f, 0.01f) << "where the word was spelled";
    // The answer row has moved up by 106, from -20 to 86, while the copy stays at the old height.
    EXPECT_FLOAT_EQ(manager->AnswerHolder->LocalPosition().y, 86.0f);
    // The row length is checked after these frames, about 0.28 s at 72 a second; the copy must
    // outlast the change to four letters.
    device.StepFrames(20);
    EXPECT_EQ(manager->Currentrowcount, 4);
    EXPECT_EQ(platform::FindAllWithTag("Cloned").size(), 1u);
}

}  // namespace
}  // namespace tessel::scenes
