/*
 * Runs the checkers room's panel controller on a simulated device and checks what a user at each
 * seat sees, hears and can press. Each table test builds a fixture that seats the user,
 * instantiates the room template and steps one frame unless told not to; the seat-facing test
 * builds its own device because it needs real seat points. Tests then call the UI or network
 * controller and read the result back from the scene's canvases, texts, graphics and recorded
 * sounds. The seat has to be set before the template is instantiated, since the opening panel
 * depends on it. Time moves only when a test steps or advances the device.
 */
#include "games/checkers/room/UiViewController.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "app/seams/AppSeams.h"
#include "games/boardgames/AudioController.h"
#include "games/boardgames/ConfettiInstantiator.h"
#include "games/boardgames/WinLossController.h"
#include "games/checkers/GameController.h"
#include "games/checkers/room/AlertPopUpController.h"
#include "games/checkers/room/CheckersNetworkController.h"
#include "games/checkers/room/CheckersRoomTemplate.h"
#include "games/testing/CheckersRoomPeers.h"
#include "games/testing/SoundRecorder.h"
#include "home/TesselPositionController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Checkers {
namespace {

using tessel::CheckersNetworkController;
using tessel::Position::TesselPositionController;
using tessel::Position::UserPosition;
using Panel = CheckersUiPanel;

// Stands in for the tutorial; a test flips `playing` in mid-run to block the panels and release
// them again.
struct FakeTutorial : tessel::TutorialView {
    bool playing = false;
    bool IsTutorialPlaying() const override { return playing; }
};

// The room's checkers table on one device, outside any relay room (a table of this client only),
// with the user on a seat of the game table (a negative seat: elsewhere in the room).
struct TableFixture {
    // Declared ahead of the scope and the recorder, which both refer to it: members are built in
    // this order and destroyed in reverse, so the device outlives them.
    platform::Device device;
    platform::DeviceScope scope{&device};
    tessel::testing::SoundRecorder sounds{device};
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    platform::Entity* root = nullptr;
    UiViewController* ui = nullptr;
    GameController* game = nullptr;
    CheckersNetworkController* network = nullptr;

    // Seat 0 plays White, seat 1 plays Black, and higher seats are spectators. With `started`
    // false no frame is stepped, so a test sees what instantiation alone leaves behind.
    explicit TableFixture(int seat = 0, bool started = true) {
        // Both the tutorial seam and the seat are set before the template is instantiated, so that
        // anything asking for them while the room is being set up already gets the test's values.
        tessel::Seam<tessel::TutorialView>::Set(tutorial);
        MoveTo(seat);
        tessel::CheckersRoomTemplate::Register();
        root = platform::Instantiate(tessel::CheckersRoomTemplate::kTemplate);
        ui = root->GetComponent<UiViewController>();
        game = root->GetComponent<GameController>();
        network = root->GetComponent<CheckersNetworkController>();
        if (started) {
            device.StepFrames(1);
        }
        // Drops whatever was recorded during set-up, so that later checks see only sounds the test
        // itself caused.
        sounds.Clear();
    }

    // Where the position controller would put the user; the table hears of it as from its event.
    static void MoveTo(int seat) {
        TesselPositionController::CurrentUserPosition =
            seat >= 0 ? UserPosition::ThirdPartyTable : UserPosition::Family;
        // Away from the table the index is 0, the same as the White seat's, so the index alone
        // does not tell whether the user sits at the game; the position must be read with it.
        TesselPositionController::CurrentUserPositionIndex = seat >= 0 ? seat : 0;
    }
    void Walk(int seat) {
        // Must come first: the call below dereferences both position values, and MoveTo is what
        // fills them.
        MoveTo(seat);
        network->SetupWithNewLocation(*TesselPositionController::CurrentUserPosition,
                                      *TesselPositionController::CurrentUserPositionIndex);
    }

    bool CanvasOn() const { return ui->UICanvas->Enabled(); }
    // False as soon as either button is off, so it cannot show that both are; the wake test checks
    // each one separately.
    bool ConcedeButtonsOn() const {
        return ui->WhiteConcedeButton->Enabled() && ui->BlackConcedeButton->Enabled();
    }
    // The name of the one panel shown, "" for none.
    std::string Shown() const {
        // Names are joined without a separator, so two panels active together would give
        // "StartGamePanelRulesPanel" and fail a comparison with either name. Comparing with one
        // name thus also proves that the others are hidden.
        std::string shown;
        for (const auto* panel :
             {&ui->StartGamePanel, &ui->WinLossPanel, &ui->ConcedePanel, &ui->RulesPanel}) {
            if ((*panel)->ActiveSelf()) {
                shown += (*panel)->Name();
            }
        }
        return shown;
    }
    std::string Header() const { return ui->WinLossHeaderText->GetText(); }
    std::string Line() const { return ui->WinLossDescriptorText->GetText(); }
    // Answers 0 or 180 for the picture's turn about z, or -1 when it is neither. The matching
    // literal is returned rather than a computed angle, so callers may compare it exactly.
    float PictureAngle() const {
        const glm::quat turn = ui->m_WinLossImage->entity()->LocalRotation();
        for (float angle : {0.0f, 180.0f}) {
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // dot product is the cosine of half the angle between the turns, so 0.9999 accepts a
            // difference of roughly 1.6 degrees.
            if (std::abs(glm::dot(turn, glm::quat(glm::radians(glm::vec3(0, 0, angle))))) > 0.9999f) {
                return angle;
            }
        }
        return -1.0f;
    }
    bool ButtonRowShown() const {
        return ui->WinLossPanel->GetComponent<tessel::WinLossController>()->ButtonPanel->ActiveSelf();
    }
    float PromptAlpha(UserColor side) const {
        auto& canvas = side == UserColor::White ? ui->WhiteMoveHelpCanvas : ui->BlackMoveHelpCanvas;
        // Reads only the first graphic under the canvas and needs at least one to exist; the wake
        // test is the one that looks at all of them.
        return canvas->entity()->GetComponentsInChildren<platform::ui::Graphic>(true).front()->Alpha();
    }
};

TEST(CheckersUiViewController, WakesWithConcedeButtonsOffAndPromptsInvisible) {
    TableFixture table(2, false);
    EXPECT_FALSE(table.ui->WhiteConcedeButton->Enabled());
    EXPECT_FALSE(table.ui->BlackConcedeButton->Enabled());
    for (auto* canvas : {table.ui->WhiteMoveHelpCanvas.Get(), table.ui->BlackMoveHelpCanvas.Get()}) {
        for (auto* graphic : canvas->entity()->GetComponentsInChildren<platform::ui::Graphic>(true)) {
            EXPECT_EQ(graphic->Alpha(), 0.0f) << graphic->entity()->Name();
        }
    }
    // The game controller must already be linked to this UI and to the network controller before
    // the first frame.
    EXPECT_EQ(table.game->UiViewComponent, table.ui);
    EXPECT_EQ(table.game->Relay, table.network);
}

TEST(CheckersUiViewController, ShowsOnePanelAtTheTableAndNoneElsewhere) {
    TableFixture table;
    // The concede buttons are expected on exactly when the canvas is off. The last row, 7, names
    // no panel: the value is still stored and the canvas comes on, but all four panels stay
    // hidden.
    const struct {
        int32_t panel;
        const char* shown;
        bool canvas;
    } cases[] = {{-1, "", false},           {0, "StartGamePanel", true}, {1, "WinLossPanel", true},
                 {2, "ConcedePanel", true}, {3, "RulesPanel", true},     {7, "", true}};
    for (const auto& each : cases) {
        table.ui->DisplayUIPanel(each.panel);
        EXPECT_EQ(static_cast<int32_t>(table.ui->currentUiPanel), each.panel);
        EXPECT_EQ(table.CanvasOn(), each.canvas) << each.panel;
        EXPECT_EQ(table.ConcedeButtonsOn(), !each.canvas) << each.panel;
        EXPECT_EQ(table.Shown(), each.shown) << each.panel;
    }
    // Away from the table every request only hides the canvas, and is remembered.
    TableFixture::MoveTo(-1);
    // MoveTo, unlike Walk, does not notify the network controller, so this shows that
    // DisplayUIPanel looks up the user's position itself on each request.
    table.ui->DisplayUIPanel(Panel::Rules);
    EXPECT_EQ(table.ui->currentUiPanel, Panel::Rules);
    EXPECT_FALSE(table.CanvasOn());
    EXPECT_TRUE(table.ConcedeButtonsOn());
}

TEST(CheckersUiViewController, TheWhiteSeatsStartPanelFollowsTheUserAwayAndBack) {
    TableFixture table(0);
    EXPECT_EQ(table.ui->currentUiPanel, Panel::Start);
    EXPECT_TRUE(table.CanvasOn());
    EXPECT_EQ(table.Shown(), "StartGamePanel");
    table.Walk(-1);
    EXPECT_FALSE(table.CanvasOn());
    table.Walk(0);
    EXPECT_TRUE(table.CanvasOn());
    EXPECT_EQ(table.Shown(), "StartGamePanel");

    // Every other starting place gets a fresh room, because the start panel is decided as the room
    // starts: only seat 0 opens with it.
    for (int seat : {-1, 1, 2}) {
        TableFixture other(seat);
        EXPECT_EQ(other.ui->currentUiPanel, Panel::None) << seat;
        EXPECT_FALSE(other.CanvasOn()) << seat;
    }
}

TEST(CheckersUiViewController, DuringATutorialNewGameExitAndPanelChangesDoNothing) {
    TableFixture table(0);
    table.tutorial->playing = true;
    table.ui->StartNewGame(false);
    // State 0 together with a null core means that no game was begun, neither on the network side
    // nor locally.
    EXPECT_EQ(table.network->GetGameState(), 0);
    EXPECT_EQ(table.game->CoreInstance, nullptr);
    table.ui->DisplayUIPanel(Panel::Rules);
    EXPECT_EQ(table.Shown(), "StartGamePanel");
    EXPECT_TRUE(table.CanvasOn());
    table.ui->ExitGame();
    EXPECT_EQ(table.Shown(), "StartGamePanel");

    // The same call now succeeds, which shows that the tutorial alone was holding it back.
    // Starting the game also closes the start panel.
    table.tutorial->playing = false;
    table.ui->StartNewGame(false);
    EXPECT_EQ(table.network->GetGameState(), CheckersNetworkController::kBotGameState);
    EXPECT_NE(table.game->CoreInstance, nullptr);
    EXPECT_FALSE(table.game->IsMultiplayerGame);
    EXPECT_EQ(table.ui->currentUiPanel, Panel::None);
    EXPECT_FALSE(table.CanvasOn());
}

TEST(CheckersUiViewController, ResultTextsSoundAndPictureForEachEnd) {
    // The user wins when seat 0 meets a White win or seat 1 meets a Black win. End type 0 is no
    // moves left, 1 is all captured and 2 is a concession. So {1, false, 2} is Black winning
    // because White conceded. The button row follows the seat, not the result: it shows for seat 0
    // in victory and defeat alike.
    const struct {
        int seat;
        bool whiteWin;
        int32_t endType;
        const char* header;
        const char* line;
        const char* sound;
        float angle;
        bool buttons;
    } cases[] = {
        {0, true, 0, "You win!", "Your opponent has no moves left to make", "Win", 0, true},
        {0, true, 1, "You win!", "You captured all of your opponent's checkers!", "Win", 0, true},
        {1, false, 2, "You win!", "Your opponent conceded!", "Win", 0, false},
        {1, true, 0, "You lose!", "You have no moves left to make", "Lose", 180, false},
        {1, true, 1, "You lose!", "All your checkers were captured", "Lose", 180, false},
        {0, false, 2, "You lose!", "Now's the time to take revenge!", "Lose", 180, true},
    };
    for (const auto& each : cases) {
        // Labels a failure with its row; the third row reads "1 0 2", as the bool prints as a
        // number.
        SCOPED_TRACE(std::to_string(each.seat) + " " + std::to_string(each.whiteWin) + " " +
                     std::to_string(each.endType));
        TableFixture table(each.seat);
        // A two-player game, so that the Black seat sees its result.
        table.network->StartCheckers(true, true);
        // Cleared again after the start, so that the first recorded name is the result's sound and
        // not one from starting the game.
        table.sounds.Clear();
        table.ui->GameEnd(each.whiteWin, each.endType);
        EXPECT_TRUE(table.game->CoreInstance->GameEnd);
        EXPECT_EQ(table.ui->currentUiPanel, Panel::WinLoss);
        EXPECT_EQ(table.Header(), each.header);
        EXPECT_EQ(table.Line(), each.line);
        EXPECT_EQ(table.PictureAngle(), each.angle);
        EXPECT_EQ(table.ButtonRowShown(), each.buttons);
        EXPECT_TRUE(table.ui->confettiInstantiator->delayConfetti);
        // An ASSERT, because front() on an empty list is undefined; a failure here ends the whole
        // test, later rows included.
        ASSERT_FALSE(table.sounds.Names().empty());
        EXPECT_EQ(table.sounds.Names().front(), each.sound);
    }
}

TEST(CheckersUiViewController, SpectatorsAndTheBotGamesBlackSeatSeeNoResult) {
    TableFixture spectator(2);
    spectator.network->StartCheckers(true, true);
    spectator.sounds.Clear();
    spectator.ui->GameEnd(true, 1);
    // For a spectator the result panel still becomes the current one, but no sound plays and the
    // confetti is not set off.
    EXPECT_EQ(spectator.ui->currentUiPanel, Panel::WinLoss);
    EXPECT_EQ(spectator.Header(), "");
    EXPECT_TRUE(spectator.sounds.Names().empty());
    EXPECT_FALSE(spectator.ui->confettiInstantiator->delayConfetti);

    TableFixture black(1);
    black.network->StartCheckers(false, true);
    // In a game against the bot the Black seat belongs to no user, so asking to concede from it
    // opens nothing.
    black.ui->OnConcedeSelect();
    EXPECT_EQ(black.ui->currentUiPanel, Panel::None);
    black.ui->GameEnd(true, 0);
    // The game itself is still marked as ended, even though this seat is shown no panel.
    EXPECT_TRUE(black.game->CoreInstance->GameEnd);
    EXPECT_EQ(black.ui->currentUiPanel, Panel::None);
    EXPECT_FALSE(black.CanvasOn());
}

TEST(CheckersUiViewController, AMovePromptFadesInHoldsAndFadesOutOnceAtATime) {
    TableFixture table(1);
    table.network->StartCheckers(true, true);
    // Only the canvas on the user's own side is active once the game has started.
    EXPECT_TRUE(table.ui->BlackMoveHelpCanvas->entity()->ActiveSelf());
    EXPECT_FALSE(table.ui->WhiteMoveHelpCanvas->entity()->ActiveSelf());
    table.ui->DisplayMovePrompt(UserColor::Black);
    EXPECT_TRUE(table.ui->_displayingMoveHelp);
    // A prompt takes 0.2 s to fade in, holds for 1 s and fades out in 0.2 s, about 1.4 s in all.
    // At 0.25 s it is fully visible.
    table.device.Advance(0.25);
    EXPECT_FLOAT_EQ(table.PromptAlpha(UserColor::Black), 1.0f);
    // A second prompt while one shows is ignored.
    table.ui->DisplayMovePrompt(UserColor::White);
    EXPECT_EQ(table.PromptAlpha(UserColor::White), 0.0f);
    // Now at 1.15 s, just short of the 1.2 s at which the fade-out begins.
    table.device.Advance(0.9);
    EXPECT_FLOAT_EQ(table.PromptAlpha(UserColor::Black), 1.0f) << "held for a second";
    EXPECT_TRUE(table.ui->_displayingMoveHelp);
    // Now at 1.45 s, past the end of the fade; the flag has dropped, so another prompt could be
    // shown.
    table.device.Advance(0.3);
    EXPECT_FLOAT_EQ(table.PromptAlpha(UserColor::Black), 0.0f);
    EXPECT_FALSE(table.ui->_displayingMoveHelp);
}

TEST(CheckersUiViewController, ThePanelsTurnTowardTheUsersSeat) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    // Holds back waking until the seat list is filled, so that the position controller does not
    // wake with an empty one.
    device.SuspendWake();
    auto* positions = platform::Entity::Create("Positions")->AddComponent<TesselPositionController>();
    tessel::Position::MajorPositionData table;
    table.position = UserPosition::ThirdPartyTable;
    // Four seats, each 2 units from the point x 0, z 1 where the table is placed below, one on
    // every side.
    for (glm::vec3 seat :
         {glm::vec3(0, 1, -1), glm::vec3(0, 1, 3), glm::vec3(-2, 1, 1), glm::vec3(2, 1, 1)}) {
        platform::Entity* point = platform::Entity::Create("Seat");
        point->SetPosition(seat);
        table.spawnPoints.emplace_back(point);
    }
    // push_back copies the entry, so the seats have to be in it by now. The local `table` keeps
    // its own list of the same seats for the checks below.
    positions->majorPositions.push_back(table);
    device.ResumeWake();
    TableFixture::MoveTo(0);
    tessel::CheckersRoomTemplate::Register();
    platform::Entity* root = platform::Instantiate(tessel::CheckersRoomTemplate::kTemplate);
    root->SetPosition({0, 0.75f, 1});
    device.StepFrames(1);
    auto* ui = root->GetComponent<UiViewController>();
    platform::Entity* canvas = ui->UICanvas->entity();
    for (int seat = 0; seat < 4; ++seat) {
        TableFixture::MoveTo(seat);
        ui->FaceCurrentUserPosition();
        const glm::vec3 euler = canvas->LocalEulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 1e-3) << seat;
        EXPECT_NEAR(euler.z, 0.0f, 1e-3) << seat;
        // Level, looking from the seat across to the canvas.
        glm::vec3 along = canvas->Position() - table.spawnPoints[static_cast<size_t>(seat)]->Position();
        // Height is dropped because the canvas should turn only about the vertical axis. The limit
        // of 0.999 below allows about 2.5 degrees of error.
        along.y = 0;
        EXPECT_GT(glm::dot(canvas->Forward(), glm::normalize(along)), 0.999f) << seat;
    }
    (void)positions;
}

TEST(CheckersUiViewController, AnAlertSitsOnTheFirstCanvas) {
    TableFixture table;
    AlertPopUpController* alert = AlertPopUpController::ShowAlertPopUp("The board is being set up");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->AlertPopUpMessage->GetText(), "The board is being set up");
    platform::Entity* popUp = alert->entity();
    // Checked with ASSERT because the next line dereferences the parent.
    ASSERT_NE(popUp->Parent(), nullptr);
    EXPECT_NE(popUp->Parent()->GetComponent<platform::ui::Canvas>(), nullptr);
    // Being placed under the canvas must not leave the pop-up scaled, shifted or resized.
    EXPECT_EQ(popUp->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(popUp->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(popUp->GetComponent<platform::ui::RectTransform>()->SizeDelta(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace Checkers
