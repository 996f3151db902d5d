/*
 * Checks the tab bar, the profile tab, the cognitive skills panel and the settings tab by pressing
 * their buttons and reading back texts, sliders and dialogs. The tab bar tests put recording tabs
 * into the bar to see the order of showing and hiding, the profile tests work on canned JSON, and
 * the settings tests use a backend fixture and also read the stored settings. Work on the scene is
 * passed to Do, and answers or failures are set before the action that asks for them. One chart
 * test calls a static function and needs no scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/events/PointerEventData.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/ui/Slider.h"
#include "scenes/TrainingHomeScreens.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/backend/LocalService.h"
#include "training/platform/backend/ServerRequestsConstants.h"
#include "training/platform/charts/ChartSpider.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/CognitiveSkillsPanel.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/HomeScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/SettingsTab.h"
#include "training/platform/screens/TabBar.h"
#include "training/platform/screens/TabProfile.h"
#include "training/platform/shell/UserSessionManager.h"
#include "training/platform/testing/CannedHomeFixture.h"
#include "training/platform/testing/SignInFixture.h"
#include "training/platform/ui/ThemeManager.h"

namespace tessel {
namespace {

namespace Keys = Mindloft::LocalizationKeys;
namespace Data = Mindloft::REST::Data;
using Constants = Mindloft::REST::ServerRequestsConstants;
using Mindloft::Localization::Locale;
using Mindloft::Localization::LocaleManager;
using TabType = TabBar::TabType;

// A tab that writes down when it is shown and hidden.
class RecordingTab : public Tab {
public:
    // Borrowed from the test and used without a check in Enable, so it has to be set before the
    // tab is first shown or hidden.
    std::vector<std::string>* log = nullptr;
    std::string name;

    void Enable(bool enable) override {
        // The base does the real showing or hiding first, so an entry such as "games on" is
        // written once that is done.
        Tab::Enable(enable);
        log->push_back(name + (enable ? " on" : " off"));
    }
};

class HomeFixture : public testing::BackendHomeFixture {
protected:
    std::string Text(const platform::Ref<platform::ui::Text>& text) const { return text->GetText(); }
};

// --- Tab bar -------------------------------------------------------------------------------------------

class TabBarTest : public HomeFixture {
protected:
    void SetUp() override {
        // The base comes first, because the tab bar changed below belongs to the scene it builds.
        HomeFixture::SetUp();
        Do([&] {
            // The two places of the game screens record their showings.
            for (TabType type : {TabType::DailyWorkout, TabType::Games}) {
                platform::Entity* place = home.tabBar->GetTab(type)->entity();
                // The recorder is added to the entity of the tab it replaces and then takes that
                // tab's slot in the bar, so the bar's calls reach the recorder.
                auto* tab = place->AddComponent<RecordingTab>();
                tab->log = &log;
                tab->name = type == TabType::DailyWorkout ? "workout" : "games";
                // A tab lets go of the loading screen and closes the dialog when it is hidden, so
                // the recorder needs both, as a tab from the scene does.
                tab->_loadingScreen = platform::Ref<Onboarding::LoadingScreen>(screens.loading);
                tab->_dialog = platform::Ref<Dialog>(screens.dialog);
                // The slots are indexed by the value of the tab type.
                home.tabBar->_tabs[static_cast<size_t>(type)] = platform::Ref<Tab>(tab);
            }
        });
    }
    void Press(TabType tab) {
        // Goes through the button's click event as a user's press does, unlike OpenTab, which
        // skips the button's own check for being selected.
        Do([&] { home.tabBar->GetButton(tab)->Component()->onClick.Invoke(); });
        device.StepFrames(1);
    }
    // For the workout and games types this is the recorder put in by SetUp.
    Tab* TabOf(TabType type) { return home.tabBar->GetTab(type); }

    std::vector<std::string> log;
};

TEST_F(TabBarTest, ButtonsOpenTabsClosingTheOpenOneFirstAndTheSelectedButtonDoesNothing) {
    Open(TabType::DailyWorkout);
    Press(TabType::Games);
    // The old tab is off before the new one comes on, so the two are never shown together.
    EXPECT_THAT(log, ::testing::ElementsAre("workout on", "workout off", "games on"));
    EXPECT_TRUE(home.tabBar->GetButton(TabType::Games)->IsSelected());
    EXPECT_FALSE(home.tabBar->GetButton(TabType::DailyWorkout)->IsSelected());

    // The button is already selected, so the log stays at its three entries.
    Press(TabType::Games);
    EXPECT_EQ(log.size(), 3u);

    // Called from code, opening the open tab closes it and opens it again, which makes it load its
    // content anew.
    Do([&] { home.tabBar->OpenTab(TabType::Games); });
    EXPECT_THAT(log,
                ::testing::ElementsAre("workout on", "workout off", "games on", "games off", "games on"));
    EXPECT_EQ(home.tabBar->CurrentTab(), static_cast<int32_t>(TabType::Games));
}

TEST_F(TabBarTest, AHiddenButtonsTabStillOpensAndAHiddenHomeScreenKeepsItsTabOpen) {
    // Only the button is hidden; the tab behind it can still be opened from code.
    Do([&] { home.tabBar->EnableTab(TabType::DailyWorkout, false); });
    EXPECT_FALSE(home.tabBar->GetButton(TabType::DailyWorkout)->entity()->ActiveSelf());
    EXPECT_TRUE(home.tabBar->GetButton(TabType::Games)->entity()->ActiveSelf());
    Open(TabType::DailyWorkout);
    EXPECT_TRUE(TabOf(TabType::DailyWorkout)->IsEnabled());

    Do([&] { home.home->Enable(false); });
    // The tab's own flag stays set, and IsEnabled is false only because the home screen above it
    // is inactive. The last log entry shows that the tab was never told to hide.
    EXPECT_TRUE(TabOf(TabType::DailyWorkout)->entity()->ActiveSelf());
    EXPECT_FALSE(TabOf(TabType::DailyWorkout)->IsEnabled());
    EXPECT_EQ(log.back(), "workout on");
    Do([&] { home.home->Enable(true); });
    EXPECT_TRUE(TabOf(TabType::DailyWorkout)->IsEnabled());
}

TEST_F(TabBarTest, HidingATabReleasesItsLoadingScreenAndClosesTheDialog) {
    Open(TabType::DailyWorkout);
    Tab* workout = TabOf(TabType::DailyWorkout);
    Do([&] {
        // The loading screen remembers who enabled it. Here that is the workout tab, so hiding
        // that tab releases it.
        screens.loading->Enable(workout);
        screens.dialog->WithDefaultError().WithOkButton(nullptr).Enable(true);
        home.tabBar->OpenTab(TabType::Games);
    });
    EXPECT_FALSE(screens.loading->IsShown());
    EXPECT_FALSE(screens.dialog->IsEnabled());

    // Another screen's hold is not released.
    Do([&] {
        screens.loading->Enable(screens.login);
        home.tabBar->OpenTab(TabType::DailyWorkout);
    });
    EXPECT_TRUE(screens.loading->IsShown());
}

TEST_F(TabBarTest, LabelsTakeTheOtherColourOfTheirButtonAlsoWhilePointedAtAndAfterAThemeChange) {
    Open(TabType::DailyWorkout);
    TabBarButton* selected = home.tabBar->GetButton(TabType::DailyWorkout);
    TabBarButton* other = home.tabBar->GetButton(TabType::Games);
    // Colors() is the button's own set, while Component()->Colors() is the one in force on the
    // widget. A selected button has its selected colour there as the normal one, so that it also
    // rests in it.
    const platform::ui::ColorBlock colors = other->Colors();
    // With two equal colours the checks below would pass whatever the buttons did.
    ASSERT_NE(colors.normalColor, colors.selectedColor);
    // A label has the colour that its button does not have, so it stays readable in both states.
    // The check is repeated after each disturbance, because the buttons have to come back to
    // exactly this.
    auto expectResting = [&] {
        EXPECT_EQ(selected->_labelButton->GetColor(), colors.normalColor);
        EXPECT_EQ(selected->Component()->Colors().normalColor, colors.selectedColor);
        EXPECT_EQ(other->_labelButton->GetColor(), colors.selectedColor);
        EXPECT_EQ(other->Component()->Colors().normalColor, colors.normalColor);
    };
    expectResting();

    platform::events::PointerEventData data;
    // While pointed at, the unselected button's label changes to the normal colour, and it changes
    // back when the pointer leaves.
    Do([&] { other->OnPointerEnter(data); });
    EXPECT_EQ(other->_labelButton->GetColor(), colors.normalColor);
    Do([&] { other->OnPointerExit(data); });
    EXPECT_EQ(other->_labelButton->GetColor(), colors.selectedColor);

    // `colors` was copied before the theme change, so the check afterwards also demands that the
    // theme leaves these colours and the selection alone.
    Do([&] { Mindloft::ThemeManager::SetTheme("zh"); });
    device.StepFrames(1);
    expectResting();
    EXPECT_TRUE(selected->IsSelected());

    // Back and forth: the deselected button rests in its own colour again.
    Press(TabType::Games);
    Press(TabType::DailyWorkout);
    expectResting();
}

// --- Profile -------------------------------------------------------------------------------------------

// The profile against canned backend answers.
class ProfileTest : public testing::CannedHomeFixture {
protected:
    void AnswerUser(const std::string& user) { Answer(Constants::GET_USER, 200, R"({"data":)" + user + "}"); }
    // The counts are independent, so categories can be left without an index. AnswerCategories(5,
    // 3) gives Skill 1 to Skill 5 and the indices 10, 20 and 30 under the ids 11 to 13.
    void AnswerCategories(int categories, int indices) {
        std::string list;
        std::string meta;
        for (int i = 1; i <= categories; ++i) {
            list += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
                    R"(,"title":"Skill )" + std::to_string(i) + "\"}";
        }
        for (int i = 1; i <= indices; ++i) {
            meta += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(10 + i) + R"(,"index":)" +
                    std::to_string(10 * i) + "}";
        }
        // The indices travel in "meta", beside the list of categories and not inside its items.
        Answer(Constants::GET_CATEGORIES, 200,
               R"({"data":[)" + list + R"(],"meta":{"indices":[)" + meta + "]}}");
    }
    // This name hides the base's Open, so the base has to be named in the call.
    void Open() { CannedHomeFixture::Open(TabType::Profile); }
    TabProfile& Profile() { return *home.profile; }
    std::string Shown(const platform::Ref<platform::ui::Text>& text) const { return text->GetText(); }
};

// The adjoining literals join into one JSON object. The gaps in it are deliberate test input: an
// empty date of birth, an education without a name and no gender at all.
constexpr const char* kBob =
    R"({"id":7,"first_name":"Bob","last_name":"Baker","dob":"","education":{"id":2,"name":""},)"
    R"("profession":{"id":3,"name":"Teacher"},"status":{"index":55,"total_played":12,)"
    R"("total_completed_wods":4}})";

TEST_F(ProfileTest, MissingDemographicsShowNotAvailableAndTheCountersAndChartFollow) {
    AnswerUser(kBob);
    AnswerCategories(5, 3);
    Open();
    EXPECT_FALSE(screens.loading->IsShown());
    EXPECT_EQ(Shown(Profile()._inputName), "BOB BAKER");
    // Three kinds of gap give the same text: an empty value, a missing key and an object whose
    // name is empty.
    EXPECT_EQ(Shown(Profile()._inputAge), "NA");
    EXPECT_EQ(Shown(Profile()._inputGender), "NA");
    EXPECT_EQ(Shown(Profile()._inputEducation), "NA");
    EXPECT_EQ(Shown(Profile()._inputProfession), "TEACHER");
    EXPECT_EQ(Profile()._index->_labelValue->GetText(), "55");
    EXPECT_EQ(Profile()._timesPlayed->_labelValue->GetText(), "12");
    EXPECT_EQ(Profile()._workoutsCompleted->_labelValue->GetText(), "4");
    // One point for each category, although only three of the five have an index.
    EXPECT_EQ(Profile()._chart->DataPoints().size(), 5u);
}

TEST(ProfileChartTest, CategoriesAndIndicesPairByPositionAndMissingIndicesAreZero) {
    std::vector<Data::GameCategory> categories(5);
    for (size_t i = 0; i < categories.size(); ++i) {
        categories[i].id = static_cast<int32_t>(i + 1);
        categories[i].title = "Skill " + std::to_string(i + 1);
    }
    // Ids that match no category: only the positions count.
    std::vector<Data::GameCategoryIndex> indices = {{30, 72, ""}, {20, 64, ""}, {10, 50, ""}};
    auto config = TabProfile::SkillsChart(categories, indices, platform::Color(1, 0, 0, 0.5f));
    ASSERT_TRUE(config.DataSeries && config.DataSeries->size() == 1u);
    std::vector<float> values;
    for (const auto& point : config.DataSeries->front().DataPoints) {
        values.push_back(point.Value());
    }
    // The first three categories take the three indices in their order, and the fourth and fifth
    // get zero.
    EXPECT_THAT(values, ::testing::ElementsAre(72, 64, 50, 0, 0));
    // The last pair is the alpha: 0.5 * 255 = 127.5, rounded to 128, which is 80 in hexadecimal.
    EXPECT_EQ(config.DataSeries->front().ColorHex, "#FF000080");
    EXPECT_EQ(config.GetCategoriesCount(), 5);
    // Categories count from zero, so 4 is the fifth.
    EXPECT_EQ(config.GetCategory(4), "Skill 5");
    EXPECT_EQ((*config.CategoryAxis->Colors)[0], "#FF000080");
    // The range is fixed at 0 to 100 and not fitted to the values, which here end at 72.
    EXPECT_EQ(config.QuantityAxis->Min, 0);
    EXPECT_EQ(config.QuantityAxis->Max, 100);
    EXPECT_EQ(config.QuantityAxis->DividersCount, 1);
    // Without indices there is still one series, so front() is valid, and an opaque colour ends in
    // FF.
    EXPECT_EQ(TabProfile::SkillsChart(categories, {}, platform::Color::White()).DataSeries->front().ColorHex,
              "#FFFFFFFF");
}

TEST_F(ProfileTest, ReopeningClearsTheLastUserBeforeAskingAgainAndALateAnswerIsIgnored) {
    AnswerUser(kBob);
    AnswerCategories(3, 3);
    Open();
    ASSERT_EQ(Shown(Profile()._inputName), "BOB BAKER");

    // The answer is held back by 0.5, which leaves time to look at the tab while it waits.
    server.Route("GET", Constants::GET_USER,
                 platform::testing::CannedAnswer{
                     200, std::string(R"({"data":)") + kBob + "}", "application/json", {}, 0.5});
    Do([&] { home.tabBar->OpenTab(TabType::Profile); });
    // Read right after OpenTab, with the answer still on its way: the last user's data has to go
    // when the request is sent, not when it is answered.
    EXPECT_EQ(Shown(Profile()._inputName), "");
    EXPECT_EQ(Profile()._index->_labelValue->GetText(), "0");
    EXPECT_TRUE(Profile()._chart->DataPoints().empty());
    // The profile tab itself holds the loading screen, which shows the tab's own message.
    EXPECT_EQ(screens.loading->CurrentEnabler(), &Profile());
    EXPECT_EQ(screens.loading->loadingMessage->GetText(),
              LocaleManager::LocalizeUpper(Keys::LOADING_PROFILE));

    // Closed before the answer: nothing is filled in.
    Do([&] { home.tabBar->OpenTab(TabType::Options); });
    // The options tab asks for the languages when it opens, so this request shows that the change
    // of tab has gone through.
    StepUntil([&] { return server.RequestsTo(Constants::GET_LANGUAGES).size() == 1; });
    // Waits 0.8 without a condition, longer than the 0.5 delay, so the late user answer has
    // arrived before the checks.
    platform::testing::StepUntil(
        device, [] { return false; }, 0.8);
    EXPECT_EQ(server.RequestsTo(Constants::GET_USER).size(), 2u);
    EXPECT_EQ(Shown(Profile()._inputName), "");
    // The categories are asked for only after a user answer was accepted. The single request is
    // from the first opening, so the late answer was dropped and did not carry the load on.
    EXPECT_EQ(server.RequestsTo(Constants::GET_CATEGORIES).size(), 1u);
}

TEST_F(ProfileTest, AnUnauthorizedAnswerEndsTheSession) {
    Answer(Constants::GET_USER, 401, R"({"message":"Unauthenticated."})");
    // The token route refuses too, which leaves no way to repeat the request with a new token.
    server.Route("POST", Constants::OAUTH_TOKEN,
                 platform::testing::CannedAnswer{401, R"({"message":"no"})", "application/json"});
    Do([&] { home.home->Enable(TabType::Profile); });
    EXPECT_TRUE(StepUntil([&] { return sessionsEnded > 0; }));
    // Once and not more: the wait above would also be content with several calls.
    EXPECT_EQ(sessionsEnded, 1);
    // The end of the session takes the place of the retry dialog that other errors bring up.
    EXPECT_FALSE(screens.dialog->IsEnabled());
}

TEST_F(ProfileTest, AServerErrorOffersRetryOverTheLoadingScreenAndTheRetryFillsTheTab) {
    Answer(Constants::GET_USER, 500, R"({"message":"down"})");
    Open();
    ASSERT_TRUE(screens.dialog->IsEnabled());
    EXPECT_TRUE(screens.loading->IsShown());
    EXPECT_EQ(screens.dialog->_labelMessage->GetText(), Localized(Keys::ERROR_DEFAULT));
    EXPECT_EQ(screens.dialog->_buttonPositive->_label->GetText(),
              LocaleManager::LocalizeUpper(Keys::BUTTON_RETRY));
    EXPECT_EQ(sessionsEnded, 0);

    // The retry runs the whole load again, so both the user and the categories need their answers
    // before the button is pressed.
    AnswerUser(kBob);
    AnswerCategories(2, 2);
    Do([&] { screens.dialog->UI_ButtonPositive_Pressed(); });
    StepUntil([&] { return !screens.loading->IsShown(); });
    EXPECT_EQ(Shown(Profile()._inputName), "BOB BAKER");
    EXPECT_EQ(Profile()._chart->DataPoints().size(), 2u);
}

// --- Cognitive skills panel --------------------------------------------------------------------------

TEST_F(HomeFixture, TheSkillsPanelAddsSecondaryLabelsUntilItIsCleared) {
    CognitiveSkillsPanel* panel = nullptr;
    // Builds the panel by hand and sets the references that a scene would set. The secondary
    // labels are made from the template under "List".
    Do([&] {
        platform::Entity* object = platform::Entity::Create("Skills", screens.root);
        auto* title = platform::Entity::Create("Primary", object)->AddComponent<platform::ui::Text>();
        auto* skill = platform::Entity::Create("Skill", object)->AddComponent<platform::ui::Text>();
        auto* secondary = platform::Entity::Create("Secondary", object)->AddComponent<platform::ui::Text>();
        panel = object->AddComponent<CognitiveSkillsPanel>();
        panel->_labelPrimaryTitle = platform::Ref<platform::ui::Text>(title);
        panel->_labelPrimarySkill = platform::Ref<platform::ui::Text>(skill);
        panel->_labelSecondaryTitle = platform::Ref<platform::ui::Text>(secondary);
        panel->_layout = platform::Ref<platform::Entity>(platform::Entity::Create("List", object));
        panel->_labelPrefab = scenes::kSkillLabelTemplate;
    });
    // A new panel hides itself until it is given something to show.
    EXPECT_FALSE(panel->entity()->ActiveSelf());

    std::vector<Data::GameSubCategory> subcategories(2);
    subcategories[0].title = "Focus";
    subcategories[1].title = "Speed";
    Data::GameCategory category;
    category.title = "Attention";
    Do([&] {
        // Null is accepted by both setters and leaves the panel hidden.
        panel->SetCategory(nullptr);
        panel->SetSubcategories(nullptr);
        EXPECT_FALSE(panel->entity()->ActiveSelf());
        panel->SetCategory(&category);
        panel->SetSubcategories(&subcategories);
        // The second fill without a Clear is intended: SecondaryLabels() then has the two newest
        // labels, while the list has four children.
        panel->SetSubcategories(&subcategories);
    });
    EXPECT_TRUE(panel->entity()->ActiveSelf());
    EXPECT_EQ(panel->_labelPrimaryTitle->GetText(), Localized(Keys::LABEL_COGNITIVE_SKILL_PRIMARY));
    EXPECT_EQ(panel->_labelPrimarySkill->GetText(), "Attention");
    EXPECT_EQ(panel->_labelSecondaryTitle->GetText(), Localized(Keys::LABEL_COGNITIVE_SKILL_SECONDARY));
    ASSERT_TRUE(panel->SecondaryLabels().has_value());
    ASSERT_EQ(panel->SecondaryLabels()->size(), 2u);
    EXPECT_EQ((*panel->SecondaryLabels())[1]->GetText(), "Speed");
    EXPECT_EQ(panel->_layout->ChildCount(), 4);  // an earlier fill is not removed
    // A label made from the template sits at the list's origin, unscaled and active, whatever the
    // template itself is set to.
    platform::Entity* label = (*panel->SecondaryLabels())[0]->entity();
    EXPECT_EQ(label->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(label->LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(label->ActiveSelf());

    Do([&] { panel->Clear(); });
    // The children are counted after a frame, because removed entities leave the list only then.
    device.StepFrames(1);
    EXPECT_FALSE(panel->SecondaryLabels().has_value());
    // Clear removes the labels the panel still knows, those of the latest fill, so 4 - 2 = 2
    // remain. A caller that fills the panel again has to clear it first, as
    // GameStatsScreen::ShowSkills does.
    EXPECT_EQ(panel->_layout->ChildCount(), 2);
    EXPECT_EQ(panel->_labelSecondaryTitle->GetText(), "");
    EXPECT_FALSE(panel->_labelSecondaryTitle->entity()->ActiveSelf());
    // The primary skill keeps its text after Clear; it is merely out of sight with the panel.
    EXPECT_EQ(panel->_labelPrimarySkill->GetText(), "Attention");
    EXPECT_FALSE(panel->entity()->ActiveSelf());
}

// --- Settings ------------------------------------------------------------------------------------------

class SettingsTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Do([&] {
            Mindloft::ThemeManager::Register();
            // Both parameters have to be exposed before a test changes a volume, and the sfx
            // output is joined to the group that one of them controls.
            mixer.ExposeParameter(Mindloft::Audio::AudioManager::kMusicVolumeParameter);
            mixer.ExposeParameter(Mindloft::Audio::AudioManager::kSfxVolumeParameter);
            sfx->_outputChannel = mixer.AddGroup("SFX", Mindloft::Audio::AudioManager::kSfxVolumeParameter);
        });
    }
    SettingsTab& Settings() { return *home.settings; }
    // The child is found by its name and used without a check, so `object` has to name an existing
    // child with a button. The wait afterwards covers a request that the press may have sent.
    void Click(const char* object) {
        Do([&] {
            Settings().entity()->FindChild(object)->GetComponent<platform::ui::Button>()->onClick.Invoke();
        });
        StepUntil([&] { return !screens.loading->IsShown(); });
    }
    float Stored(const char* key) {
        // Stored levels lie between 0 and 1, so -1 can only mean that the key is missing.
        float value = -1;
        Do([&] { value = platform::SettingsStore::Current().GetFloat(key, -1); });
        return value;
    }
    Locale Current() {
        // The result leaves Do through a local variable, which has a defined value before the
        // callable runs.
        Locale locale = Locale::NotDefined;
        Do([&] { locale = LocaleManager::Current().ReferenceType; });
        return locale;
    }

    platform::AudioMixer mixer{"Training"};
};

TEST_F(SettingsTest, BothLanguageButtonsStepFromChineseToEnglishAndTheLabelsFollow) {
    Do([&] { LocaleManager::SetLocale(Locale::zh_CN); });
    Open(TabType::Options);
    ASSERT_TRUE(Settings().ActiveLocales().has_value());
    // With only two locales, a step forward and a step back both lead to the other one.
    ASSERT_EQ(Settings().ActiveLocales()->size(), 2u);
    // Both are taken before the change, so the checks below can tell a real update from a state
    // that was right all along.
    const std::string chineseTab = home.tabBar->GetButton(TabType::Games)->_labelButton->GetText();
    const int32_t themeUpdates = Mindloft::ThemeManager::UpdateNumber();

    Click("LanguageNext");
    EXPECT_EQ(Current(), Locale::en_US);
    EXPECT_EQ(Text(Settings()._labelLanguage), "English");
    // The tab bar is not part of the settings tab, so its label shows that the change reaches the
    // other widgets too.
    EXPECT_EQ(home.tabBar->GetButton(TabType::Games)->_labelButton->GetText(),
              LocaleManager::LocalizeUpper(Keys::TAB_GAMES));
    EXPECT_NE(home.tabBar->GetButton(TabType::Games)->_labelButton->GetText(), chineseTab);
    EXPECT_GT(Mindloft::ThemeManager::UpdateNumber(), themeUpdates);
    // The choice is sent to the backend once, with the id of the new language.
    auto sent = backend.RequestsTo(Constants::PUT_USER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].formFields,
                ::testing::Contains(std::pair<std::string, std::string>("language_id", "1")));

    // Back to Chinese first; from English the next step would lead to Chinese again.
    Do([&] { LocaleManager::SetLocale(Locale::zh_CN); });
    Click("LanguageBack");
    EXPECT_EQ(Current(), Locale::en_US);
}

TEST_F(SettingsTest, AFailedChangeKeepsTheLanguageAndSaysSoWithAnOkButton) {
    Open(TabType::Options);
    backend.FailNext(Constants::PUT_USER, 1, 500);
    Click("LanguageNext");
    // The language changes only once the backend has accepted it, so the refused request leaves
    // English in place.
    EXPECT_EQ(Current(), Locale::en_US);
    ASSERT_TRUE(screens.dialog->IsEnabled());
    EXPECT_EQ(screens.dialog->_buttonPositive->_label->GetText(),
              LocaleManager::LocalizeUpper(Keys::BUTTON_OK));
    // There is nothing to choose here, only a message to confirm, so the second button is hidden.
    EXPECT_FALSE(screens.dialog->_buttonNegative->entity()->ActiveSelf());
    EXPECT_FALSE(screens.loading->IsShown());
}

TEST_F(SettingsTest, AFailedLanguageListIsAskedForAgainAndTheButtonsWaitForIt) {
    backend.FailNext(Constants::GET_LANGUAGES, 1, 500);
    Open(TabType::Options);
    EXPECT_TRUE(screens.dialog->IsEnabled());
    EXPECT_FALSE(Settings().HasLanguages());
    // The dialog is put away without a retry, so the tab still has no languages when the button is
    // pressed.
    Do([&] { screens.dialog->Enable(false); });
    Click("LanguageNext");
    // Without the list there is no language to step to, so nothing is sent.
    EXPECT_EQ(RequestsTo(Constants::PUT_USER), 0u);

    Open(TabType::Options);
    EXPECT_TRUE(Settings().HasLanguages());
    // Two requests so far: the failed one and the one from this opening, since a failure leaves no
    // list behind.
    EXPECT_EQ(RequestsTo(Constants::GET_LANGUAGES), 2u);
    Open(TabType::Options);
    // The list is kept once it has arrived, so a further opening does not ask for it.
    EXPECT_EQ(RequestsTo(Constants::GET_LANGUAGES), 2u);
}

TEST_F(SettingsTest, OfflineTheChangeIsStoredOnTheDevice) {
    // The local service takes over before the tab opens, so both the language list and the change
    // go to it.
    Do([&] {
        auto* local = client.data->AddComponent<Mindloft::REST::LocalService>();
        client.manager->SetService(local);
    });
    Open(TabType::Options);
    ASSERT_TRUE(Settings().HasLanguages());
    Click("LanguageNext");
    EXPECT_EQ(Current(), Locale::zh_CN);
    int stored = -1;
    // The locale is stored as its number, and -1 shows a missing key.
    Do([&] { stored = platform::SettingsStore::Current().GetInt("locale", -1); });
    EXPECT_EQ(stored, static_cast<int>(Locale::zh_CN));
}

TEST_F(SettingsTest, VolumeButtonsMoveTheSliderByOneWithinItsRangeAndStoreTheLevel) {
    Open(TabType::Options);
    platform::ui::Slider& sfxSlider = *Settings()._SFXVolumeSlider;
    // Sets a starting point without telling the tab, so what is stored later comes from the button
    // alone.
    Do([&] { sfxSlider.SetValueWithoutNotify(8); });
    Click("SfxMinus");
    EXPECT_EQ(sfxSlider.Value(), 7);
    // The slider runs in whole steps up to 10 and the store holds a tenth of that: 8 - 1 = 7 is
    // stored as 0.7.
    EXPECT_FLOAT_EQ(Stored("sfxVolume"), 0.7f);
    float decibels = 0;
    Do([&] { decibels = Mindloft::Audio::AudioManager::Instance()->SfxVolume(); });
    // The new level has also reached the audio, where 0.7 comes out as -12 decibels.
    EXPECT_NEAR(decibels, -12.0f, 1e-4);

    Do([&] { Settings()._musicVolumeSlider->SetValueWithoutNotify(10); });
    Click("MusicPlus");
    // At the upper end the slider stays at 10, and the press still stores the level, as 1.0.
    EXPECT_EQ(Settings()._musicVolumeSlider->Value(), 10);
    EXPECT_FLOAT_EQ(Stored("musicVolume"), 1.0f);
}

TEST_F(SettingsTest, TheSlidersShowTheStoredLevelsWithoutStoringAnything) {
    Do([&] {
        // One level is stored and the other missing: 0.3 shows as 3, and the missing one shows as
        // the full 10.
        platform::SettingsStore::Current().SetFloat("musicVolume", 0.3f);
        platform::SettingsStore::Current().DeleteKey("sfxVolume");
    });
    Open(TabType::Options);
    EXPECT_FLOAT_EQ(Settings()._musicVolumeSlider->Value(), 3);
    EXPECT_FLOAT_EQ(Settings()._SFXVolumeSlider->Value(), 10);
    // The key is still missing: the full level is only shown, not written, when the tab opens.
    EXPECT_FLOAT_EQ(Stored("sfxVolume"), -1);

    // The step starts from the level read from the store: 3 - 1 = 2, stored as 0.2.
    Click("MusicMinus");
    EXPECT_FLOAT_EQ(Settings()._musicVolumeSlider->Value(), 2);
    EXPECT_FLOAT_EQ(Stored("musicVolume"), 0.2f);
}

TEST_F(SettingsTest, SigningOutAsksFirstConfirmEndsTheSessionAndCancelOnlyCloses) {
    Open(TabType::Options);
    Click("Logout");
    ASSERT_TRUE(screens.dialog->IsEnabled());
    EXPECT_EQ(screens.dialog->_labelMessage->GetText(), Localized(Keys::DIALOG_MESSAGE_LOGOUT));
    // Cancel only closes the dialog, so the session count stays at zero and the button can be
    // pressed again.
    Do([&] { screens.dialog->UI_ButtonNegative_Pressed(); });
    EXPECT_FALSE(screens.dialog->IsEnabled());
    EXPECT_EQ(sessionsEnded, 0);

    Click("Logout");
    Do([&] { screens.dialog->UI_ButtonPositive_Pressed(); });
    // Confirming ends the session exactly once and leaves no access token behind.
    EXPECT_EQ(sessionsEnded, 1);
    EXPECT_EQ(client.Token(ITokenStore::kAccessToken), "");
}

TEST_F(SettingsTest, TheQuitButtonIsShownOnlyWhenAsked) {
    // Hidden until EnableQuit(true) is called; the tab does not show the button by itself.
    EXPECT_FALSE(Settings()._buttonQuit->entity()->ActiveSelf());
    Do([&] { Settings().EnableQuit(true); });
    EXPECT_TRUE(Settings()._buttonQuit->entity()->ActiveSelf());
}

}  // namespace
}  // namespace tessel
