/*
 * Drives the stand-alone programme from sign-in to sign-out and checks which screens show, what
 * the robot is told and which requests reach the backend. QuendaFlowTest builds the screens and
 * the flow itself, calls the screens' methods and moves a fake robot by hand; OnboardingSceneTest
 * loads the whole scene into a Programme, one per device, and mostly presses its buttons. Code
 * that touches screens runs inside Do or device.Run, while StepUntil moves time on between such
 * calls. A failure or canned answer has to be set on the backend before the action that sends the
 * request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppConfig.h"
#include "platform/calendar/DateTime.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/json/Json.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/OnboardingScene.h"
#include "scenes/SampleGameScene.h"
#include "scenes/TrainingHomeScreens.h"
#include "training/minigames/GameSessionController.h"
#include "training/minigames/sample/SampleGame.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/scenes/SceneLoader.h"
#include "training/platform/screens/DailyWorkoutTab.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/GameButtonWorkout.h"
#include "training/platform/screens/GameStatsScreen.h"
#include "training/platform/screens/HomeScreen.h"
#include "training/platform/screens/LandingScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/MoodScreen.h"
#include "training/platform/screens/SettingsTab.h"
#include "training/platform/screens/TabBar.h"
#include "training/platform/screens/WelcomeScreen.h"
#include "training/platform/shell/AppConfig.h"
#include "training/platform/shell/QuendaSessionController.h"
#include "training/platform/shell/ServerConfig.h"
#include "training/platform/shell/UserSessionManager.h"
#include "training/platform/testing/FakeSeams.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel {
namespace {

namespace Keys = Mindloft::LocalizationKeys;
using trainingbackend::Account;

const Account kAnn{"ann@example.org", "correct horse 7", "Ann", "Example", "1950-06-15", 1};

// The stand-alone flow over the scene builders' screens, its own user session manager, a game session
// controller and a robot that arrives when told, against the project's backend.
class QuendaFlowTest : public testing::SignInFixture {
protected:
    // The robot goes into its seam before the game session controller and the flow are created, so
    // a lookup made during their creation already finds the fake. The user is added first of all,
    // so that each test can sign in.
    void SetUp() override {
        SignInFixture::SetUp();
        backend.AddUser(kAnn);
        Do([&] {
            Seam<IGuideRobot>::Set(robot);
            home = scenes::BuildHomeScreens(screens);
            platform::Entity::Create("Games")->AddComponent<Mindloft::MiniGames::GameSessionController>();
            flow = scenes::BuildTrainingFlow(screens, home);
            sessions = flow->GetComponent<UserSessionManager>();
        });
    }

    // May be called again on the same flow, as the table tests do: the entity is then active
    // already and only StartSession has an effect.
    void Start() {
        Do([&] {
            flow->entity()->SetActive(true);
            flow->StartSession();
        });
        // Waiting for the loading screen to go is not enough: a failed request opens the dialog
        // while the loading screen stays up. The outcome of the wait is dropped, so the tests
        // check for themselves which screen they got.
        StepUntil([&] { return !screens.loading->IsShown() || screens.dialog->IsEnabled(); });
    }
    // Signs in through the client without the login screen, so that the next Start finds a
    // signed-in user and shows the welcome. A failed ASSERT leaves only this helper; the test
    // itself carries on.
    void SignInFirst(const std::string& first, const std::string& last) {
        ASSERT_TRUE(client.GetClientToken());
        ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
        Do([&] {
            platform::SettingsStore::Current().SetString("firstName", first);
            platform::SettingsStore::Current().SetString("lastName", last);
        });
    }
    // Active in the hierarchy takes the parents into account: a screen that is enabled under a
    // hidden parent counts as not shown.
    bool Shown(const platform::Component* screen) {
        bool shown = false;
        Do([&] { shown = screen->entity()->ActiveInHierarchy(); });
        return shown;
    }
    // The tab bar keeps a current tab even while the home is hidden, so both have to hold.
    bool HomeOn(TabBar::TabType tab) {
        bool on = false;
        Do([&] {
            on = home.home->entity()->ActiveInHierarchy() &&
                 home.tabBar->CurrentTab() == static_cast<int32_t>(tab);
        });
        return on;
    }
    // The mood log answers one mood created at the instant.
    void MoodLoggedAt(double unixSeconds) {
        // The times go out as whole seconds; the cast drops a fraction.
        platform::json::Json mood{{"id", 1},
                                  {"slept_hour", 7},
                                  {"created_at", static_cast<int64_t>(unixSeconds)},
                                  {"updated_at", static_cast<int64_t>(unixSeconds)}};
        // The count of 1 limits the canned answer to one request, so each row of a table has to
        // set its own.
        backend.AnswerNext("/api/moods", 1, 200,
                           platform::json::Json{{"data", platform::json::Json::array({mood})}});
    }
    // The parts are taken as UTC whatever zone the device is set to, and must name a real date,
    // since the result is dereferenced.
    static double Unix(int year, int month, int day, int hour, int minute = 0) {
        return platform::DateTime::FromParts(year, month, day, hour, minute)->ToUnixSeconds();
    }

    // Shared with the seam, so a test can make the robot arrive and read its moves while the flow
    // uses it.
    std::shared_ptr<testing::FakeRobot> robot = std::make_shared<testing::FakeRobot>();
    scenes::HomeScreens home;
    // Both pointers are borrowed: the components belong to the flow's entity and are valid only as
    // long as it lives.
    UserSessionManager* sessions = nullptr;
    QuendaSessionController* flow = nullptr;
};

TEST_F(QuendaFlowTest, ASignedOutUserLogsInAnswersTheMoodQuestionAndReachesTheWorkout) {
    Start();
    EXPECT_TRUE(Shown(screens.landing));
    Do([&] { screens.landing->UI_ButtonLogin_Click(); });
    // The landing gives way to the login within the click itself, so no stepping is needed here.
    EXPECT_FALSE(Shown(screens.landing));
    EXPECT_TRUE(Shown(screens.login));
    Do([&] {
        screens.login->SetUsername(kAnn.email);
        screens.login->SetPassword(kAnn.password);
        screens.login->UI_ButtonLogin_Click();
    });
    // Logging in takes requests to the backend, hence the wait. No mood has been logged for this
    // user, so the question comes instead of the home.
    ASSERT_TRUE(StepUntil([&] { return Shown(screens.mood); }));
    EXPECT_FALSE(Shown(screens.login));
    EXPECT_EQ(backend.RequestsTo("/api/moods").size(), 1u);
    Do([&] {
        // Each question needs its answer toggled before Submit; the home opens only after the
        // post.
        screens.mood->_sleepButtons[2]->Toggle(true);
        screens.mood->_moodButtons[1]->Toggle(true);
        screens.mood->Submit();
    });
    ASSERT_TRUE(StepUntil([&] { return HomeOn(TabBar::TabType::DailyWorkout); }));
    EXPECT_FALSE(Shown(screens.mood));
    EXPECT_EQ(backend.RequestsTo("/api/moods").size(), 2u);  // the log, then the post
    EXPECT_THAT(SoundsPlayed(), ::testing::Contains("UI-Login"));
}

TEST_F(QuendaFlowTest, TheMoodOfTodayInTheDevicesLocalTimeOpensTheHomeElseTheQuestionIsAsked) {
    struct Row {
        const char* name;
        const char* zone;
        double now;
        double mood;
        bool home;
    };
    // The Etc names carry an inverted sign: Etc/GMT-2 is two hours ahead of UTC. In the last row
    // 21:30 UTC is 23:30 local time on 9 June, while now is 01:00 on 10 June: the mood is only 90
    // minutes old and of the same UTC date, yet it is yesterday's and the question is asked.
    // Comparing ages or UTC dates would fail that row.
    const Row rows[] = {
        {"yesterday's mood", "UTC", Unix(2026, 6, 10, 12), Unix(2026, 6, 9, 12), false},
        {"today's mood", "UTC", Unix(2026, 6, 10, 12), Unix(2026, 6, 10, 8), true},
        // 01:00 at UTC+2 is 23:00 UTC the day before; the mood of 00:30 local time is today's.
        {"just after local midnight", "Etc/GMT-2", Unix(2026, 6, 9, 23), Unix(2026, 6, 9, 22, 30), true},
        {"just before local midnight", "Etc/GMT-2", Unix(2026, 6, 9, 23), Unix(2026, 6, 9, 21, 30), false},
    };
    // One sign-in serves all the rows; each row then changes only the clock, the zone and the mood
    // log.
    SignInFirst("Ann", "Example");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Do([&] {
            ASSERT_TRUE(platform::DeviceCalendar::Current().SetTimeZone(row.zone));
            platform::DeviceCalendar::Current().SetUtcNow(row.now);
            // The previous row leaves its home or mood screen open. Both are hidden, so that what
            // is shown at the end of this row was opened by this row.
            home.home->Enable(false);
            screens.mood->Enable(false);
        });
        // Set before the welcome's button is pressed, because that press is what asks for the mood
        // log.
        MoodLoggedAt(row.mood);
        Start();
        ASSERT_TRUE(Shown(screens.welcome));
        Do([&] { screens.welcome->UI_ButtonPressed(0); });
        StepUntil([&] { return !screens.loading->IsShown(); });
        // Exactly one of the two screens may be open, so both are checked against the same flag.
        EXPECT_EQ(HomeOn(TabBar::TabType::DailyWorkout), row.home);
        EXPECT_EQ(Shown(screens.mood), !row.home);
    }
}

TEST_F(QuendaFlowTest, TheWelcomeNamesTheStoredNames) {
    struct Row {
        const char* first;
        const char* last;
        std::string expected;
    };
    const std::string format = Localized(Keys::LABEL_WELCOME_FORMAT);
    // Builds the expected text from the localized format, so the test holds for any wording that
    // contains {0}. The 3 is the length of that placeholder; without one, replace would throw.
    auto filled = [&](const std::string& name) {
        std::string text = format;
        text.replace(text.find("{0}"), 3, name);
        return text;
    };
    // Only when both names are empty is the plain welcome used. A missing first name alone keeps
    // the space between the names, so "" and "Example" give " Example".
    const Row rows[] = {
        {"Ann", "Example", filled("Ann Example")},
        {"", "Example", filled(" Example")},
        {"", "", Localized(Keys::LABEL_WELCOME)},
    };
    SignInFirst("", "");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        Do([&] {
            platform::SettingsStore::Current().SetString("firstName", row.first);
            platform::SettingsStore::Current().SetString("lastName", row.last);
        });
        Start();
        EXPECT_TRUE(Shown(screens.welcome));
        EXPECT_EQ(screens.welcome->_labelWelcome->GetText(), row.expected);
        // Hidden again, so that the next row's check proves that Start showed the welcome anew.
        Do([&] { screens.welcome->Enable(false); });
    }
}

TEST_F(QuendaFlowTest, AMoodLogAnsweredUnauthorizedSignsTheUserOutBackToTheLanding) {
    SignInFirst("Ann", "Example");
    Start();
    // Opens the home behind the welcome, so that the check further down can show that signing out
    // hides it.
    Do([&] { home.home->Enable(TabBar::TabType::Games); });
    backend.FailNext("/api/moods", 1, 401);
    Do([&] { screens.welcome->UI_ButtonPressed(0); });
    bool signingOut = false;
    // The sign-out message is up only for a while before the landing appears, so it is looked for
    // at every step and remembered once seen. Reading it after the wait would come too late.
    ASSERT_TRUE(StepUntil([&] {
        std::string message;
        // A hidden loading screen may still hold an old message, so its text counts only while it
        // is shown.
        Do([&] { message = screens.loading->IsShown() ? screens.loading->loadingMessage->GetText() : ""; });
        signingOut = signingOut || message == "LOGGING OUT";
        return Shown(screens.landing);
    }));
    EXPECT_TRUE(signingOut) << "the loading screen says the user is signed out";
    EXPECT_FALSE(Shown(home.home));
    // The landing screen's languages load behind the loading screen.
    EXPECT_TRUE(StepUntil([&] { return !screens.loading->IsShown(); }));
    EXPECT_THAT(SoundsPlayed(), ::testing::Contains("UI-Logout"));
    bool tokenGone = false;
    // The access token has to be gone from the store as well, or the next start could still find a
    // signed-in user.
    Do([&] { tokenGone = !TrainingSeams::Tokens().GetToken(ITokenStore::kAccessToken).has_value(); });
    EXPECT_TRUE(tokenGone);
}

TEST_F(QuendaFlowTest, AFailedMoodLogOffersARetryThatAsksAgain) {
    SignInFirst("Ann", "Example");
    Start();
    backend.FailNext("/api/moods", 1, 500);
    Do([&] { screens.welcome->UI_ButtonPressed(0); });
    ASSERT_TRUE(StepUntil([&] { return screens.dialog->IsEnabled(); }));
    // The loading screen stays up behind the dialog, since the flow is still waiting for the mood
    // log.
    EXPECT_TRUE(screens.loading->IsShown());
    Do([&] { screens.dialog->UI_ButtonPositive_Pressed(); });
    ASSERT_TRUE(StepUntil([&] { return Shown(screens.mood); }));
    // The failed request and its repetition. Nothing has been submitted yet, so neither of the two
    // is a post of an answer.
    EXPECT_EQ(backend.RequestsTo("/api/moods").size(), 2u);
}

TEST_F(QuendaFlowTest, OfflineTheGamesOpenAtOnceWithoutSignInAndSignOutChangesNothing) {
    Do([&] {
        platform::Entity* config = platform::Entity::Create("Config");
        // The entity is inactive while _isLocal is set, so the component only becomes active with
        // the value in place.
        config->SetActive(false);
        config->AddComponent<training::AppConfig>()->_isLocal = true;
        config->SetActive(true);
        // The locale is stored as the number of its enum value. Further down the test checks that
        // the flow takes it over although nobody signs in.
        platform::SettingsStore::Current().SetInt(
            "locale", static_cast<int32_t>(Mindloft::Localization::Locale::zh_CN));
    });
    Start();
    EXPECT_TRUE(HomeOn(TabBar::TabType::Games));
    EXPECT_FALSE(Shown(screens.landing));
    EXPECT_FALSE(Shown(screens.welcome));
    Do([&] {
        // ActiveSelf reads the button's own flag, so these two tabs are switched off themselves
        // rather than hidden with a parent.
        EXPECT_FALSE(home.tabBar->GetButton(TabBar::TabType::DailyWorkout)->entity()->ActiveSelf());
        EXPECT_FALSE(home.tabBar->GetButton(TabBar::TabType::Profile)->entity()->ActiveSelf());
        EXPECT_EQ(Mindloft::Localization::LocaleManager::Current().ReferenceType,
                  Mindloft::Localization::Locale::zh_CN);
        // Raises the event by hand, as if the user session had ended. Online this would lead to
        // the landing; offline the games have to stay open.
        sessions->SessionEnded(sessions);
    });
    EXPECT_TRUE(HomeOn(TabBar::TabType::Games));
    EXPECT_FALSE(Shown(screens.landing));
}

TEST_F(QuendaFlowTest, AGameThatCannotStartOffersRetryAndCancelAndCancelReturnsHome) {
    SignInFirst("Ann", "Example");
    Start();
    Do([&] {
        screens.welcome->Enable(false);
        home.home->Enable(TabBar::TabType::Games);
    });
    // Selects game 1 with its tutorial and without a workout, then lets the robot arrive. The
    // moves are cleared first, so that "loading" can only come from this selection. Returns
    // whether a dialog opened.
    auto select = [&] {
        robot->moves.clear();
        Do([&] { home.games->GameSelected(home.games, 1, true, nullptr); });
        EXPECT_FALSE(Shown(home.home));
        EXPECT_EQ(flow->GameId(), 1);
        EXPECT_THAT(robot->moves, ::testing::Contains("loading"));
        Do([&] { robot->Arrive({0, 0, 1}); });  // then the game's details, tutorial and session
        return StepUntil([&] { return screens.dialog->IsEnabled(); });
    };
    // Two failures, one for each of the two calls of select below.
    backend.FailNext("/api/games/1/sessions", 2, 500);
    ASSERT_TRUE(select());
    EXPECT_EQ(screens.dialog->_labelMessage->GetText(), Localized(Keys::ERROR_DEFAULT));
    EXPECT_TRUE(screens.dialog->_buttonPositive->entity()->ActiveSelf());
    EXPECT_TRUE(screens.dialog->_buttonNegative->entity()->ActiveSelf());

    // Cleared, so that "idle" has to come from the cancel and not from an earlier move.
    robot->moves.clear();
    Do([&] { screens.dialog->UI_ButtonNegative_Pressed(); });
    EXPECT_THAT(robot->moves, ::testing::Contains("idle"));
    EXPECT_TRUE(HomeOn(TabBar::TabType::Games));
    // -1 means that no game is chosen: the cancel has to forget the game, not just close the
    // dialog.
    EXPECT_EQ(flow->GameId(), -1);

    ASSERT_TRUE(select());
    robot->moves.clear();
    Do([&] { screens.dialog->UI_ButtonPositive_Pressed(); });  // the same game again
    EXPECT_THAT(robot->moves, ::testing::Contains("loading"));
    EXPECT_EQ(flow->GameId(), 1);
    // Still two: the retry has sent the robot off again, but the test does not let it arrive, so
    // no third session is asked for.
    EXPECT_EQ(backend.RequestsTo("/api/games/1/sessions").size(), 2u);
}

TEST_F(QuendaFlowTest, CancelInTheHeadphonesDialogBringsTheHomeBackWithoutASession) {
    SignInFirst("Ann", "Example");
    Start();
    Do([&] {
        screens.welcome->Enable(false);
        home.home->Enable(TabBar::TabType::Games);
        home.games->GameSelected(home.games, 2, false, nullptr);  // Hide and Seek needs headphones
        robot->Arrive({0, 0, 1});
    });
    ASSERT_TRUE(StepUntil([&] { return screens.dialog->IsEnabled(); }));
    // The dialog comes after the robot's arrival but before any session is created, which is why
    // cancelling leaves nothing to end on the backend.
    EXPECT_EQ(screens.dialog->_labelMessage->GetText(), Localized(Keys::DIALOG_MESSAGE_HEADPHONES));
    EXPECT_FALSE(screens.dialog->_backdrop->entity()->ActiveSelf());
    robot->moves.clear();
    Do([&] { screens.dialog->UI_ButtonNegative_Pressed(); });
    EXPECT_THAT(robot->moves, ::testing::Contains("idle"));
    EXPECT_TRUE(HomeOn(TabBar::TabType::Games));
    // A few more frames give a request that was sent late the chance to show up before the list is
    // checked.
    device.StepFrames(5);
    EXPECT_TRUE(backend.RequestsTo("/api/games/2/sessions").empty());
}

TEST_F(QuendaFlowTest, TheMenuButtonWithoutAGameLeavesNothingPaused) {
    Start();
    // Without a game there is nothing to pause, so the request must leave no paused state behind
    // that a later game would start with.
    Do([&] { flow->Pause(true); });
    EXPECT_FALSE(flow->IsPaused());
}

const Account kBen{"ben@example.org", "battery staple 9", "Ben", "Example", "1948-02-01", 1};

// One device with the whole "Onboarding" scene against the project's backend, the sample game playing
// as the workout's two games. What a user does is done through the screens' buttons as the pointer
// presses them.
class Programme {
public:
    // The settings are written before the scene is loaded, so that its components find them when
    // they start. Both host keys get the same address, because ServerConfig::Setup picks one of
    // them by the kind of build.
    explicit Programme(const std::string& backendUrl) {
        pointer.button = platform::events::InputButton::Left;
        device.Run([&] {
            AppConfig& config = AppConfig::Current();
            config.Set(ServerConfig::kDevelopmentHostKey, backendUrl);
            config.Set(ServerConfig::kProductionHostKey, backendUrl);
            const std::string sample = scenes::kSampleGameKey;
            // Makes the sample game stand in for the scenes React and MemoryWall, with a short
            // tutorial and a fixed score and level, so that a game ends by itself and its results
            // are known.
            config.Set(sample, "React,MemoryWall");
            config.Set(sample + ".seconds", "1");
            config.Set(sample + ".tutorialSeconds", "0.5");
            config.Set(sample + ".score", "150");
            config.Set(sample + ".level", "2");
            Mindloft::Localization::LocaleManager::SetLocale(Mindloft::Localization::Locale::en_US);
            platform::SceneManager::Current().LoadScene(scenes::kOnboardingSceneName);
        });
        // The scene's objects can be looked up only after the load has had its frames; before that
        // the searches below would find nothing.
        device.StepFrames(2);
        device.Run([&] {
            screens = scenes::SignInScreens::Find();
            home = scenes::HomeScreens::Find();
            flow = platform::FindFirst<QuendaSessionController>();
            // Records each scene that has finished loading, in order. The listener holds this, so
            // a Programme must stay where it was built and must not be copied or moved.
            SceneLoader::Instance()->LoadEnd().Add(
                [this](ISceneLoader*, std::string current, std::string) { scenesLoaded.push_back(current); });
        });
    }

    // Steps one more frame after the wait, whether the condition held or the time ran out, so that
    // what began in the last frame can settle before the test looks.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 20.0) {
        const bool held = platform::testing::StepUntil(device, condition, limitSeconds);
        device.StepFrames(1);
        return held;
    }
    bool Shown(const platform::Component* screen) {
        bool shown = false;
        // A null screen counts as not shown instead of ending the run, which lets a wait begin
        // before the screen is there.
        device.Run([&] { shown = screen && screen->entity()->ActiveInHierarchy(); });
        return shown;
    }
    bool DialogShown() {
        bool shown = false;
        device.Run([&] { shown = screens.dialog->IsEnabled(); });
        return shown;
    }
    // Presses the button at `path` under `screen` as the laser does.
    void Press(const platform::Component* screen, const std::string& path) {
        // A failed ASSERT leaves only the lambda: the press is skipped, the failure is recorded
        // and the test carries on. An inactive button is refused, because a user could not press
        // it either.
        device.Run([&] {
            platform::Entity* found = screen->entity()->FindChild(path);
            auto* button = found ? found->GetComponent<platform::ui::Button>() : nullptr;
            ASSERT_NE(button, nullptr) << path;
            ASSERT_TRUE(button->entity()->ActiveInHierarchy()) << path;
            button->OnPointerClick(pointer);
        });
    }
    void Press(platform::ui::Button* button) {
        device.Run([&] { button->OnPointerClick(pointer); });
    }
    // A missing text reads as empty.
    std::string Text(const platform::Ref<platform::ui::Text>& text) {
        std::string shown;
        device.Run([&] { shown = text ? text->GetText() : ""; });
        return shown;
    }
    // Waits for the landing first, so it works both after the scene has loaded and straight after
    // a sign-out. It returns once the button is pressed, so the caller has to wait for the mood
    // question or the home.
    void LogIn(const Account& account) {
        ASSERT_TRUE(StepUntil([&] { return Shown(screens.landing); }));
        Press(screens.landing, "Login");
        ASSERT_TRUE(Shown(screens.login));
        device.Run([&] {
            screens.login->SetUsername(account.email);
            screens.login->SetPassword(account.password);
        });
        Press(screens.login, "LoginButton");
    }
    // Sleep answer 2 and mood answer 0: posted as 7 hours and mood type 1.
    void AnswerTheMoodQuestion() {
        // Fits only a user without a mood of today; for others the home opens at once and this
        // wait fails.
        ASSERT_TRUE(StepUntil([&] { return Shown(screens.mood); })) << "no mood logged today";
        device.Run([&] {
            screens.mood->_sleepButtons[2]->Toggle(true);
            screens.mood->_moodButtons[0]->Toggle(true);
        });
        Press(screens.mood->_submitButton.Get());
        ASSERT_TRUE(StepUntil([&] { return Shown(home.workout); }));
    }
    // Once the workout's cards are there: whether that one shows its lock, or its mark as played.
    bool Locked(size_t card) { return CardShows(card, &GameButtonWorkout::_iconLocked); }
    bool Completed(size_t card) { return CardShows(card, &GameButtonWorkout::_iconCompleted); }
    // The pointer to member picks which icon to read, so both questions share the wait. The index
    // is checked again inside, because the wait may have run out with fewer cards.
    bool CardShows(size_t card, platform::Ref<platform::Entity> GameButtonWorkout::*icon) {
        EXPECT_TRUE(WorkoutCardsShown(card + 1));
        bool shown = false;
        device.Run([&] {
            const auto cards = home.workout->Cards();
            shown = card < cards.size() && (cards[card]->*icon)->ActiveSelf();
        });
        return shown;
    }
    // Takes a number of cards, not an index: to use card 1, wait for 2.
    bool WorkoutCardsShown(size_t count) {
        return StepUntil([&] {
            bool ready = false;
            device.Run([&] { ready = home.workout->Cards().size() >= count; });
            return ready;
        });
    }
    // Starts the workout card `index` (from 0) from its quick actions.
    void StartWorkoutCard(size_t index) {
        ASSERT_TRUE(WorkoutCardsShown(index + 1));
        GameButtonWorkout* card = nullptr;
        device.Run([&] {
            card = home.workout->Cards()[index];
            card->ShowQuickActions(true);  // they slide out under the pointer
        });
        Press(card, "QuickActions/Play");
        EXPECT_FALSE(Shown(home.home)) << "the home makes way for the game";
    }
    // ... and plays it to the results screen.
    void PlayWorkoutCard(size_t index) {
        StartWorkoutCard(index);
        // The game component exists only while its scene is loaded, so finding it shows that the
        // game has really begun.
        ASSERT_TRUE(StepUntil([&] {
            bool playing = false;
            device.Run([&] { playing = platform::FindFirst<Mindloft::MiniGames::SampleGame>() != nullptr; });
            return playing;
        })) << "the game scene loads once the robot is at its loading point";
        // Allows more than the usual 20 seconds, since the tutorial, the game, the sending of the
        // result and the way back to the home scene all have to pass.
        ASSERT_TRUE(StepUntil([&] { return Shown(home.results); }, 30.0));
    }

    // Declared first and therefore destroyed last, after the references into its scene.
    platform::Device device;
    platform::events::PointerEventData pointer;
    scenes::SignInScreens screens;
    scenes::HomeScreens home;
    QuendaSessionController* flow = nullptr;
    std::vector<std::string> scenesLoaded;
};

class OnboardingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene has to be registered before the Programme is built, because its constructor
        // loads it by name.
        platform::SceneRegistry::Register(scenes::kOnboardingSceneName, scenes::kOnboardingSceneIndex,
                                          scenes::BuildOnboardingScene);
        backend.AddUser(kAnn);
        backend.AddUser(kBen);
        ann = std::make_unique<Programme>(backend.BaseUrl());
        ASSERT_NE(ann->flow, nullptr);
    }
    // The scene list is the process's: tests run after these find it as it was.
    void TearDown() override {
        // The device goes before the scenes it uses are taken off the list. A second Programme
        // local to a test is already gone by then.
        ann.reset();
        for (const char* name : {"React", "MemoryWall", scenes::kOnboardingSceneName}) {
            platform::SceneRegistry::Unregister(name);
        }
    }

    // Declared before the Programme, so it outlives the device that talks to it.
    trainingbackend::TrainingBackend backend;
    std::unique_ptr<Programme> ann;
};

TEST_F(OnboardingSceneTest, ADayFromSignInThroughTheWorkoutToSignOut) {
    Programme& p = *ann;
    p.LogIn(kAnn);
    p.AnswerTheMoodQuestion();
    const auto posts = backend.RequestsTo("/api/moods");
    ASSERT_EQ(posts.size(), 2u);  // the log, then the answer
    EXPECT_THAT(posts[1].body, ::testing::HasSubstr("slept_hour=7"));
    EXPECT_THAT(posts[1].body, ::testing::HasSubstr("type_id=1"));
    ASSERT_TRUE(p.WorkoutCardsShown(2));
    // Kept from before the first game, to show after the last one that the tab's message has not
    // changed.
    const std::string welcome = p.Text(p.home.workout->workoutMessage);

    // The first game of the workout: going on advances the workout and refreshes its tab.
    EXPECT_TRUE(p.Locked(1));
    p.PlayWorkoutCard(0);
    // Each game adds two entries: its own scene, then the return to the home scene. After the
    // second game the list therefore has four.
    EXPECT_EQ(p.scenesLoaded, (std::vector<std::string>{"React", "Onboarding"}));
    EXPECT_THAT(p.Text(p.home.results->_labelScore), ::testing::HasSubstr("150"));
    const auto firstSession = backend.RequestsTo("/api/games/1/sessions");
    ASSERT_EQ(firstSession.size(), 1u);
    // The workout's id travels with the session; this is what makes it count as part of the
    // workout.
    EXPECT_THAT(firstSession[0].body, ::testing::HasSubstr("wod_id=1"));
    p.Press(p.home.results->_buttonNextGame->Component());  // a workout's results go on to the next
    EXPECT_TRUE(p.Shown(p.home.workout));
    EXPECT_FALSE(p.DialogShown());
    EXPECT_FALSE(p.Locked(1)) << "the tab was refreshed";

    // The last one: going on shows that the workout is done, and the tab is left as it was.
    p.PlayWorkoutCard(1);
    EXPECT_EQ(p.scenesLoaded, (std::vector<std::string>{"React", "Onboarding", "MemoryWall", "Onboarding"}));
    EXPECT_EQ(backend.RequestsTo("/api/games/3/sessions").size(), 1u);
    p.Press(p.home.results->_buttonNextGame->Component());
    ASSERT_TRUE(p.DialogShown());
    EXPECT_EQ(p.Text(p.screens.dialog->_labelTitle),
              Mindloft::Localization::LocaleManager::Localize(Keys::DIALOG_TITLE_WOD_COMPLETE));
    EXPECT_EQ(p.Text(p.home.workout->workoutMessage), welcome);
    p.Press(p.screens.dialog->_buttonPositive->Component());
    EXPECT_FALSE(p.DialogShown());
    EXPECT_TRUE(p.Shown(p.home.workout));

    // Signing out from the settings tab comes back to the landing screen.
    p.device.Run([&] { p.home.home->Enable(TabBar::TabType::Options); });
    p.Press(p.home.settings, "Logout");
    ASSERT_TRUE(p.DialogShown());
    // The settings tab's button only asks; the positive answer is what signs the user out.
    p.Press(p.screens.dialog->_buttonPositive->Component());
    ASSERT_TRUE(p.StepUntil([&] { return p.Shown(p.screens.landing); }));
    EXPECT_FALSE(p.Shown(p.home.home));
}

TEST_F(OnboardingSceneTest, PlayAgainAfterAWorkoutGameIsNotPartOfTheWorkout) {
    Programme& p = *ann;
    p.LogIn(kAnn);
    p.AnswerTheMoodQuestion();
    p.PlayWorkoutCard(0);
    // A workout game's results offer only the next game: play again is the screen's bound operation.
    p.device.Run([&] { p.home.results->UI_Button_Click(GameStatsScreen::ActionType::PlayAgain); });
    EXPECT_FALSE(p.Shown(p.home.results));
    // Waits for the count to reach 2: the first session belongs to the workout card, the second to
    // playing again.
    ASSERT_TRUE(p.StepUntil([&] { return backend.RequestsTo("/api/games/1/sessions").size() == 2; }));
    EXPECT_THAT(backend.RequestsTo("/api/games/1/sessions")[1].body,
                ::testing::Not(::testing::HasSubstr("wod_id")));
    ASSERT_TRUE(p.StepUntil([&] { return p.Shown(p.home.results); }, 30.0));
    p.Press(p.home.results->_buttonBack.Get());
    EXPECT_TRUE(p.Shown(p.home.workout));
    EXPECT_FALSE(p.DialogShown());
    // The first game's results were left through play again instead of the next-game button, so
    // the workout has not moved on.
    EXPECT_TRUE(p.Locked(1)) << "the workout's second game still waits for the first";
}

TEST_F(OnboardingSceneTest, AResultThatCannotBeSentIsSentAgainOrLeftOnCancel) {
    struct Row {
        const char* name;
        bool retry;
        size_t card;
        int32_t gameId;
    };
    Programme& p = *ann;
    p.LogIn(kAnn);
    p.AnswerTheMoodQuestion();
    int32_t sessionId = 0;
    // The order of the rows matters: the first one ends with the next-game button, which unlocks
    // card 1 for the second.
    for (const Row row : {Row{"retry", true, 0, 1}, Row{"cancel", false, 1, 3}}) {
        SCOPED_TRACE(row.name);
        // Session ids run on across games, so the counter is not reset per row: the paths end in
        // games/1/sessions/1 and then games/3/sessions/2.
        const std::string endPath =
            "/api/games/" + std::to_string(row.gameId) + "/sessions/" + std::to_string(++sessionId);
        // Set before the game starts, since it ends by itself and sends its result without a
        // further step of the test.
        backend.FailNext(endPath, 1, 500);
        p.StartWorkoutCard(row.card);
        ASSERT_TRUE(p.StepUntil([&] { return p.DialogShown(); }, 30.0));
        EXPECT_EQ(p.Text(p.screens.dialog->_labelMessage),
                  Mindloft::Localization::LocaleManager::Localize(Keys::ERROR_DEFAULT));
        EXPECT_EQ(backend.RequestsTo(endPath).size(), 1u);
        if (row.retry) {
            p.Press(p.screens.dialog->_buttonPositive->Component());
            ASSERT_TRUE(p.StepUntil([&] { return p.Shown(p.home.results); }));
            const auto ends = backend.RequestsTo(endPath);
            ASSERT_EQ(ends.size(), 2u);
            EXPECT_EQ(ends[1].body, ends[0].body) << "the same result goes again";
            p.Press(p.home.results->_buttonNextGame->Component());
        } else {
            p.Press(p.screens.dialog->_buttonNegative->Component());
            EXPECT_FALSE(p.Shown(p.home.results));
            EXPECT_TRUE(p.Shown(p.home.workout));
            EXPECT_EQ(p.flow->GameId(), -1);
            // Ten more frames show that a cancelled result is not sent again later on; the count
            // has to stay at the one failed attempt.
            p.device.StepFrames(10);
            EXPECT_EQ(backend.RequestsTo(endPath).size(), 1u);
        }
    }
}

TEST_F(OnboardingSceneTest, TwoDevicesWithTwoUsersEachSeeOnlyTheirOwnMoodsAndWorkout) {
    // A second device on the same backend. Each Programme steps only its own device, so one user's
    // screens stand still while the other acts.
    Programme ben(backend.BaseUrl());
    ann->LogIn(kAnn);
    ann->AnswerTheMoodQuestion();
    ann->PlayWorkoutCard(0);
    ann->Press(ann->home.results->_buttonNextGame->Component());
    EXPECT_FALSE(ann->Locked(1));

    // Ann's mood of today is not Ben's: he is asked, and his workout has nothing played.
    ben.LogIn(kBen);
    ben.AnswerTheMoodQuestion();
    EXPECT_TRUE(ben.Locked(1));
    EXPECT_FALSE(ben.Locked(0));
    // Signed out and in again, each finds a mood of today: the home opens at once.
    for (Programme* p : {ann.get(), &ben}) {
        p->device.Run([&] { p->home.home->Enable(TabBar::TabType::Options); });
        p->Press(p->home.settings, "Logout");
        p->Press(p->screens.dialog->_buttonPositive->Component());
    }
    // Both log in before either wait, so the two sessions exist side by side when the homes open.
    ann->LogIn(kAnn);
    ben.LogIn(kBen);
    EXPECT_TRUE(ann->StepUntil([&] { return ann->Shown(ann->home.workout); }));
    EXPECT_TRUE(ben.StepUntil([&] { return ben.Shown(ben.home.workout); }));
    EXPECT_FALSE(ann->Shown(ann->screens.mood));
    EXPECT_FALSE(ben.Shown(ben.screens.mood));
    // The played card is still marked after signing out and in again, and Ann's progress has not
    // reached Ben's workout.
    EXPECT_TRUE(ann->Completed(0));
    EXPECT_FALSE(ben.Completed(0));
}

}  // namespace
}  // namespace tessel
