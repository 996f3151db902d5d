#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/calendar/DateTime.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Entity.h"
#include "platform/json/Json.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/OnboardingScene.h"
#include "scenes/TrainingHomeScreens.h"
#include "training/minigames/GameSessionController.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/HomeScreen.h"
#include "training/platform/screens/LandingScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/MoodScreen.h"
#include "training/platform/screens/TabBar.h"
#include "training/platform/screens/WelcomeScreen.h"
#include "training/platform/shell/AppConfig.h"
#include "training/platform/shell/QuendaSessionController.h"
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

    void Start() {
        Do([&] {
            flow->entity()->SetActive(true);
            flow->StartSession();
        });
        StepUntil([&] { return !screens.loading->IsShown() || screens.dialog->IsEnabled(); });
    }
    void SignInFirst(const std::string& first, const std::string& last) {
        ASSERT_TRUE(client.GetClientToken());
        ASSERT_TRUE(client.Login(kAnn.email, kAnn.password));
        Do([&] {
            platform::SettingsStore::Current().SetString("firstName", first);
            platform::SettingsStore::Current().SetString("lastName", last);
        });
    }
    bool Shown(const platform::Component* screen) {
        bool shown = false;
        Do([&] { shown = screen->entity()->ActiveInHierarchy(); });
        return shown;
    }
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
        platform::json::Json mood{{"id", 1},
                                  {"slept_hour", 7},
                                  {"created_at", static_cast<int64_t>(unixSeconds)},
                                  {"updated_at", static_cast<int64_t>(unixSeconds)}};
        backend.AnswerNext("/api/moods", 1, 200,
                           platform::json::Json{{"data", platform::json::Json::array({mood})}});
    }
    static double Unix(int year, int month, int day, int hour, int minute = 0) {
        return platform::DateTime::FromParts(year, month, day, hour, minute)->ToUnixSeconds();
    }

    std::shared_ptr<testing::FakeRobot> robot = std::make_shared<testing::FakeRobot>();
    scenes::HomeScreens home;
    UserSessionManager* sessions = nullptr;
    QuendaSessionController* flow = nullptr;
};

TEST_F(QuendaFlowTest, ASignedOutUserLogsInAnswersTheMoodQuestionAndReachesTheWorkout) {
    Start();
    EXPECT_TRUE(Shown(screens.landing));
    Do([&] { screens.landing->UI_ButtonLogin_Click(); });
    EXPECT_FALSE(Shown(screens.landing));
    EXPECT_TRUE(Shown(screens.login));
    Do([&] {
        screens.login->SetUsername(kAnn.email);
        screens.login->SetPassword(kAnn.password);
        screens.login->UI_ButtonLogin_Click();
    });
    ASSERT_TRUE(StepUntil([&] { return Shown(screens.mood); }));
    EXPECT_FALSE(Shown(screens.login));
    EXPECT_EQ(backend.RequestsTo("/api/moods").size(), 1u);
    Do([&] {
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
    const Row rows[] = {
        {"yesterday's mood", "UTC", Unix(2026, 6, 10, 12), Unix(2026, 6, 9, 12), false},
        {"today's mood", "UTC", Unix(2026, 6, 10, 12), Unix(2026, 6, 10, 8), true},
        // 01:00 at UTC+2 is 23:00 UTC the day before; the mood of 00:30 local time is today's.
        {"just after local midnight", "Etc/GMT-2", Unix(2026, 6, 9, 23), Unix(2026, 6, 9, 22, 30), true},
        {"just before local midnight", "Etc/GMT-2", Unix(2026, 6, 9, 23), Unix(2026, 6, 9, 21, 30), false},
    };
    SignInFirst("Ann", "Example");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Do([&] {
            ASSERT_TRUE(platform::DeviceCalendar::Current().SetTimeZone(row.zone));
            platform::DeviceCalendar::Current().SetUtcNow(row.now);
            home.home->Enable(false);
            screens.mood->Enable(false);
        });
        MoodLoggedAt(row.mood);
        Start();
        ASSERT_TRUE(Shown(screens.welcome));
        Do([&] { screens.welcome->UI_ButtonPressed(0); });
        StepUntil([&] { return !screens.loading->IsShown(); });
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
    auto filled = [&](const std::string& name) {
        std::string text = format;
        text.replace(text.find("{0}"), 3, name);
        return text;
    };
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
        Do([&] { screens.welcome->Enable(false); });
    }
}

TEST_F(QuendaFlowTest, AMoodLogAnsweredUnauthorizedSignsTheUserOutBackToTheLanding) {
    SignInFirst("Ann", "Example");
    Start();
    Do([&] { home.home->Enable(TabBar::TabType::Games); });
    backend.FailNext("/api/moods", 1, 401);
    Do([&] { screens.welcome->UI_ButtonPressed(0); });
    bool signingOut = false;
    ASSERT_TRUE(StepUntil([&] {
        std::string message;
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
    Do([&] { tokenGone = !TrainingSeams::Tokens().GetToken(ITokenStore::kAccessToken).has_value(); });
    EXPECT_TRUE(tokenGone);
}

TEST_F(QuendaFlowTest, AFailedMoodLogOffersARetryThatAsksAgain) {
    SignInFirst("Ann", "Example");
    Start();
    backend.FailNext("/api/moods", 1, 500);
    Do([&] { screens.welcome->UI_ButtonPressed(0); });
    ASSERT_TRUE(StepUntil([&] { return screens.dialog->IsEnabled(); }));
    EXPECT_TRUE(screens.loading->IsShown());
    Do([&] { screens.dialog->UI_ButtonPositive_Pressed(); });
    ASSERT_TRUE(StepUntil([&] { return Shown(screens.mood); }));
    EXPECT_EQ(backend.RequestsTo("/api/moods").size(), 2u);
}

TEST_F(QuendaFlowTest, OfflineTheGamesOpenAtOnceWithoutSignInAndSignOutChangesNothing) {
    Do([&] {
        platform::Entity* config = platform::Entity::Create("Config");
        config->SetActive(false);
        config->AddComponent<training::AppConfig>()->_isLocal = true;
        config->SetActive(true);
        platform::SettingsStore::Current().SetInt(
            "locale", static_cast<int32_t>(Mindloft::Localization::Locale::zh_CN));
    });
    Start();
    EXPECT_TRUE(HomeOn(TabBar::TabType::Games));
    EXPECT_FALSE(Shown(screens.landing));
    EXPECT_FALSE(Shown(screens.welcome));
    Do([&] {
        EXPECT_FALSE(home.tabBar->GetButton(TabBar::TabType::DailyWorkout)->entity()->ActiveSelf());
        EXPECT_FALSE(home.tabBar->GetButton(TabBar::TabType::Profile)->entity()->ActiveSelf());
        EXPECT_EQ(Mindloft::Localization::LocaleManager::Current().ReferenceType,
                  Mindloft::Localization::Locale::zh_CN);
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
    auto select = [&] {
        robot->moves.clear();
        Do([&] { home.games->GameSelected(home.games, 1, true, nullptr); });
        EXPECT_FALSE(Shown(home.home));
        EXPECT_EQ(flow->GameId(), 1);
        EXPECT_THAT(robot->moves, ::testing::Contains("loading"));
        Do([&] { robot->Arrive({0, 0, 1}); });  // then the game's details, tutorial and session
        return StepUntil([&] { return screens.dialog->IsEnabled(); });
    };
    backend.FailNext("/api/games/1/sessions", 2, 500);
    ASSERT_TRUE(select());
    EXPECT_EQ(screens.dialog->_labelMessage->GetText(), Localized(Keys::ERROR_DEFAULT));
    EXPECT_TRUE(screens.dialog->_buttonPositive->entity()->ActiveSelf());
    EXPECT_TRUE(screens.dialog->_buttonNegative->entity()->ActiveSelf());

    robot->moves.clear();
    Do([&] { screens.dialog->UI_ButtonNegative_Pressed(); });
    EXPECT_THAT(robot->moves, ::testing::Contains("idle"));
    EXPECT_TRUE(HomeOn(TabBar::TabType::Games));
    EXPECT_EQ(flow->GameId(), -1);

    ASSERT_TRUE(select());
    robot->moves.clear();
    Do([&] { screens.dialog->UI_ButtonPositive_Pressed(); });  // the same game again
    EXPECT_THAT(robot->moves, ::testing::Contains("loading"));
    EXPECT_EQ(flow->GameId(), 1);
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
    EXPECT_EQ(screens.dialog->_labelMessage->GetText(), Localized(Keys::DIALOG_MESSAGE_HEADPHONES));
    EXPECT_FALSE(screens.dialog->_backdrop->entity()->ActiveSelf());
    robot->moves.clear();
    Do([&] { screens.dialog->UI_ButtonNegative_Pressed(); });
    EXPECT_THAT(robot->moves, ::testing::Contains("idle"));
    EXPECT_TRUE(HomeOn(TabBar::TabType::Games));
    device.StepFrames(5);
    EXPECT_TRUE(backend.RequestsTo("/api/games/2/sessions").empty());
}

TEST_F(QuendaFlowTest, TheMenuButtonWithoutAGameLeavesNothingPaused) {
    Start();
    Do([&] { flow->Pause(true); });
    EXPECT_FALSE(flow->IsPaused());
}

}  // namespace
}  // namespace tessel
