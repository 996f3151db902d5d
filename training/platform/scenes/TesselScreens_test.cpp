/*
 * Tests the menu screens on a simulated device, with entities and components built by hand in
 * place of a scene. One fixture prepares a hidden slide tutorial whose actions are recorded, and
 * the other screens are added under the same root by the tests that need them. Work on entities
 * runs inside device.Run, and between runs the tests read the visible page as a short string. The
 * statistics screen is tested with a table of cases, and the config class without a device.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/scenes/GameCanvas.h"
#include "training/platform/scenes/MemoryWallScreenTutorial.h"
#include "training/platform/scenes/ScreenMain.h"
#include "training/platform/scenes/ScreenPause.h"
#include "training/platform/scenes/ScreenStats.h"
#include "training/platform/scenes/ScreenTutorial.h"
#include "training/platform/scenes/TesselGameConfig.h"

namespace Mindloft::Tessel {
namespace {

namespace Data = REST::Data;
using platform::ui::Button;
using platform::ui::Image;
using platform::ui::Text;

// The name links the factory registered in SetUp with the _stepBulletPrefab that Setup
// instantiates from.
constexpr const char* kBulletTemplate = "InRoomTestStepBullet";

// Gives each part an entity of its own under the parent, so that showing or hiding one part leaves
// its siblings alone.
template <class T>
platform::Ref<T> PartOf(const std::string& name, platform::Entity* parent) {
    return platform::Ref<T>(platform::Entity::Create(name, parent)->AddComponent<T>());
}

// Looks at the whole hierarchy: under a hidden screen every part counts as hidden, whatever its
// own flag says.
bool Shown(const platform::Component* part) {
    return part->entity()->ActiveInHierarchy();
}

// Holds the tutorial screen under a menu root, fully wired except for _stepBulletParent. That one
// stays unset so that the bullets fall back to the screen's own entity.
class InRoomScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before any test calls Setup, which looks the template up by name when it
        // makes the bullets.
        platform::TemplateRegistry::Register(kBulletTemplate, [] {
            platform::Entity* bullet = platform::Entity::Create("Bullet");
            // A known colour lets a test check later that marking a bullet changes its alpha and
            // nothing else.
            bullet->AddComponent<Image>()->SetColor(platform::Color::Cyan());
            return bullet;
        });
        device.Run([&] {
            // The game title is localized, so the locale is fixed for the tests that expect
            // "React".
            Localization::LocaleManager::SetLocale(Localization::Locale::en_US);
            root = platform::Entity::Create("Menu");
            platform::Entity* object = platform::Entity::Create("Tutorial", root);
            tutorial = object->AddComponent<ScreenTutorial>();
            tutorial->_buttonNext = PartOf<Button>("Next", object);
            tutorial->_buttonGame = PartOf<Button>("Game", object);
            tutorial->_buttonClose = PartOf<Button>("Close", object);
            tutorial->_menuTitleLabel = PartOf<Text>("MenuTitle", object);
            tutorial->_gameTitleLabel = PartOf<Text>("GameTitle", object);
            tutorial->_slideTitleLabel = PartOf<Text>("SlideTitle", object);
            tutorial->_instructionLabel = PartOf<Text>("Instruction", object);
            tutorial->_imageStep = PartOf<Image>("Picture", object);
            tutorial->_stepBulletPrefab = kBulletTemplate;
            // Records the raised actions in order; a test can thus tell that none was raised as
            // well as which one was.
            tutorial->Action = [this](ScreenTutorial*, ScreenTutorial::ActionType action) {
                actions.push_back(action);
            };
            // The screen starts hidden, so a test has to call Enable(true) before any part counts
            // as shown.
            object->SetActive(false);
        });
    }

    // Builds a config whose steps are told apart by their number. With a count of 3 the titles run
    // from "Slide 0" to "Slide 2", but the last is never displayed, since its step is the closing
    // page. The pictures are null, as the tests look only at whether the image object is shown.
    static std::shared_ptr<TesselGameConfig> ConfigWithSteps(int count) {
        auto config = std::make_shared<TesselGameConfig>();
        config->_gameType = Enums::GameType::React;
        std::vector<TesselGameConfig::Step> steps;
        for (int i = 0; i < count; ++i) {
            steps.emplace_back(nullptr, "Slide " + std::to_string(i), "Do thing " + std::to_string(i));
        }
        config->_tutorialSteps = steps;
        return config;
    }

    // Which parts the tutorial shows now, as "closing" or "slide N".
    std::string Page() {
        // Filled inside device.Run and returned after it, which is why the lambda captures by
        // reference.
        std::string page;
        device.Run([&] {
            const bool closing = Shown(tutorial->_buttonGame.Get()) && Shown(tutorial->_buttonClose.Get()) &&
                                 Shown(tutorial->_menuTitleLabel.Get());
            const bool slide = Shown(tutorial->_buttonNext.Get()) &&
                               Shown(tutorial->_slideTitleLabel.Get()) &&
                               Shown(tutorial->_instructionLabel.Get()) &&
                               Shown(tutorial->_imageStep.Get()) && Shown(tutorial->_gameTitleLabel.Get());
            // Equal flags mean that both sets of parts are fully shown or that neither is, so the
            // page is neither a slide nor the closing page.
            if (closing == slide) {
                page = "mixed";
            } else {
                page = closing ? "closing" : tutorial->_slideTitleLabel->GetText();
            }
        });
        return page;
    }

    platform::Device device;
    // Both pointers are set by SetUp and refer to objects made inside the device's run.
    platform::Entity* root = nullptr;
    ScreenTutorial* tutorial = nullptr;
    std::vector<ScreenTutorial::ActionType> actions;
};

// The closing page has a bullet too: 3 steps make 3 bullets, although only two of them stand for
// slides.
TEST_F(InRoomScreensTest, SetupTitlesTheScreenAndMakesOneBulletPerStepInOrder) {
    device.Run([&] {
        tutorial->Setup(*ConfigWithSteps(3));
        EXPECT_EQ(tutorial->_menuTitleLabel->GetText(), "React");
        EXPECT_EQ(tutorial->_gameTitleLabel->GetText(), "React");
        ASSERT_EQ(tutorial->StepBullets().size(), 3u);
        // With no bullet parent set, each copy has to end up directly under the tutorial's entity.
        for (Image* bullet : tutorial->StepBullets()) {
            EXPECT_EQ(bullet->entity()->Parent(), tutorial->entity());
        }
    });
}

// Walks 3 steps both ways. Next takes the index from 0 to 1 to 2 and then holds it at 2; Back
// takes it to 1, to 0 and finally to -1, where Close is raised.
TEST_F(InRoomScreensTest, NextReachesTheClosingPageAndStaysThereAndBackBelowTheFirstSlideCloses) {
    device.Run([&] {
        tutorial->Setup(*ConfigWithSteps(3));
        tutorial->Enable(true);
    });
    EXPECT_EQ(Page(), "Slide 0");
    device.Run([&] { tutorial->UI_ButtonNext_Click(); });
    EXPECT_EQ(Page(), "Slide 1");
    device.Run([&] { tutorial->UI_ButtonNext_Click(); });
    EXPECT_EQ(Page(), "closing");
    // One click past the end: the index is clamped, so neither the page nor the step changes.
    device.Run([&] { tutorial->UI_ButtonNext_Click(); });
    EXPECT_EQ(Page(), "closing");
    EXPECT_EQ(tutorial->CurrentStep(), 2);

    device.Run([&] { tutorial->UI_ButtonBack_Click(); });
    EXPECT_EQ(Page(), "Slide 1");
    device.Run([&] { tutorial->UI_ButtonBack_Click(); });
    EXPECT_EQ(Page(), "Slide 0");
    // Moving between pages raises no action; only the Back that leaves the first slide does.
    EXPECT_TRUE(actions.empty());
    device.Run([&] { tutorial->UI_ButtonBack_Click(); });
    EXPECT_THAT(actions, ::testing::ElementsAre(ScreenTutorial::ActionType::Close));
    // The closing Back leaves the index at -1, which gives the following Enable something to
    // reset.
    EXPECT_EQ(tutorial->CurrentStep(), -1);

    device.Run([&] { tutorial->Enable(true); });
    EXPECT_EQ(tutorial->CurrentStep(), 0) << "showing the screen again starts at the first slide";
    EXPECT_EQ(Page(), "Slide 0");
}

// One Next from the start makes step 1 current, so the middle bullet of three is opaque and the
// outer two are faint.
TEST_F(InRoomScreensTest, TheCurrentBulletIsOpaqueAndTheOthersFaintInTheirOwnColour) {
    device.Run([&] {
        tutorial->Setup(*ConfigWithSteps(3));
        tutorial->Enable(true);
        tutorial->UI_ButtonNext_Click();
        const auto& bullets = tutorial->StepBullets();
        // The elements are indexed below, so a wrong count has to end the lambda here.
        ASSERT_EQ(bullets.size(), 3u);
        const std::vector<float> alphas{bullets[0]->Alpha(), bullets[1]->Alpha(), bullets[2]->Alpha()};
        EXPECT_THAT(alphas, ::testing::ElementsAre(0.35f, 1.0f, 0.35f));
        for (Image* bullet : bullets) {
            // The alpha is set to 1 before comparing, because two of the bullets are at 0.35 and
            // would differ from plain cyan by that alone.
            EXPECT_EQ(bullet->GetColor().WithAlpha(1), platform::Color::Cyan());
        }
    });
}

// Uses plain ScreenBase objects, since only visibility matters here. The canvas has to report -1
// before any screen is enabled and keep the last index after Disable.
TEST_F(InRoomScreensTest, TheCanvasShowsOneScreenAtATimeAndKeepsItsIndexWhenHidden) {
    device.Run([&] {
        auto* canvas = root->AddComponent<GameCanvas>();
        std::vector<ScreenBase*> screens;
        for (const char* name : {"Main", "Slides", "Stats", "Pause"}) {
            platform::Entity* object = platform::Entity::Create(name, root);
            screens.push_back(object->AddComponent<ScreenBase>());
            object->SetActive(false);
        }
        // The position in _screens is what counts: the checks below expect Main at 0 and
        // Statistics at 2.
        for (size_t i = 0; i < screens.size(); ++i) {
            canvas->_screens[i] = platform::Ref<ScreenBase>(screens[i]);
        }
        EXPECT_EQ(canvas->CurrentScreenIndex(), -1);
        // Statistics is enabled first so that switching to Main has a visible screen to hide.
        canvas->EnableScreen(GameCanvas::ScreenType::Statistics);
        canvas->EnableScreen(GameCanvas::ScreenType::Main);
        EXPECT_TRUE(screens[0]->IsShown());
        EXPECT_FALSE(screens[2]->IsShown());
        canvas->Disable();
        for (ScreenBase* screen : screens) {
            EXPECT_FALSE(screen->IsShown());
        }
        EXPECT_EQ(canvas->CurrentScreenIndex(), 0);
    });
}

// The labels and buttons stay unset, as raising an action does not touch them. The number 2 has to
// arrive as Profile, and TestClick has to send the 3 stored in m_TestButtonId as Close.
TEST_F(InRoomScreensTest, TheMainScreensButtonsAndTestClickRaiseTheirAction) {
    device.Run([&] {
        auto* main = root->AddComponent<ScreenMain>();
        std::vector<ScreenMain::ActionType> raised;
        main->Action = [&](ScreenMain*, ScreenMain::ActionType action) { raised.push_back(action); };
        main->UI_Button_Click(2);
        main->m_TestButtonId = 3;
        main->TestClick();
        EXPECT_THAT(raised,
                    ::testing::ElementsAre(ScreenMain::ActionType::Profile, ScreenMain::ActionType::Close));
    });
}

// The order matters to handlers that look at the screen: it must still be shown during the call
// and hidden afterwards.
TEST_F(InRoomScreensTest, ThePauseScreenRaisesItsActionThenHidesItself) {
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("Pause", root);
        auto* pause = object->AddComponent<ScreenPause>();
        // Starts as false, so the check after the click also fails if the handler was never
        // called.
        bool shownWhenRaised = false;
        pause->Action = [&](ScreenPause* screen, ScreenPause::ActionType action) {
            EXPECT_EQ(action, ScreenPause::ActionType::Quit);
            shownWhenRaised = screen->IsShown();
        };
        pause->UI_Button_Click(1);
        EXPECT_TRUE(shownWhenRaised);
        EXPECT_FALSE(pause->IsShown());
    });
}

// One row of the statistics test: what has been played, and the score text and label visibility
// expected from it.
struct StatsCase {
    const char* name;
    // Used both as the number of stored sessions and as the total played, so the times-played
    // label must show the same number.
    int storedSessions;
    bool withSession;
    const char* score;
    bool noDataShown;
};

// Adds the case parameter to the screen fixture, whose device and root the statistics test uses.
class InRoomStatsTest : public InRoomScreensTest, public ::testing::WithParamInterface<StatsCase> {};

// The label follows the stored history alone, while the score follows the session passed in.
// _chart is left unset, so SetData skips the chart and only the labels are tested.
TEST_P(InRoomStatsTest, SetDataShowsTheNumbersAndTheNoDataLabelOnlyWithoutHistory) {
    const StatsCase& c = GetParam();
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("Stats", root);
        auto* stats = object->AddComponent<ScreenStats>();
        stats->_labelScore = PartOf<Text>("Score", object);
        stats->_labelHighscore = PartOf<Text>("Best", object);
        stats->_labelTimesPlayed = PartOf<Text>("Played", object);
        stats->_labelNoData = PartOf<Text>("NoData", object);
        Data::Game game;
        game.id = 1;
        game.Meta = std::make_shared<Data::GameMeta>();
        // Higher than any session score used here, so "140" can only have come from the game's own
        // record.
        game.Meta->highscore = 140;
        game.Meta->total_played = c.storedSessions;
        // Creates the list even for no sessions, so the case without history has an empty list and
        // not an absent one.
        game.Meta->sessions.emplace();
        for (int i = 0; i < c.storedSessions; ++i) {
            Data::Session stored;
            stored.id = i;
            // Two stored sessions score 100 and 101, which keeps them distinct from the 95 of the
            // session just played.
            stored.score = 100 + i;
            game.Meta->sessions->push_back(stored);
        }
        Data::Session played;
        played.score = 95;
        // A null session stands for opening the statistics without having just played; the score
        // then reads "0".
        stats->SetData(game, c.withSession ? &played : nullptr);
        EXPECT_EQ(stats->_labelScore->GetText(), c.score);
        EXPECT_EQ(stats->_labelHighscore->GetText(), "140");
        EXPECT_EQ(stats->_labelTimesPlayed->GetText(), std::to_string(c.storedSessions));
        EXPECT_EQ(Shown(stats->_labelNoData.Get()), c.noDataShown);
        // SetData writes the text only when there is neither a session nor any history, so it is
        // checked only then.
        if (c.noDataShown && !c.withSession) {
            EXPECT_EQ(stats->_labelNoData->GetText(), "No data");
        }
    });
}

// The first field also names the test, so it has to be unique and made of characters that
// GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Cases, InRoomStatsTest,
                         ::testing::Values(StatsCase{"NothingPlayed", 0, false, "0", true},
                                           StatsCase{"HistoryOnly", 2, false, "0", false},
                                           StatsCase{"JustPlayed", 2, true, "95", false}),
                         [](const ::testing::TestParamInfo<StatsCase>& info) { return info.param.name; });

// The same walk for the memory wall's slides, which are given their bullets and instructions as
// two lists instead of through a config. Three steps again mean two slides and a closing page.
TEST_F(InRoomScreensTest, TheMemoryWallSlidesWalkTheirStepsToTheClosingPageAndBackOut) {
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("MemoryWallTutorial", root);
        auto* slides = object->AddComponent<MemoryWallScreenTutorial>();
        slides->_buttonNext = PartOf<Button>("Next", object);
        slides->_buttonGame = PartOf<Button>("Game", object);
        slides->_buttonClose = PartOf<Button>("Close", object);
        slides->_labelTitle = PartOf<Text>("Title", object);
        slides->_labelStep = PartOf<Text>("Step", object);
        slides->_imageStep = PartOf<Image>("Picture", object);
        slides->_imageDecor = PartOf<Image>("Decor", object);
        for (int i = 0; i < 3; ++i) {
            // Bullet and instruction are added together, so both lists have the same length and
            // order.
            slides->_steps.push_back(PartOf<Image>("Bullet" + std::to_string(i), object));
            slides->_stepInstructions.push_back("Remember " + std::to_string(i));
        }
        std::vector<MemoryWallScreenTutorial::ActionType> raised;
        slides->Action = [&](MemoryWallScreenTutorial*, MemoryWallScreenTutorial::ActionType action) {
            raised.push_back(action);
        };
        // Stricter than Page(): the slide's parts must be hidden as well as the closing parts
        // shown.
        auto closing = [&] {
            return Shown(slides->_labelTitle.Get()) && Shown(slides->_imageDecor.Get()) &&
                   Shown(slides->_buttonGame.Get()) && Shown(slides->_buttonClose.Get()) &&
                   !Shown(slides->_buttonNext.Get()) && !Shown(slides->_imageStep.Get()) &&
                   !Shown(slides->_labelStep.Get());
        };
        slides->Enable(true);
        EXPECT_EQ(slides->_labelStep->GetText(), "Remember 0");
        EXPECT_FALSE(closing());
        slides->UI_ButtonNext_Click();
        EXPECT_EQ(slides->_labelStep->GetText(), "Remember 1");
        EXPECT_EQ(slides->_steps[1]->Alpha(), 1.0f);
        EXPECT_EQ(slides->_steps[0]->Alpha(), 0.35f);
        // The first of these clicks reaches step 2, the closing page; the second has to leave it
        // there.
        slides->UI_ButtonNext_Click();
        slides->UI_ButtonNext_Click();
        EXPECT_TRUE(closing());
        EXPECT_EQ(slides->CurrentStep(), 2);
        // From step 2 the clicks lead to 1, to 0 and then out of the tutorial, so Close is raised
        // exactly once.
        for (int i = 0; i < 3; ++i) {
            slides->UI_ButtonBack_Click();
        }
        EXPECT_THAT(raised, ::testing::ElementsAre(MemoryWallScreenTutorial::ActionType::Close));
    });
}

// Covers the three states of the optional list: not set, set but empty, and holding a step. Only
// the last counts as a tutorial.
TEST(TesselGameConfigTest, HasATutorialOnlyWithSteps) {
    TesselGameConfig config;
    EXPECT_FALSE(config.HasTutorial());
    config._tutorialSteps.emplace();
    EXPECT_FALSE(config.HasTutorial());
    config._tutorialSteps->emplace_back(nullptr, "A", "B");
    EXPECT_TRUE(config.HasTutorial());
}

}  // namespace
}  // namespace Mindloft::Tessel
