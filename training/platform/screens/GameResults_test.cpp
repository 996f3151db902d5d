/*
 * Tests two screens that surround a game: the results screen and the pause menu. Each fixture
 * builds its screen by hand from bare entities and leaves it inactive, so that Enable is what
 * brings it up. The results tests edit the fixture's game and call Show again to see the labels
 * and buttons change. The pause tests press menu and dialog buttons and compare the list of
 * reported actions, which grows over a test. The menu's placement is tested both as plain
 * geometry, through PlaceInFront, and on a live camera rig.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/rig/PlayerCamera.h"
#include "training/platform/screens/GameStatsScreen.h"
#include "training/platform/screens/PauseMenu.h"
#include "training/platform/testing/RigFixture.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel {
namespace {

namespace Keys = Mindloft::LocalizationKeys;
namespace Data = Mindloft::REST::Data;
using Mindloft::Enums::GameType;
using Mindloft::Localization::LocaleManager;

platform::ui::Text* MakeText(const std::string& name, platform::Entity* parent) {
    return platform::Entity::Create(name, parent)->AddComponent<platform::ui::Text>();
}

platform::ui::Button* MakeButton(const std::string& name, platform::Entity* parent) {
    return platform::Entity::Create(name, parent)->AddComponent<platform::ui::Button>();
}

// --- Results screen ------------------------------------------------------------------------------------

class GameStatsScreenTest : public testing::SignInFixture {
protected:
    // The base SetUp has to run first, because the results entity is parented to its screens.root.
    void SetUp() override {
        SignInFixture::SetUp();
        Do([&] {
            platform::Entity* object = platform::Entity::Create("Results", screens.root);
            stats = object->AddComponent<GameStatsScreen>();
            stats->_labelGameName = platform::Ref<platform::ui::Text>(MakeText("Name", object));
            stats->_labelScore = platform::Ref<platform::ui::Text>(MakeText("Score", object));
            stats->_labelHighscore = platform::Ref<platform::ui::Text>(MakeText("Best", object));
            stats->_labelLevel = platform::Ref<platform::ui::Text>(MakeText("Level", object));
            stats->_buttonBack = platform::Ref<platform::ui::Button>(MakeButton("Back", object));
            stats->_buttonPlayAgain = platform::Ref<platform::ui::Button>(MakeButton("Again", object));
            // The next button is a GenericButton with a label of its own, since its wording
            // changes with the workout and is read back by a test.
            platform::Entity* next = platform::Entity::Create("Next", object);
            auto* generic = next->AddComponent<Mindloft::UI::GenericButton>();
            generic->_button =
                platform::Ref<platform::ui::Button>(next->AddComponent<platform::ui::Button>());
            generic->_label = platform::Ref<platform::ui::Text>(MakeText("Label", next));
            stats->_buttonNextGame = platform::Ref<Mindloft::UI::GenericButton>(generic);
            object->SetActive(false);
        });
        game.id = 1;
        game.title = "React";
        game.Meta = std::make_shared<Data::GameMeta>();
        // The stored best of 120 lies below the session's 150, so the best label must take the
        // score. The level is set to 2 and expected to be shown as 3.
        game.Meta->highscore = 120;
        result.SetCurrentLevel(2);
        session.id = 9;
        session.score = 150;
    }

    // A workout of `games` games of which `played` are behind the user.
    static std::shared_ptr<Data::Wod> Workout(int games, int played) {
        auto wod = std::make_shared<Data::Wod>();
        wod->relations.emplace();
        for (int i = 0; i < games; ++i) {
            Data::Relation relation;
            relation.relationable_type = "Game";
            relation.relationable = std::make_shared<Data::Game>();
            relation.relationable->id = i + 1;
            wod->relations->push_back(relation);
        }
        // The number of games played doubles as the position in the workout: with three games, 2
        // stands at the last one and 3 is past the end.
        wod->SetCurrentWorkoutIndex(played);
        return wod;
    }

    // Passes the fixture's game, result and session as they are at the call, so a test can edit
    // them and show the screen again without hiding it first.
    void Show() {
        Do([&] { stats->Enable(game, result, session); });
        device.StepFrames(1);
    }
    bool Shown(const platform::Component* component) const { return component->entity()->ActiveSelf(); }

    GameStatsScreen* stats = nullptr;
    Data::Game game;
    SceneDataFromGame result;
    Data::Session session;
};

TEST_F(GameStatsScreenTest, ShowsTheLevelReachedTheScoreAndTheBetterOfScoreAndBest) {
    Show();
    EXPECT_TRUE(stats->entity()->ActiveSelf());
    EXPECT_EQ(stats->_labelGameName->GetText(), "REACT");
    EXPECT_EQ(stats->_labelLevel->GetText(), "3");
    EXPECT_EQ(stats->_labelScore->GetText(), "150");
    EXPECT_EQ(stats->_labelHighscore->GetText(), "150");

    // Now the stored best wins, 400 against 150; before, the score won with 150 against 120.
    game.Meta->highscore = 400;
    Show();
    EXPECT_EQ(stats->_labelHighscore->GetText(), "400");
}

TEST_F(GameStatsScreenTest, TheButtonsDependOnTheWorkoutAndItsLastGameStillReadsNext) {
    // Without a workout the user may go back or play again and there is no next button; the rows
    // below expect the exact reverse once the game carries a workout.
    Show();
    EXPECT_TRUE(Shown(stats->_buttonBack.Get()));
    EXPECT_TRUE(Shown(stats->_buttonPlayAgain.Get()));
    EXPECT_FALSE(Shown(stats->_buttonNextGame.Get()));

    struct Case {
        int played;
        const char* key;
    };
    // The flow counts the workout on only after this screen: its last game is shown with 2 of 3 played.
    for (const Case& row : {Case{0, Keys::BUTTON_GAME_NEXT}, Case{2, Keys::BUTTON_GAME_NEXT},
                            Case{3, Keys::BUTTON_WOD_FINISH}}) {
        SCOPED_TRACE(row.played);
        // The workout always has three games and only the played count changes. The wording turns
        // to finish at 3 of 3, while 2 of 3 still reads next although no game follows. The screen
        // stays up between rows, so the label must be rewritten on each Show.
        game.Wod = Workout(3, row.played);
        Show();
        EXPECT_FALSE(Shown(stats->_buttonBack.Get()));
        EXPECT_FALSE(Shown(stats->_buttonPlayAgain.Get()));
        EXPECT_TRUE(Shown(stats->_buttonNextGame.Get()));
        EXPECT_EQ(stats->_buttonNextGame->_label->GetText(), LocaleManager::LocalizeUpper(row.key));
    }
}

TEST_F(GameStatsScreenTest, AButtonHidesTheScreenKeepingTheNameAndThenReports) {
    std::vector<GameStatsScreen::ActionType> pressed;
    stats->ActionPressed = [&](GameStatsScreen* screen, GameStatsScreen::ActionType action) {
        // Checked inside the handler to pin the order: the screen must already be inactive when
        // the action is reported, not just by the end of the click.
        EXPECT_FALSE(screen->entity()->ActiveSelf());
        pressed.push_back(action);
    };
    Show();
    Do([&] { stats->UI_Button_Click(GameStatsScreen::ActionType::PlayAgain); });
    EXPECT_THAT(pressed, ::testing::ElementsAre(GameStatsScreen::ActionType::PlayAgain));
    EXPECT_EQ(stats->_labelScore->GetText(), "");
    EXPECT_EQ(stats->_labelLevel->GetText(), "");
    EXPECT_EQ(stats->_labelHighscore->GetText(), "");
    EXPECT_EQ(stats->_labelGameName->GetText(), "REACT");
}

// --- Pause menu ----------------------------------------------------------------------------------------

class PauseMenuTest : public testing::RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        device.Run([&] {
            // Set explicitly because the tests compare localized messages and an upper-case title.
            LocaleManager::SetLocale(Mindloft::Localization::Locale::en_US);
            platform::Entity* root = platform::Entity::Create("Pause");
            dialog = BuildDialog(root);
            platform::Entity* object = platform::Entity::Create("Menu", root);
            menu = object->AddComponent<PauseMenu>();
            menu->_dialog = platform::Ref<Dialog>(dialog);
            menu->_labelGame = platform::Ref<platform::ui::Text>(MakeText("Title", object));
            platform::Entity* container = platform::Entity::Create("Buttons", object);
            menu->_container = platform::Ref<platform::Entity>(container);
            // The order matters: ButtonShown uses the numeric value of a ResumeActionType as an
            // index into _buttons, so each name must stand at the position of its action.
            for (const char* name : {"Resume", "Restart", "HowToPlay", "SkipHowToPlay", "Exit"}) {
                menu->_buttons.emplace_back(MakeButton(name, container));
            }
            // Records the action and does nothing else, so any hiding of the menu seen in a test
            // is the menu's own doing.
            menu->ActionPressed = [this](PauseMenu*, ResumeActionType action) { actions.push_back(action); };
            object->SetActive(false);
        });
    }

    static Dialog* BuildDialog(platform::Entity* root) {
        platform::Entity* object = platform::Entity::Create("Dialog", root);
        auto* made = object->AddComponent<Dialog>();
        made->_labelMessage = platform::Ref<platform::ui::Text>(MakeText("Message", object));
        made->_backdrop = platform::Ref<platform::ui::Image>(
            platform::Entity::Create("Backdrop", object)->AddComponent<platform::ui::Image>());
        // Walks the addresses of the dialog's two button members, so that the assignment at the
        // end of the loop fills the dialog itself and not a copy.
        for (auto* slot : {&made->_buttonPositive, &made->_buttonNegative}) {
            platform::Entity* button = platform::Entity::Create("Button", object);
            auto* generic = button->AddComponent<Mindloft::UI::GenericButton>();
            generic->_button =
                platform::Ref<platform::ui::Button>(button->AddComponent<platform::ui::Button>());
            generic->_label = platform::Ref<platform::ui::Text>(MakeText("Label", button));
            *slot = platform::Ref<Mindloft::UI::GenericButton>(generic);
        }
        // Starts closed, so a dialog found enabled later was opened by the menu.
        made->Enable(false);
        return made;
    }

    // Also called while the menu is up or after an action has hidden it; showing it again is
    // expected to bring the buttons back and to close an open question.
    void Pause(GameType type, SceneStatusType status) {
        device.Run([&] { menu->Enable(true, type, status); });
    }
    bool ButtonShown(ResumeActionType action) const {
        return menu->_buttons[static_cast<size_t>(action)]->entity()->ActiveSelf();
    }
    // Looks at the container of all five buttons, which the menu hides while a question is open.
    // Which buttons are offered is a separate matter, answered by ButtonShown.
    bool ButtonsShown() const { return menu->_container->ActiveSelf(); }

    PauseMenu* menu = nullptr;
    Dialog* dialog = nullptr;
    std::vector<ResumeActionType> actions;
};

TEST_F(PauseMenuTest, TheTutorialOffersToSkipItAndTheTitleNamesTheGame) {
    Pause(GameType::React, SceneStatusType::Tutorial);
    EXPECT_TRUE(menu->entity()->ActiveSelf());
    EXPECT_TRUE(ButtonShown(ResumeActionType::SkipHowToPlay));
    EXPECT_FALSE(ButtonShown(ResumeActionType::HowToPlay));
    EXPECT_TRUE(menu->_labelGame->entity()->ActiveSelf());
    // Only the game's name is looked for, so other wording in the title does not matter.
    EXPECT_THAT(menu->_labelGame->GetText(), ::testing::HasSubstr("REACT"));

    // Shown again without hiding first: the two tutorial buttons must swap, and a type without a
    // defined game must hide the title that React left on view.
    Pause(GameType::NotDefined, SceneStatusType::Game);
    EXPECT_FALSE(ButtonShown(ResumeActionType::SkipHowToPlay));
    EXPECT_TRUE(ButtonShown(ResumeActionType::HowToPlay));
    EXPECT_FALSE(menu->_labelGame->entity()->ActiveSelf());
}

TEST_F(PauseMenuTest, ResumeGoesOnAtOnceAndExitAsksFirst) {
    Pause(GameType::React, SceneStatusType::Game);
    device.Run([&] { menu->ActionSelected(ResumeActionType::Resume); });
    EXPECT_THAT(actions, ::testing::ElementsAre(ResumeActionType::Resume));
    EXPECT_FALSE(dialog->IsEnabled());
    EXPECT_FALSE(menu->entity()->ActiveSelf());

    Pause(GameType::React, SceneStatusType::Game);
    EXPECT_TRUE(ButtonsShown());
    device.Run([&] { menu->ActionSelected(ResumeActionType::Exit); });
    // Still the one Resume from above: Exit has so far only opened the question and put the
    // buttons away.
    EXPECT_EQ(actions.size(), 1u);
    EXPECT_FALSE(ButtonsShown());
    ASSERT_TRUE(dialog->IsEnabled());
    EXPECT_EQ(dialog->_labelMessage->GetText(), LocaleManager::Localize(Keys::DIALOG_MESSAGE_QUIT_CONFIRM));
    EXPECT_FALSE(dialog->_backdrop->entity()->ActiveSelf());

    // Answering no reports nothing and returns to the menu with its buttons.
    device.Run([&] { dialog->UI_ButtonNegative_Pressed(); });
    EXPECT_EQ(actions.size(), 1u);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(menu->entity()->ActiveSelf());

    // Asks again and answers yes. Exit must be added after the earlier Resume, and the menu closes
    // with it.
    device.Run([&] {
        menu->ActionSelected(ResumeActionType::Exit);
        dialog->UI_ButtonPositive_Pressed();
    });
    EXPECT_THAT(actions, ::testing::ElementsAre(ResumeActionType::Resume, ResumeActionType::Exit));
    EXPECT_FALSE(menu->entity()->ActiveSelf());
}

TEST_F(PauseMenuTest, EveryActionButResumeAsksWithItsOwnMessage) {
    // Exit is missing here because the test before covers it; HowToPlay shares its quit message.
    const std::pair<ResumeActionType, const char*> rows[] = {
        {ResumeActionType::Restart, Keys::DIALOG_MESSAGE_RESTART_CONFIRM},
        {ResumeActionType::HowToPlay, Keys::DIALOG_MESSAGE_QUIT_CONFIRM},
        {ResumeActionType::SkipHowToPlay, Keys::DIALOG_MESSAGE_SKIP_TUTORIAL_CONFIRM},
    };
    for (const auto& [action, key] : rows) {
        SCOPED_TRACE(static_cast<int>(action));
        // Nobody answers the question of the row before, so from the second row on it is still
        // open at this point and the check that follows has something to catch.
        Pause(GameType::React, SceneStatusType::Game);
        EXPECT_FALSE(dialog->IsEnabled()) << "showing the menu closes an earlier question";
        device.Run([&] { menu->ActionSelected(action); });
        EXPECT_EQ(dialog->_labelMessage->GetText(), LocaleManager::Localize(key));
    }
    // With no question answered, nothing may have been reported.
    EXPECT_TRUE(actions.empty());
}

TEST(PauseMenuPlacementTest, TheMenuStandsAheadOfTheCameraAtTheHeightUprightAndFacingIt) {
    struct Row {
        const char* what;
        glm::vec3 camera;
        glm::vec3 forward;
        float height;
        glm::vec3 position;
        glm::vec3 facing;  // the menu's forward: away from the camera
    };
    // The expected place is the camera plus three metres along its flattened forward, with the
    // height replaced. For the angled row, dropping y from {0, -0.6, 0.8} and normalizing gives
    // {0, 0, 1}, so from {1, 1.2, 1} the menu stands at {1, 1.3, 4}; the camera's own 1.2 plays no
    // part.
    const Row rows[] = {
        {"at the origin", {0, 1.6f, 0}, {0, 0, 1}, 1.6f, {0, 1.6f, 3}, {0, 0, 1}},
        {"away from the origin along +x", {3, 1.6f, -2}, {1, 0, 0}, 1.6f, {6, 1.6f, -2}, {1, 0, 0}},
        {"looking down at an angle", {1, 1.2f, 1}, {0, -0.6f, 0.8f}, 1.3f, {1, 1.3f, 4}, {0, 0, 1}},
        {"straight down keeps the last direction", {0, 1.6f, 0}, {0, -1, 0}, 1.6f, {-3, 1.6f, 0}, {-1, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The last argument is the direction to fall back on. Looking straight down leaves nothing
        // after flattening, so that row uses {-1, 0, 0} and lands at x = 0 - 3 = -3.
        PauseMenu::Placement placement =
            PauseMenu::PlaceInFront(row.camera, row.forward, row.height, 3.0f, {-1, 0, 0});
        EXPECT_NEAR(glm::distance(placement.position, row.position), 0.0f, 1e-4f);
        // The menu's own +z must turn into the expected facing, and its +y must stay +y, so it
        // does not tilt even when the camera looks down.
        EXPECT_NEAR(glm::distance(placement.rotation * glm::vec3(0, 0, 1), row.facing), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(placement.rotation * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
    }
}

TEST_F(PauseMenuTest, ARecentreWhileShownMovesTheMenuToTheNewHeight) {
    Pause(GameType::React, SceneStatusType::Game);
    platform::Entity* camera = player->MainCamera();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 shownAt = menu->entity()->Position();
    // Works the spot out from the live camera, separately from PlaceInFront. Its y is still the
    // camera's height, which is why only x and z are compared.
    const glm::vec3 ahead =
        camera->Position() + glm::normalize(glm::vec3(camera->Forward().x, 0, camera->Forward().z)) * 3.0f;
    EXPECT_NEAR(shownAt.x, ahead.x, 1e-3f);
    EXPECT_NEAR(shownAt.z, ahead.z, 1e-3f);

    // The second value is the new height, which a visible menu must take over at once.
    device.Run([&] { player->Camera()->DeviceRecentered.Invoke(player->Camera(), 1.1f); });
    EXPECT_NEAR(menu->entity()->Position().y, 1.1f, 1e-4f);

    // Once hidden, the menu must stop following: the report of 0.7 has to leave it at 1.1.
    device.Run([&] { menu->Enable(false); });
    device.Run([&] { player->Camera()->DeviceRecentered.Invoke(player->Camera(), 0.7f); });
    EXPECT_NEAR(menu->entity()->Position().y, 1.1f, 1e-4f);
}

}  // namespace
}  // namespace tessel
