// Every main scene, reached by pointing and pressing as a user does, read from where the user is:
// the words on screen stand out from their panels, and the kit's panels keep their words large.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/AppConfig.h"
#include "app/ui/Legibility.h"
#include "app/ui/ReadingDistance.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/TempDir.h"
#include "platform/testing/TextContrast.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/people/InvitationListEntry.h"
#include "rooms/people/ListRow.h"
#include "rooms/people/SecondaryQuickMenuBehaviour.h"
#include "rooms/people/TesselInvitationsController.h"
#include "scenes/AppScenes.h"
#include "scenes/HomeScene.h"
#include "tools/tessel/CheckersCommands.h"
#include "tools/tessel/ChessCommands.h"
#include "tools/tessel/ContentCommands.h"
#include "tools/tessel/ExperienceCommands.h"
#include "tools/tessel/MiniGameCommands.h"
#include "tools/tessel/NetworkCommands.h"
#include "tools/tessel/PetCommands.h"
#include "tools/tessel/RoomCommands.h"
#include "tools/tessel/SampleUser.h"
#include "tools/tessel/ScriptRunner.h"
#include "tools/tessel/TrainingCommands.h"
#include "tools/tessel/TrainingHomeCommands.h"
#include "tools/tessel/TrainingKeyboardCommands.h"
#include "tools/tessel/TrainingRegisterCommands.h"
#include "tools/tessel/TrainingRigCommands.h"
#include "tools/tessel/TrainingSignInCommands.h"
#include "tools/tessel/TrainingUICommands.h"

namespace tessel::runner {
namespace {

// Whether an object's path passes through an object of that name.
bool IsUnder(const std::string& path, const std::string& name) {
    return ("/" + path + "/").find("/" + name + "/") != std::string::npos;
}

// The app on the bundled sample device, as the runner starts it, driven by script lines.
class LegibilityTest : public ::testing::Test {
protected:
    virtual bool WithTrainingBackend() const { return false; }
    virtual void AddSettings(std::map<std::string, std::string>&) const {}

    void SetUp() override {
        std::map<std::string, std::string> overrides;
        if (WithTrainingBackend()) {
            trainingBackend = StartTrainingBackend(overrides, trainee);
        }
        AddSettings(overrides);
        probe.Configure(overrides);
        AppConfig::SetProcessOverrides(overrides);
        platform::Device::Options options;
        options.name = "tessel";
        options.dataDir = data.Path();
        options.sharedStorageDir = std::filesystem::path(TESSEL_SOURCE_DIR) / "samples/device";
        device.emplace(options);
        runner.emplace(*device, out);
        RegisterTrainingCommands(*runner, trainee);
        RegisterTrainingRigCommands(*runner);
        RegisterTrainingSignInCommands(*runner, trainee);
        RegisterTrainingKeyboardCommands(*runner);
        RegisterTrainingRegisterCommands(*runner);
        RegisterTrainingHomeCommands(*runner);
        RegisterTrainingUICommands(*runner);
        RegisterRoomCommands(*runner);
        RegisterContentCommands(*runner);
        RegisterCheckersCommands(*runner);
        RegisterChessCommands(*runner);
        RegisterNetworkCommands(*runner, probe);
        RegisterExperienceCommands(*runner);
        RegisterPetCommands(*runner);
        RegisterMiniGameCommands(*runner);
        RegisterAppScenes();
        device->Run([] {
            SignInSampleUser();
            platform::SceneManager::Current().LoadScene(platform::SceneRegistry::StartScene()->name);
        });
    }
    void TearDown() override { AppConfig::SetProcessOverrides({}); }

    void Play(const std::string& script) {
        ASSERT_EQ(runner->Load(script, "legibility.txt"), std::nullopt);
        ASSERT_EQ(runner->Run(), std::nullopt) << out.str();
    }

    // The picture check over what the headset shows now (of the texts under an object named `under`,
    // when given): at
    // least `atLeast` texts, none below 4.5:1.
    void ExpectWordsStandOut(const std::string& view, size_t atLeast = 1, const std::string& under = "") {
        SCOPED_TRACE(view);
        device->Run([&] {
            std::vector<platform::testing::TextContrast> shown = platform::testing::MeasureTextContrast();
            if (!under.empty()) {
                std::erase_if(shown, [&](const auto& text) { return !IsUnder(text.path, under); });
            }
            EXPECT_GE(shown.size(), atLeast) << "the view shows the words it is checked for";
            for (const auto& text : shown) {
                EXPECT_GE(text.contrast, 4.5f)
                    << "'" << text.text << "' at " << text.path << " (" << text.inkPixels << " pixels)";
            }
        });
    }

    // The size rule over every text under the named objects (anywhere in the tree), shown or not;
    // each object holds texts to judge.
    void ExpectLargeEnough(const std::vector<std::string>& under) {
        device->Run([&] {
            for (const std::string& root : under) {
                size_t texts = 0;
                for (platform::ui::Text* text : platform::FindAll<platform::ui::Text>(true)) {
                    texts += IsUnder(text->entity()->Path(), root) ? 1 : 0;
                }
                EXPECT_GT(texts, 0u) << "no texts under " << root;
            }
            for (const kit::SmallText& text : kit::TextsTooSmallToRead()) {
                for (const std::string& root : under) {
                    if (IsUnder(text.path, root)) {
                        ADD_FAILURE() << "'" << text.text << "' at " << text.path << ": size "
                                      << text.fontSize << ", capitals " << text.degrees << " degrees";
                    }
                }
            }
        });
    }

    // Every text under the named objects (anywhere in the tree, shown or not) is at least as large as
    // the kit's role asks, at the reading distance marked above it: for words that must read larger
    // than the kit's minimum.
    void ExpectAtLeast(kit::TextRole role, const std::vector<std::string>& under) {
        device->Run([&] {
            for (const std::string& root : under) {
                size_t texts = 0;
                for (platform::ui::Text* text : platform::FindAll<platform::ui::Text>(true)) {
                    const platform::Entity& object = *text->entity();
                    if (!IsUnder(object.Path(), root)) {
                        continue;
                    }
                    ++texts;
                    const kit::ReadingDistance* reading = kit::ReadingDistanceAbove(object);
                    ASSERT_NE(reading, nullptr) << object.Path() << " says nowhere how far its reader is";
                    const float degrees =
                        kit::CapitalDegrees(static_cast<float>(text->FontSize()),
                                            {object.LossyScale().y, reading->distanceMetres});
                    EXPECT_GE(degrees, kit::CapitalDegreesOf(role) - 0.01f)
                        << "'" << text->GetText() << "' at " << object.Path() << ": size " << text->FontSize()
                        << ", capitals " << degrees << " degrees, under " << kit::NameOf(role);
                }
                EXPECT_GT(texts, 0u) << "no texts under " << root;
            }
        });
    }

    // The size rule over every shown text under the named object, judged from where the user's eyes
    // are now rather than from the distance its canvas is marked with.
    void ExpectLargeEnoughFromTheEyes(const std::string& under) {
        device->Run([&] {
            platform::Camera* eyes = platform::Camera::Main();
            ASSERT_NE(eyes, nullptr);
            size_t checked = 0;
            for (platform::ui::Text* text : platform::FindAll<platform::ui::Text>(false)) {
                const platform::Entity& object = *text->entity();
                if (!IsUnder(object.Path(), under) || text->VisibleText().empty()) {
                    continue;
                }
                ++checked;
                const float metres = glm::distance(eyes->entity()->Position(), object.Position());
                const float degrees = kit::CapitalDegrees(static_cast<float>(text->FontSize()),
                                                          {object.LossyScale().y, metres});
                EXPECT_GE(degrees, kit::kMinimumCapitalDegrees - 0.01f)
                    << "'" << text->GetText() << "' at " << object.Path() << ", " << metres
                    << " m from the eyes: capitals " << degrees << " degrees";
            }
            EXPECT_GT(checked, 0u) << "no shown texts under " << under;
        });
    }

    // Every shown text under the named object keeps its words whole, its lines inside its own box
    // and its box inside the canvas it is drawn on.
    void ExpectWordsFitTheirBoxes(const std::string& under) {
        device->Run([&] {
            size_t checked = 0;
            for (platform::ui::Text* text : platform::FindAll<platform::ui::Text>(false)) {
                if (!IsUnder(text->entity()->Path(), under) || text->VisibleText().empty()) {
                    continue;
                }
                ++checked;
                ExpectTextFits(*text);
            }
            EXPECT_GT(checked, 0u) << "no shown texts under " << under;
        });
    }

    static void ExpectTextFits(const platform::ui::Text& text) {
        const std::string where = "'" + text.VisibleText() + "' at " + text.entity()->Path();
        auto* rect = text.GetComponent<platform::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << where;
        EXPECT_LE(text.PreferredHeight(), rect->Size().y + 0.5f) << where << " runs past its box";
        EXPECT_FALSE(SplitsAWord(text)) << where << " breaks a word across lines";
        platform::ui::RectTransform* canvas = OutermostCanvasRect(text);
        ASSERT_NE(canvas, nullptr) << where;
        const platform::ui::UiRect area = canvas->Rect();
        for (const glm::vec3& corner : rect->WorldCorners()) {
            const glm::vec2 local = canvas->WorldToLocal(corner);
            EXPECT_TRUE(local.x >= area.x - 1 && local.x <= area.x + area.width + 1 &&
                        local.y >= area.y - 1 && local.y <= area.y + area.height + 1)
                << where << " reaches past its canvas";
        }
    }

    // A line that starts right after a letter: the layout ran out of width inside a word. Only plain
    // texts are judged, as the layout counts code points.
    static bool SplitsAWord(const platform::ui::Text& text) {
        const std::string& words = text.GetText();
        if (text.SupportRichText() || std::any_of(words.begin(), words.end(), [](char c) { return c < 0; })) {
            return false;
        }
        for (const platform::ui::TextLine& line : text.GenerateLayout().lines) {
            const size_t start = static_cast<size_t>(line.startCharIdx);
            if (start > 0 && start < words.size() && words[start - 1] != ' ' && words[start - 1] != '\n') {
                return true;
            }
        }
        return false;
    }

    static platform::ui::RectTransform* OutermostCanvasRect(const platform::ui::Text& text) {
        platform::ui::RectTransform* outermost = nullptr;
        for (platform::Entity* at = text.entity(); at; at = at->Parent()) {
            if (at->GetComponent<platform::ui::Canvas>()) {
                outermost = at->GetComponent<platform::ui::RectTransform>();
            }
        }
        return outermost;
    }

    std::optional<TrainingSampleUser> trainee;
    std::unique_ptr<trainingbackend::TrainingBackend> trainingBackend;
    ReachabilityProbe probe;
    platform::testing::TempDir data{"legibility"};
    std::optional<platform::Device> device;
    std::ostringstream out;
    std::optional<ScriptRunner> runner;
};

// The help canvas and what's new greet every first run: their close buttons put them away.
constexpr const char* kPutGreetingsAway =
    "aim right 0 5 1\npress trigger right\nwait 0.3\naim right WhatsNewPanel/CloseButton\npress trigger "
    "right\nwait 0.6\naim right HelpCanvas/CloseButton\npress trigger right\nwait 0.6\n";

// What greets the user: the help canvas on its stand and the what's-new panel beside it.
TEST_F(LegibilityTest, TheHelpCanvasAndWhatsNew) {
    Play("wait 3.5\n");
    ExpectWordsStandOut("the help canvas", 6, "HelpCanvas");
    ExpectWordsStandOut("what's new", 5, "WhatsNewPanel");
    ExpectLargeEnough({"HelpCanvas", "WhatsNewPanel", "GrabIntroduction"});
}

TEST_F(LegibilityTest, TheHomeQuickMenuItsSettingsAndTheCarousel) {
    Play(std::string("wait 3.5\n") + kPutGreetingsAway + "goto Family\nwait 1\npress two right\nwait 0.8\n");
    ExpectWordsStandOut("the quick menu at the family wall", 6);
    Play("aim right SettingsBtn\npress trigger right\nwait 0.8\n");
    ExpectWordsStandOut("the settings panel", 5);
    ExpectLargeEnough({"SettingsPanel"});
    Play("press two right\nwait 0.8\ncarousel open Nature\nwait 2\n");
    ExpectWordsStandOut("the carousel of Nature videos");
    ExpectLargeEnough({"ContentBrowser"});
}

// Friends to invite need a room of the headset platform, which the sample device has none of: the
// rows are made as the invitations controller makes them, for friends of long names.
TEST_F(LegibilityTest, TheInvitationListsRows) {
    Play(std::string("wait 3.5\n") + kPutGreetingsAway + "press two right\nwait 0.8\n");
    device->Run([] {
        platform::FindAll<SecondaryQuickMenuBehaviour>(true).at(0)->OpenMultiplayerMenu();
        platform::Entity* content = platform::FindAll<TesselInvitationsController>(true)
                                        .at(0)
                                        ->m_InvitableUsersContentTransform.Get();
        ASSERT_NE(content, nullptr);
        const std::pair<const char*, ActivityStatus> friends[] = {
            {"margarethe.w", ActivityStatus::Online}, {"tessel.third", ActivityStatus::InvitePending}};
        for (const auto& [name, status] : friends) {
            auto* row = CreateListRow<InvitationListEntry>(scenes::kInvitableUserEntryTemplate, content);
            platform::headsetplatform::PlatformUser user;
            user.userName = name;
            user.presence = "In the garden room";
            row->SetupForUser(user);
            row->SetActivityStatus(status);
        }
    });
    Play("wait 0.8\n");
    ExpectWordsStandOut("the invitation list's rows", 6, "InvitableUsers");
    ExpectLargeEnough({"InvitableUsers", "InviteList"});
}

// The small panel beside the open quick menu, and every word it can show: the players' names, their
// options and the line that names whose room it is.
TEST_F(LegibilityTest, TheMultiplayerPanelBesideTheQuickMenu) {
    Play(std::string("wait 3.5\n") + kPutGreetingsAway + "press two right\nwait 0.8\n");
    ExpectWordsStandOut("the players panel", 3, "PlayersPanel");
    ExpectLargeEnough({"PlayersPanel", "PlayerList", "Options"});
}

// The place buttons that fan out over the left controller, read from where the hand is held.
TEST_F(LegibilityTest, TheDockButtonsOverTheController) {
    Play("wait 3\nlook -1.40 1.65 0.45\nwait 1\n");
    ExpectWordsStandOut("the dock buttons", 4, "DockLookButtons");
    ExpectLargeEnough({"DockLookButtons"});
}

// Read from the seat, once a category's list is open beside the TV and a video is on.
TEST_F(LegibilityTest, TheTvsSidePanels) {
    Play(std::string("wait 3.5\n") + kPutGreetingsAway +
         "aim right Tv\nwait 1\naim right Gardening\nwait 0.3\npress trigger right\nwait 1\n");
    ExpectWordsStandOut("the video list", 3, "LeftPanel");
    Play("look 1.5 1.5 3\naim right RightPanel/Backdrop\nwait 1\n");
    ExpectWordsStandOut("now watching", 3, "RightPanel");
    ExpectLargeEnough({"LeftPanel", "RightPanel", "CategoriesPanel", "InitialPanel"});
}

// Read from the seat. (The porch TV's panel grows with its screen when the user goes there.)
TEST_F(LegibilityTest, TheTvsControlPanel) {
    Play("wait 3.5\nlook 0 0.82 3\nwait 0.2\n");
    ExpectWordsStandOut("the control panel under the TV", 4, "TvPanels/MediaPlayerControls");
    ExpectLargeEnough({"TvPanels/MediaPlayerControls"});
}

TEST_F(LegibilityTest, TheAreaLabelTheRoomFullPanelAndTheTutorialsPanels) {
    Play("wait 3.5\nturn right\nwait 0.3\n");
    ExpectWordsStandOut("the area label over the shelf", 1, "AreaLabel");
    ExpectLargeEnough({"AreaLabel", "RoomFullPanel", "TutorialCanvas", "TourCanvas"});
}

TEST_F(LegibilityTest, TheOfflineNotice) {
    Play("wait 3\nnetwork off\nwait 11\n");
    ExpectWordsStandOut("the offline notice", 4, "NoInternetPanel");
    ExpectLargeEnough({"NoInternetPanel", "NotificationPanel"});
}

TEST_F(LegibilityTest, TheChessRoomsStartAndResultPanels) {
    Play("scene ChessRoom\nwait 2\nchess seat 0\nwait 1\nlook 0 1.12 0.85\nwait 0.1\n");
    ExpectWordsStandOut("the start panel", 3);
    Play(
        "aim right PlayComputer\npress trigger\nwait 1\naim right WhiteConcedeButton\npress trigger\n"
        "wait 0.5\nlook 0 1.25 0.6\naim right Yes\npress trigger\nwait 1.5\n");
    ExpectWordsStandOut("the result panel", 3);
    ExpectLargeEnough({"UICanvas"});
}

// The tour's last stage puts a checkers board on the experience table (the only start screen in the
// home room); its colour toggles are read
// from the table's place in the room, well beyond a seat's reach. Next, pressed at once, starts each
// stage in turn.
TEST_F(LegibilityTest, TheToursCheckersTogglesFromTheTablesPlace) {
    std::string script =
        "wait 3.5\naim right 0 5 1\npress trigger right\nwait 0.3\naim right WhatsNewPanel/CloseButton\n"
        "press trigger right\nwait 0.6\naim right HelpCanvas/TourButton\nwait 0.3\npress trigger right\n"
        "wait 1\naim right TourCanvas/TutorialTourPanel/NextButton\nwait 0.3\n";
    for (int stage = 0; stage < 8; ++stage) {
        script += "press trigger right\nwait 0.5\n";
    }
    Play(script + "wait 10\ngoto ThirdPartyTable\nwait 1.5\nlook 8 0.8 2.2\nwait 0.5\n");
    ExpectWordsStandOut("the colour toggles", 2, "StartCanvas");
    ExpectLargeEnoughFromTheEyes("StartCanvas");
    ExpectLargeEnough({"StartCanvas"});
    ExpectWordsFitTheirBoxes("StartCanvas");
}

TEST_F(LegibilityTest, TheCheckersRoomsStartPanel) {
    Play("scene CheckersRoom\nwait 2\ncheckers seat 0\nwait 1\nlook 0 1.12 0.85\nwait 0.1\n");
    ExpectWordsStandOut("the start panel", 3);
    ExpectLargeEnough({"UICanvas", "StartCanvas"});
}

TEST_F(LegibilityTest, TheTuningPanelsPages) {
    Play(
        "scene TweakerTest\nwait 1\naim right 0 5 1\npress trigger right\nwait 0.3\naim right ShowValues\n"
        "press trigger right\nwait 0.5\n");
    ExpectWordsStandOut("the tuning panel's first page", 10, "TweakerCanvas");
    ExpectLargeEnough({"TweakerCanvas"});
    Play("aim right EnumVal/Choices\npress trigger right\nwait 0.5\n");
    ExpectWordsStandOut("the mood dropdown's list", 3, "List");
    ExpectLargeEnough({"TweakerCanvas"});
}

TEST_F(LegibilityTest, TheBrainGamesHubARunningGameAndItsResults) {
    Play("wait 3\nscene BrainGames\nwait 4.5\n");
    ExpectWordsStandOut("the hub's categories", 6);
    Play("aim right Logic\npress trigger\nwait 0.5\n");
    ExpectWordsStandOut("the Logic list");
    Play(
        "aim right CircleCountTile\npress trigger\nwait 4.5\naim right Play\npress trigger\nwait 0.5\n"
        "aim right Beginner\npress trigger\nwait 4\n");
    ExpectWordsStandOut("CircleCount running", 2);
    Play("wait 63\n");
    ExpectWordsStandOut("the results over the end panel", 3);
    ExpectLargeEnough({"Menu", "CategoryCanvas", "GameSelectionCanvas"});
}

TEST_F(LegibilityTest, TheMemoryWallsMenuSlidesPauseAndStatistics) {
    Play(std::string("wait 3\n") + kPutGreetingsAway + "scene MemoryWallShell\nwait 1\n");
    ExpectWordsStandOut("the wall's menu", 5, "MemoryWallCanvas");
    ExpectWordsFitTheirBoxes("MemoryWallCanvas");
    Play("aim right MainScreen/TutorialButton\npress trigger right\nwait 0.3\n");
    ExpectWordsStandOut("the first slide", 3, "MemoryWallCanvas");
    ExpectWordsFitTheirBoxes("MemoryWallCanvas");
    // The statistics and pause screens' words too, shown or not.
    ExpectLargeEnough({"MemoryWallCanvas", "StatsScreen", "PauseScreen"});
}

TEST_F(LegibilityTest, TheCountingAndSwappingGamesWhileTheyRun) {
    const std::string start = "wait 3\nscene BrainGames\nwait 4.5\n";
    const std::string begin =
        "wait 4.5\naim right Play\npress trigger\nwait 0.5\naim right Beginner\npress trigger\n";
    Play(start + "aim right Speed\npress trigger\nwait 0.5\naim right QuickBlocksTile\npress trigger\n" +
         begin + "wait 4\n");
    ExpectWordsStandOut("QuickBlocks' question and answers", 7);
    ExpectLargeEnough({"Menu"});
    Play(start + "aim right Visual\npress trigger\nwait 0.5\naim right SwapPuzzlesTile\npress trigger\n" +
         begin + "wait 4\n");
    ExpectWordsStandOut("SwapPuzzles' score and rounds", 4);
    ExpectLargeEnough({"Menu"});
}

TEST_F(LegibilityTest, TheWordPieceBoardWhileItRuns) {
    const std::string start = "wait 3\nscene BrainGames\nwait 4.5\n";
    const std::string begin =
        "wait 4.5\naim right Play\npress trigger\nwait 0.5\naim right Beginner\npress trigger\n";
    Play(start + "aim right Language\npress trigger\nwait 0.5\naim right WordPieceTile\npress trigger\n" +
         begin +
         "wait 4\naim right PieceRow0\npress trigger\nwait 0.3\naim right PieceRow1\npress trigger\n" +
         "wait 0.2\n");
    ExpectWordsStandOut("WordPiece's category, pieces and rebuilt word", 12);
    ExpectLargeEnough({"Menu"});
}

// The sign-in screens stand in the training programme's own room, against the project's backend.
class TrainingSignInLegibilityTest : public LegibilityTest {
protected:
    bool WithTrainingBackend() const override { return true; }
};

TEST_F(TrainingSignInLegibilityTest, TheLandingScreenAndTheLoginFormWithItsError) {
    Play(
        "training-rig spawn\nwait 0.2\ntraining-sign-in screens\ntraining auth\nwait 1\n"
        "training-sign-in show landing\nwait 1\n");
    // The TV's panels of the home room stand behind the screens; its control panel's small words are
    // not the sign-in's.
    ExpectWordsStandOut("the landing screen", 2, "TrainingSignIn");
    // The landing screen's languages and buttons read at body size, as the registration form's do.
    ExpectAtLeast(kit::TextRole::Body, {"Landing/Login", "Landing/Register", "Landing/Languages"});
    ExpectWordsFitTheirBoxes("Landing");
    Play(
        "training-sign-in show login\ntraining-sign-in press login\ntraining-sign-in type email "
        "trainee@tessel.example\ntraining-sign-in type password not-the-password\ntraining-sign-in enter\n"
        "wait 1\n");
    ExpectWordsStandOut("the login form with its error", 4, "TrainingSignIn");
    ExpectLargeEnough({"TrainingSignIn"});
    ExpectAtLeast(kit::TextRole::Body, {"Login/Back", "Login/LoginButton"});
    ExpectWordsFitTheirBoxes("Login/Back");
    ExpectWordsFitTheirBoxes("Login/LoginButton");
}

// The daily question's answers and its button, the welcome's buttons and the dialog's buttons read at
// body size, in English and in Chinese.
TEST_F(TrainingSignInLegibilityTest, TheMoodQuestionTheWelcomeAndTheDialogsButtons) {
    Play("training-rig spawn\nwait 0.2\ntraining-sign-in screens\ntraining auth\nwait 1\n");
    for (const char* locale : {"en_US", "zh_CN"}) {
        SCOPED_TRACE(locale);
        Play(std::string("training-ui locale ") + locale + "\ntraining-sign-in show mood\nwait 0.5\n");
        ExpectWordsStandOut("the mood question", 6, "Mood");
        ExpectAtLeast(kit::TextRole::Body, {"Mood/Sleep", "Mood/Mood", "Mood/Submit"});
        ExpectWordsFitTheirBoxes("Mood");
        Play("training-sign-in show welcome\nwait 0.5\n");
        ExpectAtLeast(kit::TextRole::Body, {"Welcome/Continue", "Welcome/Logout"});
        ExpectWordsFitTheirBoxes("Welcome");
        Play("training-sign-in dialog\nwait 0.5\n");
        ExpectWordsStandOut("the dialog", 3, "Dialog");
        ExpectAtLeast(kit::TextRole::Body, {"Box/Negative", "Box/Positive"});
        ExpectWordsFitTheirBoxes("Dialog/Box");
        ExpectLargeEnough({"TrainingSignIn"});
        Play("training-sign-in press negative\nwait 0.5\n");
    }
}

TEST_F(TrainingSignInLegibilityTest, TheKeyboardsKeysWithTheLettersTheSymbolsAndTheDigits) {
    // The room's own pointer must be there before the programme's rig takes the pointing over.
    Play(std::string("wait 3.5\n") + kPutGreetingsAway +
         "training-rig spawn\nwait 0.2\ntraining-sign-in screens\ntraining auth\nwait 1\n"
         "training-sign-in show login\nwait 0.2\nkeyboard-field Login/Email\n"
         "keyboard Ann\nkeyboard-look\nwait 0.2\n");
    ExpectWordsStandOut("the letters", 30, "FullKeyboard");
    Play("keyboard-key symbols\nwait 0.2\n");
    ExpectWordsStandOut("the symbols", 30, "FullKeyboard");
    ExpectLargeEnough({"FullKeyboard", "NumericKeyboard"});
}

TEST_F(TrainingSignInLegibilityTest, TheRegistrationFormItsErrorTheGendersAndTheAgreement) {
    Play(
        "training-rig spawn\nwait 0.2\ntraining-sign-in screens\ntraining auth\nwait 1\n"
        "training-sign-in show register\ntraining-register next\nwait 1\n");
    ExpectWordsStandOut("the first page with its error", 4, "TrainingSignIn");
    Play(
        "training-register type first Margit\ntraining-register next\ntraining-register type last Holmberg\n"
        "training-register next\ntraining-register type email margit@tessel.example\ntraining-register next\n"
        "training-register type password evening-walk\ntraining-register type confirm evening-walk\n"
        "training-register next\ntraining-register type day 7\ntraining-register type month 3\n"
        "training-register type year 1950\ntraining-register next\nwait 1.5\n");
    ExpectWordsStandOut("the gender page", 5, "TrainingSignIn");
    Play(
        "training-register choose gender 0\nwait 1\ntraining-register choose education 0\nwait 1\n"
        "training-register choose profession 0\nwait 1\n");
    ExpectWordsStandOut("the agreement page", 6, "TrainingSignIn");
    ExpectLargeEnough({"TrainingSignIn"});
    // The form's buttons, its choices and its tick boxes' words read at body size.
    ExpectAtLeast(
        kit::TextRole::Body,
        {"Registration/BackHome", "Registration/Previous", "Registration/Next", "Registration/Join",
         "Confirmation/Terms", "Confirmation/Privacy", "Agreement", "Newsletter", "UserAgreement/Close",
         "PrivacyPolicy/Close", "Gender/Choices", "Education/Choices", "Profession/Choices"});
    ExpectWordsFitTheirBoxes("Pages/Confirmation");
    ExpectWordsFitTheirBoxes("Registration/Previous");
    ExpectWordsFitTheirBoxes("Registration/Join");
}

// The first page in Chinese: its buttons' characters, dense with strokes, read at body size too.
TEST_F(TrainingSignInLegibilityTest, TheChineseRegistrationFormsButtons) {
    Play(
        "training-rig spawn\nwait 0.2\ntraining-sign-in screens\ntraining auth\nwait 1\n"
        "training-ui locale zh_CN\ntraining-sign-in show register\nwait 1\n");
    ExpectWordsStandOut("the first page in Chinese", 4, "Registration");
    ExpectAtLeast(kit::TextRole::Body, {"Registration/BackHome", "Registration/Next"});
    ExpectWordsFitTheirBoxes("Registration/BackHome");
    ExpectWordsFitTheirBoxes("Registration/Next");
    ExpectLargeEnough({"Registration"});
}

TEST_F(TrainingSignInLegibilityTest, TheHomeScreensProfileWithItsChartAndTheSettings) {
    Play(std::string("wait 3.5\n") + kPutGreetingsAway +
         "training-rig spawn\nwait 0.2\ntraining auth\nwait 1\ntraining login\nwait 1\n"
         "training-home screens\ntraining-home tab profile\nwait 1\n");
    ExpectWordsStandOut("the profile", 10, "TrainingHome");
    // The profile's rows and its score boxes' captions read at label size and keep to their boxes.
    std::vector<std::string> profile = {"ProfileTab/Index", "ProfileTab/Played", "ProfileTab/Workouts"};
    for (const char* row : {"Name", "Age", "Gender", "Education", "Profession"}) {
        const std::string path = std::string("ProfileTab/") + row;
        profile.insert(profile.end(), {path, path + "Caption"});
    }
    ExpectAtLeast(kit::TextRole::Label, profile);
    for (const std::string& part : profile) {
        ExpectWordsFitTheirBoxes(part);
    }
    Play("training-home press options\nwait 1\n");
    ExpectWordsStandOut("the settings", 6, "TrainingHome");
    ExpectLargeEnough({"TrainingHome"});
    // The settings' captions, their language and buttons, and the tab bar read at body size.
    ExpectAtLeast(kit::TextRole::Body, {"SettingsTab", "TabBar"});
    ExpectWordsFitTheirBoxes("SettingsTab");
    ExpectWordsFitTheirBoxes("TabBar");
}

TEST_F(TrainingSignInLegibilityTest, TheGameCardsTheDetailsTheResultsAndThePauseMenu) {
    Play(
        "training-rig spawn\nwait 0.2\ntraining auth\nwait 1\ntraining login\nwait 1\n"
        "training-home screens\ntraining-home tab workout\nwait 1\n");
    ExpectWordsStandOut("the workout's cards", 3, "TrainingHome");
    // The tab bar, the cards' names and their quick actions, and every button after them read at
    // body size.
    ExpectAtLeast(kit::TextRole::Body, {"TabBar", "WorkoutTab/Cards"});
    ExpectWordsFitTheirBoxes("TabBar");
    ExpectWordsFitTheirBoxes("WorkoutTab/Cards");
    Play("training-home tab games\nwait 1\ntraining-home card 1 detail\nwait 1\n");
    ExpectWordsStandOut("a game's details", 6, "GameDetail");
    ExpectAtLeast(kit::TextRole::Body, {"GamesTab/Cards", "GameDetail/Back", "GameDetail/Play"});
    ExpectWordsFitTheirBoxes("GamesTab/Cards");
    ExpectWordsFitTheirBoxes("GameDetail/Back");
    ExpectWordsFitTheirBoxes("GameDetail/Play");
    Play("training-home detail close\ntraining-home card 1 play\ntraining-home results 150 2\nwait 1\n");
    ExpectWordsStandOut("the results", 6, "TrainingResults");
    ExpectAtLeast(kit::TextRole::Body,
                  {"TrainingResults/Back", "TrainingResults/PlayAgain", "TrainingResults/NextGame"});
    ExpectWordsFitTheirBoxes("TrainingResults/Back");
    ExpectWordsFitTheirBoxes("TrainingResults/PlayAgain");
    Play("training-home action back\ntraining-home pause on\nwait 0.5\n");
    ExpectWordsStandOut("the pause menu", 4, "TrainingPause");
    ExpectAtLeast(kit::TextRole::Body, {"TrainingPause/Buttons"});
    ExpectWordsFitTheirBoxes("TrainingPause/Buttons");
    ExpectLargeEnough({"TrainingHome", "TrainingResults", "TrainingPause"});
}

TEST_F(LegibilityTest, TheArenasStandPanelsDuringAMiniGame) {
    Play(
        "training-rig spawn\nwait 3\nminigame play 2\nwait 0.5\nminigame tutorial-done\nwait 6\n"
        "minigame score 1200\nminigame time 125\nwait 0.1\n");
    ExpectWordsStandOut("the stand's score and time panels", 2, "PlayerStand");
    ExpectLargeEnough({"PlayerStand"});
}

TEST_F(LegibilityTest, TheHideAndSeekTutorialsSubtitles) {
    Play("training-rig spawn\nwait 3\nminigame play 2 scene\nwait 7\n");
    ExpectWordsStandOut("the tutorial's first words", 1, "SubtitlesCanvas");
    ExpectLargeEnough({"SubtitlesCanvas"});
    ExpectWordsFitTheirBoxes("SubtitlesCanvas");
}

TEST_F(LegibilityTest, ThePetsMainPanel) {
    Play("wait 3\nexperience start Murmelhop\nwait 1\n");
    ExpectWordsStandOut("the pet's main panel");
    ExpectWordsFitTheirBoxes("MainUiContainer");
}

TEST_F(LegibilityTest, ThePhonesTalkControls) {
    Play("wait 3\nscene MainScene\nwait 3\n");
    ExpectWordsStandOut("the welcome card", 2, "TitleCard");
    ExpectWordsFitTheirBoxes("TitleCard");
    Play("aim right TitleCard/Content/StartButton\npress trigger right\nwait 1\n");
    ExpectWordsStandOut("the talk controls", 1, "TalkControls");
    ExpectWordsStandOut("the phone's screen", 3, "PhoneScreen");
    ExpectLargeEnough({"PhoneScreen"});
    ExpectWordsFitTheirBoxes("PhoneScreen");
    Play("aim right PlayModeIndicator\npress trigger right\nwait 0.5\n");
    ExpectWordsStandOut("the play-mode panel", 3, "PlayModeSelection");
    ExpectWordsFitTheirBoxes("PlayModeSelection");
}

TEST_F(LegibilityTest, ThePhonesTitleIntroductionAndPermissions) {
    Play("wait 3\nscene PhoneTitle\nwait 1\n");
    ExpectWordsStandOut("the title", 3, "PhoneTitleScreen");
    ExpectLargeEnough({"PhoneTitleScreen"});
    ExpectWordsFitTheirBoxes("PhoneTitleScreen");
    Play("aim right StartButton\npress trigger right\nwait 0.5\n");
    ExpectWordsStandOut("the introduction", 3, "Intro");
    // The pages after the shown one wait beside it, past the screen's edge.
    for (const char* shown : {"IntroTitle", "Page1", "NextButton"}) {
        ExpectWordsFitTheirBoxes(shown);
    }
    Play(
        "aim right NextButton\npress trigger right\nwait 0.5\npress trigger right\nwait 0.5\n"
        "aim right IntroDoneButton\npress trigger right\nwait 0.5\n");
    ExpectWordsStandOut("the permissions panel", 3, "PermissionsPanel");
    ExpectWordsFitTheirBoxes("PermissionsPanel");
}

// The training programme on its own, without a backend: the library opens at once with every game.
class OfflineTrainingLegibilityTest : public LegibilityTest {
protected:
    void AddSettings(std::map<std::string, std::string>& settings) const override {
        settings["training.offline"] = "true";
    }
};

TEST_F(OfflineTrainingLegibilityTest, TheLibrarysCardsShareTheRowAndKeepTheirTitlesWhole) {
    Play("scene Onboarding\nwait 2\n");
    ExpectWordsStandOut("the library", 5, "GamesTab");
    ExpectLargeEnough({"GamesTab"});
    // Five cards share the row: their names, at body size, still keep their words whole.
    ExpectAtLeast(kit::TextRole::Body, {"GamesTab/Cards"});
    ExpectWordsFitTheirBoxes("GamesTab");
}

// The same programme with its sample game in the library: the game while it runs, then its results.
class TrainingSampleGameLegibilityTest : public OfflineTrainingLegibilityTest {
protected:
    void AddSettings(std::map<std::string, std::string>& settings) const override {
        OfflineTrainingLegibilityTest::AddSettings(settings);
        settings["training.sampleGame"] = "React";
        settings["training.sampleGame.seconds"] = "6";
    }
};

TEST_F(TrainingSampleGameLegibilityTest, TheSampleGameWhileItRunsAndItsResults) {
    Play("scene Onboarding\nwait 2\ntraining-home card 1 play\nwait 10\n");
    ExpectWordsStandOut("the game's title", 1, "React/Title");
    ExpectWordsStandOut("the stand's time and score", 2, "PlayerStand");
    ExpectLargeEnough({"React/Title", "PlayerStand"});
    Play("wait 8\n");
    ExpectWordsStandOut("the results", 6, "TrainingResults");
    ExpectLargeEnough({"TrainingResults"});
}

TEST_F(TrainingSampleGameLegibilityTest, TheInRoomTrainingMenuItsSlidesAndItsStatistics) {
    Play("scene quenda\nwait 3\n");
    ExpectWordsStandOut("the menu", 5, "TesselTrainingMenu/Main");
    ExpectLargeEnough({"TesselTrainingMenu/Main"});
    Play("aim right TesselTrainingMenu/Main/HowToPlay\npress trigger right\nwait 0.5\n");
    ExpectWordsStandOut("a slide", 5, "TesselTrainingMenu/Tutorial");
    ExpectLargeEnough({"TesselTrainingMenu/Tutorial"});
    Play(
        "aim right TesselTrainingMenu/Tutorial/Back\npress trigger right\nwait 0.5\n"
        "aim right TesselTrainingMenu/Main/Play\npress trigger right\nwait 20\n");
    ExpectWordsStandOut("the statistics", 8, "TesselTrainingMenu/Statistics");
    ExpectLargeEnough({"TesselTrainingMenu/Statistics"});
    // The counters' captions read at label size at least, and with their values stay in their boxes.
    ExpectAtLeast(kit::TextRole::Label, {"Statistics/ScoreCaption", "Statistics/HighscoreCaption",
                                         "Statistics/TimesPlayedCaption"});
    ExpectWordsFitTheirBoxes("TesselTrainingMenu/Statistics");
}

TEST_F(LegibilityTest, TheCasualGamesMenuAndItsThemePanelOverALockedTheme) {
    Play("wait 3\nscene Pointers\nwait 2\n");
    ExpectWordsStandOut("the casual games' menu", 6);
    Play("aim right Themes\npress trigger\nwait 0.5\naim right Ocean\npress trigger\nwait 0.5\n");
    ExpectWordsStandOut("the theme panel over Ocean", 6, "ThemePanel");
    ExpectLargeEnough({"CasualMenu", "ThemePanel"});
}

}  // namespace
}  // namespace tessel::runner
