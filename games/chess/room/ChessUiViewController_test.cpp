/*
 * Builds the chess room afresh for each fixture and checks what its UI controller shows to a
 * White, Black or spectator seat: panels, concede buttons, result texts, sound and move prompts.
 * ChessUiFixture fixes the seat colour, instantiates the room and usually runs one frame; the
 * tests then call the controller directly and read the outcome through its public references or
 * the fixture's helpers. The seat colour is set through a static call, not on the room, so each
 * fixture sets it again before building. Time is moved by hand with StepFrames and Advance.
 */
#include "games/chess/room/ChessUiViewController.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

#include "games/boardgames/AudioController.h"
#include "games/boardgames/ConfettiInstantiator.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/room/ChessRoomTemplate.h"
#include "games/chess/room/ChessWinLossController.h"
#include "games/testing/SoundRecorder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Chess {
namespace {

using tessel::ChessNetworkController;
using tessel::ChessUserColor;
using Panel = ChessUiViewController::ChessUiPanel;
using EndGameType = tessel::cgChessBoardScript::EndGameType;
using BoardMode = tessel::cgChessBoardScript::BoardMode;

// The room's chess table on one device, outside any relay room, for a seat colour.
struct ChessUiFixture {
    // Must stay declared before scope and sounds: members are initialised in this order, and both
    // take the device.
    platform::Device device;
    platform::DeviceScope scope{&device};
    ChessUiViewController* ui = nullptr;
    tessel::testing::SoundRecorder sounds{device};

    // With started false the room is instantiated but no frame has run, which lets a test look at
    // the state before the first step.
    explicit ChessUiFixture(ChessUserColor seat = ChessUserColor::Inactive, bool started = true) {
        ChessNetworkController::SetLocalUserColor(seat);
        tessel::ChessRoomTemplate::Register();
        platform::Entity* root = platform::Instantiate(tessel::ChessRoomTemplate::kTemplate);
        ui = root->GetComponent<ChessUiViewController>();
        auto* audio = root->GetComponent<tessel::AudioController>();
        // The clip names are what the recorder reports, so the outcome test can compare against
        // "Win" and "Lose".
        audio->WinAudioClip = std::make_shared<platform::AudioClip>("Win", 1.0f);
        audio->LoseAudioClip = std::make_shared<platform::AudioClip>("Lose", 1.0f);
        if (started) {
            device.StepFrames(1);
        }
        // Drops whatever was recorded during set-up, so Names() lists just the sounds a test
        // causes itself.
        sounds.Clear();
    }

    bool CanvasOn() const { return ui->UICanvas->Enabled(); }
    // False means that at least one button is off, not that both are.
    bool ConcedeButtonsOn() const {
        return ui->WhiteConcedeButton->Enabled() && ui->BlackConcedeButton->Enabled();
    }
    std::string Header() const { return ui->WinLossHeaderText->GetText(); }
    std::string Line() const { return ui->WinLossDescriptorText->GetText(); }
    // The picture's turn about its local Z axis, as 0 or 180 degrees (-1: neither).
    float PictureAngle() const {
        const glm::quat turn = ui->m_WinLossImage->entity()->LocalRotation();
        for (float angle : {0.0f, 180.0f}) {
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // dot product is the cosine of half the angle between the two turns: a picture at 180
            // degrees gives 0 against the 0 candidate and 1 against its own. The limit of 0.9999
            // allows about 1.6 degrees.
            if (std::abs(glm::dot(turn, glm::quat(glm::radians(glm::vec3(0, 0, angle))))) > 0.9999f) {
                return angle;
            }
        }
        return -1.0f;
    }
    bool ButtonRowShown() const {
        // Reads the same object that EnableButtonPanel and DisableButtonPanel switch.
        return ui->WinLossPanel->GetComponent<tessel::ChessWinLossController>()->ButtonPanel->ActiveSelf();
    }
    float PromptAlpha(ChessUiViewController::ChessUserColor side) const {
        // Any side but White, Inactive included, reads Black's canvas. The first graphic speaks
        // for the whole canvas, which must hold at least one.
        auto& canvas = side == ChessUserColor::White ? ui->WhiteMoveHelpCanvas : ui->BlackMoveHelpCanvas;
        return canvas->entity()->GetComponentsInChildren<platform::ui::Graphic>(true).front()->Alpha();
    }
};

TEST(ChessUiViewController, WakesWithConcedeButtonsOffAndPromptsInvisible) {
    ChessUiFixture table(ChessUserColor::Inactive, false);
    // The buttons are checked one by one because ConcedeButtonsOn would already be false with a
    // single one off.
    EXPECT_FALSE(table.ui->WhiteConcedeButton->Enabled());
    EXPECT_FALSE(table.ui->BlackConcedeButton->Enabled());
    for (auto* canvas : {table.ui->WhiteMoveHelpCanvas.Get(), table.ui->BlackMoveHelpCanvas.Get()}) {
        for (auto* graphic : canvas->entity()->GetComponentsInChildren<platform::ui::Graphic>(true)) {
            EXPECT_EQ(graphic->Alpha(), 0.0f) << graphic->entity()->Name();
        }
    }
    // Once started, a spectator's table outside a game shows no panel and leaves the table to the players.
    table.device.StepFrames(1);
    EXPECT_EQ(table.ui->currentUiPanel, Panel::None);
    EXPECT_TRUE(table.ConcedeButtonsOn());
}

TEST(ChessUiViewController, ShowsOnePanelOrHandsTheTableBack) {
    ChessUiFixture table;
    const struct {
        int32_t panel;
        const char* shown;  // null: none
        // Also settles the concede buttons, which are expected to be in the opposite state. Panel
        // 7 matches none of the four panels, yet still turns the canvas on and the buttons off.
        bool canvas;
    } cases[] = {{-1, nullptr, false},      {0, "StartGamePanel", true}, {1, "WinLossPanel", true},
                 {2, "ConcedePanel", true}, {3, "RulesPanel", true},     {7, nullptr, true}};
    // All cases run on one table without a reset, so each also checks that the panel before it was
    // closed: showing 1 must hide the StartGamePanel left by 0.
    for (const auto& each : cases) {
        table.ui->DisplayUIPanel(each.panel);
        EXPECT_EQ(static_cast<int32_t>(table.ui->currentUiPanel), each.panel);
        EXPECT_EQ(table.CanvasOn(), each.canvas) << each.panel;
        EXPECT_EQ(table.ConcedeButtonsOn(), !each.canvas) << each.panel;
        for (const auto* panel : {&table.ui->StartGamePanel, &table.ui->WinLossPanel, &table.ui->ConcedePanel,
                                  &table.ui->RulesPanel}) {
            // The null check comes first, so a name is never compared with a null pointer.
            const bool expected = each.shown && (*panel)->Name() == each.shown;
            EXPECT_EQ((*panel)->ActiveSelf(), expected) << each.panel << " " << (*panel)->Name();
        }
    }
}

TEST(ChessUiViewController, TurnsForTheSeat) {
    ChessUiFixture table;
    // Seat 1 sits between the others so that the turn is checked both ways: unrotated with the
    // restart button hidden for 1, then back to -180 degrees with the button shown for 2.
    for (int32_t seat : {0, 1, 2, 3}) {
        table.ui->FaceCurrentUserPosition(seat);
        const bool black = seat == 1;
        EXPECT_EQ(table.ui->restartButtons.front()->ActiveSelf(), !black) << seat;
        const glm::quat expected(glm::radians(black ? glm::vec3(0) : glm::vec3(0, -180, 0)));
        EXPECT_GT(std::abs(glm::dot(table.ui->UICanvas->entity()->LocalRotation(), expected)), 0.9999f)
            << seat;
    }
}

TEST(ChessUiViewController, StartPanelAndConcedePanelBelongToTheirSeats) {
    const struct {
        ChessUserColor seat;
        BoardMode mode;
        bool startPanel;
        bool mayConcede;
    } cases[] = {
        {ChessUserColor::White, BoardMode::PlayerVsEngine, true, true},
        {ChessUserColor::White, BoardMode::PlayerVsPlayer, true, true},
        {ChessUserColor::Black, BoardMode::PlayerVsPlayer, false, true},
        {ChessUserColor::Black, BoardMode::PlayerVsEngine, false, false},
        {ChessUserColor::Inactive, BoardMode::PlayerVsPlayer, false, false},
    };
    for (const auto& each : cases) {
        ChessUiFixture table(each.seat);
        // Judged before the mode is set below, so the start panel depends here on the seat alone.
        EXPECT_EQ(table.ui->currentUiPanel == Panel::Start, each.startPanel);
        // White's table opens on the start panel; clearing it makes sure that a concede panel seen
        // later comes from OnConcedeSelect.
        table.ui->DisplayUIPanel(Panel::None);
        table.ui->m_Board->Mode = each.mode;
        table.ui->OnConcedeSelect();
        EXPECT_EQ(table.ui->currentUiPanel == Panel::Concede, each.mayConcede)
            << platform::EnumName(each.seat).value_or("?") << " "
            << platform::EnumName(each.mode).value_or("?");
    }
}

TEST(ChessUiViewController, ResultTextsSoundsAndPictureForEachOutcome) {
    const struct {
        ChessUserColor seat;
        bool whiteWin, blackWins;
        // With a winner, Stalemate is expected to give the checkmate lines; it stands for a draw
        // when both win flags are false.
        EndGameType type;
        const char* header;
        const char* line;
        // A draw is expected to sound and look like a loss: the "Lose" clip and the picture turned
        // by 180 degrees.
        const char* sound;
        float angle;
    } cases[] = {
        {ChessUserColor::White, true, false, EndGameType::Stalemate, "You win!",
         "You've checkmated your opponent!", "Win", 0},
        // White gave up: Black wins.
        {ChessUserColor::Black, false, true, EndGameType::Concede, "You win!", "Your opponent conceded!",
         "Win", 0},
        // Black gave up.
        {ChessUserColor::Black, true, false, EndGameType::Concede, "You lose!", "You Conceded!", "Lose", 180},
        {ChessUserColor::Black, true, false, EndGameType::Stalemate, "You lose!", "You've been checkmated!",
         "Lose", 180},
        {ChessUserColor::White, false, false, EndGameType::Stalemate, "Draw!",
         "The game ended in a draw by stalemate! No legal moves available to player whose turn it is.",
         "Lose", 180},
        {ChessUserColor::Black, false, false, EndGameType::Material, "Draw!",
         "The game ended in a draw by insufficient material! ", "Lose", 180},
    };
    for (const auto& each : cases) {
        // A new room for each case starts with an empty sound list, so the comparison below also
        // proves that exactly one clip was played.
        ChessUiFixture table(each.seat);
        table.ui->GameEnd(each.whiteWin, each.blackWins, each.type);
        SCOPED_TRACE(each.line);
        EXPECT_EQ(table.ui->currentUiPanel, Panel::WinLoss);
        EXPECT_TRUE(table.CanvasOn());
        EXPECT_EQ(table.Header(), each.header);
        EXPECT_EQ(table.Line(), each.line);
        EXPECT_EQ(table.PictureAngle(), each.angle);
        EXPECT_EQ(table.sounds.Names(), std::vector<std::string>{each.sound});
        // Expected after losses and draws too, not just after a win.
        EXPECT_TRUE(table.ui->confettiInstantiator->delayConfetti);
        // The row follows the seat, not the result: Black wins the second case and still gets no
        // buttons.
        EXPECT_EQ(table.ButtonRowShown(), each.seat == ChessUserColor::White);
    }
}

TEST(ChessUiViewController, SpectatorSeesTheResultPanelWithoutNewTextsSoundOrConfetti) {
    ChessUiFixture table(ChessUserColor::Inactive);
    // The same call gives a seated player texts and a sound, as the outcome test shows; here just
    // the panel may change.
    table.ui->GameEnd(true, false, EndGameType::Concede);
    EXPECT_EQ(table.ui->currentUiPanel, Panel::WinLoss);
    EXPECT_EQ(table.Header(), "");
    EXPECT_EQ(table.Line(), "");
    EXPECT_TRUE(table.sounds.Names().empty());
    EXPECT_FALSE(table.ui->confettiInstantiator->delayConfetti);
}

TEST(ChessUiViewController, EndMyGameIsAWhiteWinOnThisTableOnly) {
    ChessUiFixture table(ChessUserColor::White);
    // Expected to give White the same texts as GameEnd(true, false, Stalemate) in the outcome
    // test.
    table.ui->EndMyGame();
    EXPECT_EQ(table.Header(), "You win!");
    EXPECT_EQ(table.Line(), "You've checkmated your opponent!");
}

TEST(ChessUiViewController, MovePromptFadesInHoldsAndFadesOutOneAtATime) {
    ChessUiFixture table(ChessUserColor::Black);
    table.ui->DisplayMovePrompt(ChessUserColor::Black, "Not your turn to move");
    EXPECT_TRUE(table.ui->_displayingMoveHelp);
    // The message goes to both sides' texts, while the side passed in decides which canvas fades
    // in.
    EXPECT_EQ(table.ui->m_WhiteMoveText->GetText(), "Not your turn to move");
    EXPECT_EQ(table.ui->m_BlackMoveText->GetText(), "Not your turn to move");
    // The steps add up to a running clock: 0.1 s is inside the fade-in, 0.7 s in the hold, 1.3 s
    // just after the flag clears and 1.6 s after the fade-out.
    table.device.Advance(0.1);
    const float fadingIn = table.PromptAlpha(ChessUserColor::Black);
    EXPECT_GT(fadingIn, 0.0f);
    EXPECT_LT(fadingIn, 1.0f);
    EXPECT_EQ(table.PromptAlpha(ChessUserColor::White), 0.0f);

    // A second refusal while the first shows is dropped.
    table.ui->DisplayMovePrompt(ChessUserColor::Black, "No available moves for this piece");
    EXPECT_EQ(table.ui->m_BlackMoveText->GetText(), "Not your turn to move");

    table.device.Advance(0.6);
    EXPECT_EQ(table.PromptAlpha(ChessUserColor::Black), 1.0f);
    EXPECT_TRUE(table.ui->_displayingMoveHelp);
    // The flag clears as the fade-out starts, 1.2 s in; the prompt is gone by 1.4 s.
    table.device.Advance(0.6);
    EXPECT_FALSE(table.ui->_displayingMoveHelp);
    table.device.Advance(0.3);
    EXPECT_EQ(table.PromptAlpha(ChessUserColor::Black), 0.0f);

    // Accepted because the flag has cleared. The side is White although the seat is Black, so the
    // argument and not the seat picks the canvas.
    table.ui->DisplayMovePrompt(ChessUserColor::White, "No available moves for this piece");
    EXPECT_EQ(table.ui->m_BlackMoveText->GetText(), "No available moves for this piece");
    table.device.Advance(0.3);
    EXPECT_EQ(table.PromptAlpha(ChessUserColor::White), 1.0f);
}

TEST(ChessUiViewController, PromptSideFollowsTheSeatColour) {
    ChessUiFixture table(ChessUserColor::Black);
    table.ui->ConfigureUiFromUserColor();
    EXPECT_TRUE(table.ui->BlackMoveHelpCanvas->entity()->ActiveSelf());
    EXPECT_FALSE(table.ui->WhiteMoveHelpCanvas->entity()->ActiveSelf());
    // Inactive must leave the choice as it was, so this call needs a side already picked, here
    // Black's from the seat colour.
    table.ui->DisplayMoveHelpCanvas(ChessUserColor::Inactive);
    EXPECT_TRUE(table.ui->BlackMoveHelpCanvas->entity()->ActiveSelf());
    table.ui->DisplayMoveHelpCanvas(ChessUserColor::White);
    EXPECT_TRUE(table.ui->WhiteMoveHelpCanvas->entity()->ActiveSelf());
    EXPECT_FALSE(table.ui->BlackMoveHelpCanvas->entity()->ActiveSelf());
}

}  // namespace
}  // namespace Chess
