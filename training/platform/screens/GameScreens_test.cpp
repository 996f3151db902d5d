/*
 * Exercises the daily workout tab, the game library tab and the game detail screen in a home scene
 * built by fixtures, and reads the results back from their widgets. The workout tests give each
 * route a canned JSON answer, open the tab and compare the states of its cards; the library tests
 * use a backend whose answers can be delayed or made to fail. Work on the scene is passed to Do,
 * and StepUntil then steps until a condition holds. An answer, delay or failure has to be set
 * before the action that sends the request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/LogCapture.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/backend/ServerRequestsConstants.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/scenes/SceneData.h"
#include "training/platform/screens/DailyWorkoutTab.h"
#include "training/platform/screens/GameButtonWorkout.h"
#include "training/platform/screens/GameDetailScreen.h"
#include "training/platform/screens/GameLibraryTab.h"
#include "training/platform/shell/AppConfig.h"
#include "training/platform/testing/CannedHomeFixture.h"

namespace tessel {
namespace {

namespace Keys = Mindloft::LocalizationKeys;
namespace Data = Mindloft::REST::Data;
using Constants = Mindloft::REST::ServerRequestsConstants;
using Mindloft::Localization::LocaleManager;
using TabType = TabBar::TabType;

// The title carries the id, so GameJson(3) is titled "Game 3" and a label tells which game a card
// holds.
std::string GameJson(int id) {
    return R"({"id":)" + std::to_string(id) + R"(,"title":"Game )" + std::to_string(id) + R"("})";
}

// A workout of `games` games whose first `finished` have a finished session.
std::string WodJson(int games, int finished) {
    // Both lists put the comma before each item except the first, so a count of zero leaves a
    // valid empty array.
    std::string relations;
    std::string workouts;
    for (int i = 1; i <= games; ++i) {
        relations += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
                     R"(,"relationable_type":"Game","relationable":)" + GameJson(i) + "}";
    }
    // Finished sessions belong to games 1 to `finished`, in the order of the relations. Their ids
    // start at 101, apart from the small game ids used here.
    for (int i = 1; i <= finished; ++i) {
        workouts += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
                    R"(,"session":{"id":)" + std::to_string(100 + i) +
                    R"(,"status":{"id":2},"sessionable":)" + GameJson(i) + "}}";
    }
    return R"({"data":{"id":1,"relations":[)" + relations + R"(],"workouts":[)" + workouts + "]}}";
}

// --- Daily workout -------------------------------------------------------------------------------------

class DailyWorkoutTest : public testing::CannedHomeFixture {
protected:
    DailyWorkoutTab& Workout() { return *home.workout; }
    // Each card's state: completed, open or locked.
    std::vector<std::string> States() {
        // The icons' own active flags are read, which do not depend on whether a parent is shown.
        // A card with both icons active counts as completed, and one with neither counts as open.
        std::vector<std::string> states;
        for (GameButtonWorkout* card : Workout().Cards()) {
            const bool completed = card->_iconCompleted->ActiveSelf();
            const bool locked = card->_iconLocked->ActiveSelf();
            states.push_back(completed ? "completed" : locked ? "locked" : "open");
        }
        return states;
    }
};

TEST_F(DailyWorkoutTest, PlayedGamesAreCompletedTheNextOpenAndTheRestLocked) {
    // Four games with two finished: cards 1 and 2 are done, card 3 is the next to play and card 4
    // has to wait for it.
    Answer(Constants::GET_WOD_DAILY, 200, WodJson(4, 2));
    Open(TabType::DailyWorkout);
    EXPECT_FALSE(screens.loading->IsShown());
    EXPECT_THAT(States(), ::testing::ElementsAre("completed", "completed", "open", "locked"));
    // Only the open card reacts to a press; a completed game is as unavailable as a locked one.
    EXPECT_FALSE(Workout().Cards()[0]->_button->IsInteractable());
    EXPECT_TRUE(Workout().Cards()[2]->_button->IsInteractable());
    EXPECT_FALSE(Workout().Cards()[3]->_button->IsInteractable());
    EXPECT_EQ(Workout().workoutMessage->GetText(), LocaleManager::LocalizeUpper(Keys::LABEL_WOD_WELCOME));
    EXPECT_EQ(Workout().Cards()[2]->_gameTitle->GetText(), "GAME 3");

    std::shared_ptr<Data::Wod> wod = Workout().Wod();
    // Index 4 lies past the last of the four games (0 to 3), so Refresh finds none left to play:
    // every card turns completed and the welcome gives way to the closing message.
    wod->SetCurrentWorkoutIndex(4);
    Do([&] { Workout().Refresh(wod); });
    EXPECT_THAT(States(), ::testing::ElementsAre("completed", "completed", "completed", "completed"));
    EXPECT_EQ(Workout().workoutMessage->GetText(), LocaleManager::LocalizeUpper(Keys::LABEL_WOD_COMPLETE));
}

TEST_F(DailyWorkoutTest, ADayWithoutGamesOffersRetryAndAnUnauthorizedAnswerEndsTheSession) {
    // Two answers that leave nothing to play: no workout at all, and a workout whose only relation
    // is a video and not a game.
    for (
        const std::string& body :
        {std::string(R"({"data":null})"),
         std::string(
             R"({"data":{"id":1,"relations":[{"id":1,"relationable_type":"Video","relationable":{"id":9}}]}})")}) {
        SCOPED_TRACE(body);
        Answer(Constants::GET_WOD_DAILY, 200, body);
        Open(TabType::DailyWorkout);
        ASSERT_TRUE(screens.dialog->IsEnabled());
        EXPECT_EQ(screens.dialog->_buttonPositive->_label->GetText(),
                  LocaleManager::LocalizeUpper(Keys::BUTTON_RETRY));
        // The loading screen stays up behind the dialog, because the tab still has no cards to
        // show.
        EXPECT_TRUE(screens.loading->IsShown());
        EXPECT_TRUE(Workout().Cards().empty());
    }
    // The good answer is in place before Retry is pressed, since the press sends the request
    // again.
    Answer(Constants::GET_WOD_DAILY, 200, WodJson(2, 0));
    Do([&] { screens.dialog->UI_ButtonPositive_Pressed(); });
    StepUntil([&] { return !screens.loading->IsShown(); });
    EXPECT_EQ(Workout().Cards().size(), 2u);
    // A day without games is not a failed sign-in, so the session goes on.
    EXPECT_EQ(sessionsEnded, 0);

    // The token route refuses as well, so no new token can be had and the session has to end.
    Answer(Constants::GET_WOD_DAILY, 401, R"({"message":"Unauthenticated."})");
    server.Route("POST", Constants::OAUTH_TOKEN,
                 platform::testing::CannedAnswer{401, "{}", "application/json"});
    Do([&] { home.tabBar->OpenTab(TabType::DailyWorkout); });
    EXPECT_TRUE(StepUntil([&] { return sessionsEnded > 0; }));
}

TEST_F(DailyWorkoutTest, CardsPlayWithTheWorkoutAndNeverStartATutorial) {
    Answer(Constants::GET_WOD_DAILY, 200, WodJson(3, 1));
    Open(TabType::DailyWorkout);
    std::vector<int32_t> selected;
    // Comparing the shared pointers checks that the tab hands over the very workout it holds, not
    // an equal copy.
    Workout().GameSelected = [&](DailyWorkoutTab*, int32_t gameId, const std::shared_ptr<Data::Wod>& wod) {
        EXPECT_EQ(wod, Workout().Wod());
        selected.push_back(gameId);
    };
    // Created before the launches, so that the message logged by LaunchTutorial falls within its
    // lifetime.
    platform::testing::LogCapture log;
    Do([&] {
        Workout().Cards()[1]->LaunchTutorial();
        Workout().Cards()[1]->LaunchGame();
    });
    // Card index 1 holds game 2. The single entry comes from LaunchGame; LaunchTutorial only logs
    // and selects nothing.
    EXPECT_THAT(selected, ::testing::ElementsAre(2));
    EXPECT_TRUE(log.Contains("Not supposed to start a tutorial directly from the workout screen"));
}

TEST_F(DailyWorkoutTest, HidingTheTabClosesItsDetailScreenAndLeavesItWithoutHandlers) {
    Answer(Constants::GET_WOD_DAILY, 200, WodJson(2, 0));
    // The detail screen asks for its game on a route of its own, so the workout answer alone would
    // not fill it.
    Answer("/api/games/1", 200, R"({"data":)" + GameJson(1) + "}");
    Open(TabType::DailyWorkout);
    Do([&] { Workout().Cards()[0]->OpenGameDetail(); });
    StepUntil([&] { return !screens.loading->IsShown(); });
    ASSERT_TRUE(home.detail->IsEnabled());
    EXPECT_TRUE(home.detail->BackPressed);

    // The library tests use home.detail too. Handlers left on it would let its buttons call a tab
    // that is no longer shown.
    Do([&] { home.tabBar->OpenTab(TabType::Options); });
    EXPECT_FALSE(home.detail->IsEnabled());
    EXPECT_FALSE(home.detail->BackPressed);
    EXPECT_FALSE(home.detail->PlayPressed);
}

TEST_F(DailyWorkoutTest, ShownAgainWithinOneFrameTheNewCardsTakeTheirStates) {
    Answer(Constants::GET_WOD_DAILY, 200, WodJson(3, 1));
    Open(TabType::DailyWorkout);
    // With two of three games finished instead of one, the states differ from those of the first
    // opening, so cards left over from it would be noticed.
    Answer(Constants::GET_WOD_DAILY, 200, WodJson(3, 2));
    // The check shares one Do with the reopening, before a frame has gone by: the tab has to drop
    // its old cards at once, not when the new answer arrives.
    Do([&] {
        home.tabBar->OpenTab(TabType::DailyWorkout);
        EXPECT_TRUE(Workout().Cards().empty()) << "the old cards are on their way out";
    });
    StepUntil([&] { return !screens.loading->IsShown(); });
    EXPECT_THAT(States(), ::testing::ElementsAre("completed", "completed", "open"));
    // Three children and not six: the old cards have also left the list itself, not just Cards().
    EXPECT_EQ(Workout().workoutsListParent->ChildCount(), 3);
}

// --- Game library and detail screen --------------------------------------------------------------------

class GameLibraryTest : public testing::BackendHomeFixture {
protected:
    GameLibraryTab& Library() { return *home.games; }
    GameDetailScreen& Detail() { return *home.detail; }
    // The programme's configuration as its first scene sets it.
    void SetOffline(bool offline) {
        Do([&] {
            platform::Entity* object = platform::Entity::Create("Config");
            // The flag is set while the entity is inactive, so AppConfig already has its value
            // when it becomes active.
            object->SetActive(false);
            object->AddComponent<training::AppConfig>()->_isLocal = offline;
            object->SetActive(true);
        });
    }
};

TEST_F(GameLibraryTest, FiveCardsShareTheRowAndTheirQuickActionsSelectWithOrWithoutTutorial) {
    // The row has its size before the tab is opened. Five cards of 184 take 920 of the 1000, which
    // leaves 80 for spacing, and each card is as high as the row.
    Do([&] { Library()._layout->GetComponent<platform::ui::RectTransform>()->SetSizeDelta({1000, 250}); });
    Open(TabType::Games);
    ASSERT_EQ(Library().Cards().size(), 5u);
    EXPECT_EQ(Library().Cards()[0]->GetComponent<platform::ui::RectTransform>()->SizeDelta(),
              glm::vec2(184, 250));
    EXPECT_EQ(Library().CardSize(5), glm::vec2(184, 250));

    // Keeps the arguments of one GameSelected call; of the workout it notes only whether there was
    // one.
    struct Selection {
        int32_t id;
        bool tutorial;
        bool withWorkout;
    };
    std::vector<Selection> selected;
    Library().GameSelected = [&](GameLibraryTab*, int32_t id, bool tutorial,
                                 const std::shared_ptr<Data::Wod>& wod) {
        selected.push_back({id, tutorial, wod != nullptr});
    };
    Do([&] {
        // Card indexes count from zero and game ids from one, so indexes 2 and 3 select games 3
        // and 4.
        Library().Cards()[2]->LaunchTutorial();
        Library().Cards()[3]->LaunchGame();
    });
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].id, 3);
    EXPECT_TRUE(selected[0].tutorial);
    // A game started from the library belongs to no workout, so the handler gets a null pointer.
    EXPECT_FALSE(selected[0].withWorkout);
    EXPECT_EQ(selected[1].id, 4);
    EXPECT_FALSE(selected[1].tutorial);
}

TEST_F(GameLibraryTest, TheDetailsSayThereIsNoDataYetOnlineAndOfflineAndPlayClosesThem) {
    Open(TabType::Games);
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline);
        SetOffline(offline);
        Do([&] { Library().Cards()[0]->OpenGameDetail(); });
        EXPECT_TRUE(Detail().IsEnabled());
        // Read before the answer is waited for: the loading screen is held by the detail screen,
        // not by the tab that opened it.
        EXPECT_EQ(screens.loading->CurrentEnabler(), &Detail());
        StepUntil([&] { return !screens.loading->IsShown(); });
        EXPECT_EQ(Detail()._labelTitle->GetText(), "REACT");
        EXPECT_EQ(
            Detail()._chartNoDataLabel->GetText(),
            LocaleManager::Localize(offline ? Keys::LABEL_CHART_NO_DATA_OFFLINE : Keys::LABEL_CHART_NO_DATA));
        // Without sessions the text stands in the chart's place and the index box is hidden.
        EXPECT_TRUE(Detail()._chartNoDataLabel->entity()->ActiveSelf());
        EXPECT_FALSE(Detail()._indexBox->entity()->ActiveSelf());
        Do([&] { Detail().UI_ButtonBack_Click(); });
        EXPECT_FALSE(Detail().IsEnabled());
        // Closing puts the best score back to "0", so the next game does not open with this one's
        // number.
        EXPECT_EQ(Detail()._labelHighscore->GetText(), "0");
    }
    // The loop ends offline, so the setting is put back before Play is tried.
    SetOffline(false);

    std::vector<int32_t> played;
    Library().GameSelected = [&](GameLibraryTab*, int32_t id, bool, const std::shared_ptr<Data::Wod>&) {
        played.push_back(id);
    };
    Do([&] { Library().Cards()[1]->OpenGameDetail(); });
    StepUntil([&] { return !screens.loading->IsShown(); });
    // Play on the detail screen comes out through the library's own GameSelected, so one handler
    // serves both ways of starting a game.
    Do([&] { Detail().UI_ButtonStart_Click(); });
    EXPECT_THAT(played, ::testing::ElementsAre(2));
    EXPECT_FALSE(Detail().IsEnabled());
}

TEST_F(GameLibraryTest, ClosedBeforeItsAnswerTheDetailIsLeftEmptyAndAServerErrorOffersRetryAndCancel) {
    Open(TabType::Games);
    // Holding the answer back makes sure that it arrives after the Disable below.
    backend.DelayNext("/api/games/1", 1, 0.4);
    Do([&] {
        Library().Cards()[0]->OpenGameDetail();
        Detail().Disable();
    });
    // The first wait shows that the request did go out, the second that the loading screen is let
    // go although its screen was closed.
    StepUntil([&] { return RequestsTo("/api/games/1") == 1; });
    StepUntil([&] { return !screens.loading->IsShown(); });
    // StepUntil can give up, and its result is dropped above, so the state is checked again.
    EXPECT_FALSE(screens.loading->IsShown());
    EXPECT_EQ(Detail()._labelTitle->GetText(), "");
    EXPECT_FALSE(Detail().IsEnabled());

    backend.FailNext("/api/games/1", 1, 500);
    Do([&] { Library().Cards()[0]->OpenGameDetail(); });
    StepUntil([&] { return screens.dialog->IsEnabled(); });
    ASSERT_TRUE(screens.dialog->IsEnabled());
    EXPECT_EQ(screens.dialog->_buttonPositive->_label->GetText(),
              LocaleManager::LocalizeUpper(Keys::BUTTON_RETRY));
    EXPECT_EQ(screens.dialog->_buttonNegative->_label->GetText(),
              LocaleManager::LocalizeUpper(Keys::BUTTON_CANCEL));
    // Cancel gives up on the game and closes the detail screen. A server error does not end the
    // session.
    Do([&] { screens.dialog->UI_ButtonNegative_Pressed(); });
    EXPECT_FALSE(Detail().IsEnabled());
    EXPECT_EQ(sessionsEnded, 0);
}

TEST_F(GameLibraryTest, OfTwoQuickOpeningsOnlyTheSecondGameIsShownAndItsSessionsAreCharted) {
    Open(TabType::Games);
    // The first game's answers come late: neither its details nor its picture may replace the second's.
    backend.DelayNext("/api/games/1", 1, 0.3);
    backend.DelayNext("/images/game_1.png", 1, 0.3);
    Do([&] {
        Library().Cards()[0]->OpenGameDetail();
        Library().Cards()[1]->OpenGameDetail();
    });
    StepUntil([&] { return RequestsTo("/images/game_1.png") == 1 && RequestsTo("/images/game_2.png") >= 1; });
    // A condition that is never true makes this a plain wait. Its 0.5 is longer than the 0.3
    // delays, so the first game's late answers can arrive before the checks.
    platform::testing::StepUntil(
        device, [] { return false; }, 0.5);
    EXPECT_EQ(Detail().GameId(), 2);
    EXPECT_EQ(Detail()._labelTitle->GetText(), "HIDE AND SEEK");
    auto texture = Detail()._textureFitter->_rawImage->Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel32(0, 0).r, 80);  // the second game's picture

    // Once the game has sessions, the chart takes the no-data text's place.
    bool ended = false;
    // The session is ended inside the callback of its creation, because EndGameSession needs the
    // session that the first answer brings.
    Do([&] {
        client.service->CreateGameSession(
            2, 0, 0,
            [&](const Mindloft::REST::RestService::RequestPtr&, const std::optional<Data::Session>& session) {
                ASSERT_TRUE(session.has_value());
                Data::Game game;
                game.id = 2;
                SceneDataFromGame result;
                result.GameCompleted = true;
                result.Score = 90;
                result.End();
                client.service->EndGameSession(game, *session, result,
                                               [&](const Mindloft::REST::RestService::RequestPtr&,
                                                   const std::optional<Data::Session>&) { ended = true; });
            });
    });
    // The chart checks mean nothing without a stored session, so the test stops here if it never
    // ends. The wait also keeps `ended` alive while the callbacks may still write to it.
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    // Opening the card again asks for the game anew, now with its session.
    Do([&] { Library().Cards()[1]->OpenGameDetail(); });
    StepUntil([&] { return !screens.loading->IsShown(); });
    EXPECT_FALSE(Detail()._chartNoDataLabel->entity()->ActiveSelf());
    EXPECT_FALSE(Detail()._chart->DataPoints().empty());
    EXPECT_EQ(Detail()._labelTimesPlayed->GetText(), "1");
}

}  // namespace
}  // namespace tessel
