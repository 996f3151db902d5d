/*
 * Shows one panel at a time over the table, fades move prompts in and out, and presents the end of
 * a game from the local user's point of view. Awake links the controller to the board and
 * OnDestroy undoes that link. Panel changes go through DisplayUIPanel, which records the choice
 * and lets DisplayCanvas switch the concede buttons opposite to the canvas. What a user sees or
 * may do depends on SeatColor, asked of the network layer at each use. The controls pass decisions
 * on to ChessNetworkController when an instance exists.
 */
#include "games/chess/room/ChessUiViewController.h"

#include <glm/vec3.hpp>

#include "games/boardgames/AudioController.h"
#include "games/boardgames/BoardGameTexts.h"
#include "games/boardgames/ConfettiInstantiator.h"
#include "games/boardgames/TableCanvas.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/room/ChessWinLossController.h"
#include "platform/core/Entity.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace Chess {
namespace {

using tessel::AudioController;
using tessel::ChessNetworkController;
using BoardMode = tessel::cgChessBoardScript::BoardMode;

// Degrees around z, applied to the result image when the local user has not won.
constexpr float kUpsideDown = 180.0f;

using tessel::boardgames::GraphicsUnder;
using tessel::boardgames::SetActiveIfSet;
using tessel::boardgames::SetTextIfSet;

// Holds a prompt on screen, then fades it out; the next prompt may start as the fade begins.
platform::Routine holdThenFadeOut(platform::Ref<platform::ui::Graphic> graphic, bool* displaying) {
    co_await platform::WaitForSeconds(ChessUiViewController::kPromptHoldSeconds);
    // The graphic may have been destroyed during the wait, so the reference is tested again before
    // it is used.
    if (!graphic) {
        co_return;
    }
    platform::Tweens::Fade(graphic.Get(), 0.0f, ChessUiViewController::kPromptFadeSeconds);
    *displaying = false;
}

}  // namespace

void ChessUiViewController::Awake() {
    gInstance = platform::Ref<ChessUiViewController>(this);
    // A board assigned beforehand is kept; otherwise the one on the same entity is used.
    if (!m_Board) {
        m_Board = platform::Ref<tessel::cgChessBoardScript>(GetComponent<tessel::cgChessBoardScript>());
    }
    if (m_Board) {
        m_Board->m_ChessUiViewController = this;
    }
    // No panel is open yet, but conceding stays off until the first call that closes the canvas,
    // such as DisplayUIPanel with None.
    SetConcedeButtonsEnabled(false);
    for (platform::ui::Canvas* canvas : {WhiteMoveHelpCanvas.Get(), BlackMoveHelpCanvas.Get()}) {
        for (platform::ui::Graphic* graphic : GraphicsUnder(canvas)) {
            // Prompts start invisible, and DisplayMovePrompt later raises the alpha from zero.
            graphic->SetAlpha(0.0f);
        }
    }
}

void ChessUiViewController::OnDestroy() {
    // The link is cleared only if it still points here, so a controller that has taken over the
    // board stays connected.
    if (m_Board && m_Board->m_ChessUiViewController == this) {
        m_Board->m_ChessUiViewController = nullptr;
    }
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<ChessUiViewController>();
    }
}

tessel::ChessUserColor ChessUiViewController::SeatColor() {
    return ChessNetworkController::LocalUserColor();
}

// ---- Panels ----

void ChessUiViewController::DisplayUIPanel(ChessUiPanel panel) {
    // Recorded before anything is shown, so that ResetUiForNewPosition can apply the same panel
    // again. Hiding all four panels first means that the switch below only has to turn one on.
    currentUiPanel = panel;
    for (const auto& each : {StartGamePanel, WinLossPanel, ConcedePanel, RulesPanel}) {
        SetActiveIfSet(each, false);
    }
    if (panel == ChessUiPanel::None) {
        DisplayCanvas(false);
        return;
    }
    DisplayCanvas(true);
    switch (panel) {
        case ChessUiPanel::Start:
            SetActiveIfSet(StartGamePanel, true);
            break;
        case ChessUiPanel::WinLoss:
            SetActiveIfSet(WinLossPanel, true);
            break;
        case ChessUiPanel::Concede:
            SetActiveIfSet(ConcedePanel, true);
            break;
        case ChessUiPanel::Rules:
            SetActiveIfSet(RulesPanel, true);
            break;
        default:
            break;
    }
}

void ChessUiViewController::DisplayUIPanel(int32_t panel) {
    // Valid numbers run from -1 (None) to 3 (Rules). Another value, such as 7, reaches the default
    // case: the canvas is on, but no panel is active.
    DisplayUIPanel(static_cast<ChessUiPanel>(panel));
}

void ChessUiViewController::DisplayCanvas(bool enable) {
    if (UICanvas) {
        UICanvas->SetEnabled(enable);
    }
    // Keeps the concede buttons usable only while no panel is open, even if no canvas has been
    // set.
    SetConcedeButtonsEnabled(!enable);
}

void ChessUiViewController::SetConcedeButtonsEnabled(bool enabled) {
    for (platform::ui::Button* button : {WhiteConcedeButton.Get(), BlackConcedeButton.Get()}) {
        if (button) {
            button->SetEnabled(enabled);
        }
    }
}

void ChessUiViewController::ConfigureUiFromUserColor() {
    const ChessUserColor color = SeatColor();
    DisplayMoveHelpCanvas(color);
    // Black has no start panel, so any open panel is closed, which also enables the concede
    // buttons. White's start panel comes from InitializeUi.
    if (color == ChessUserColor::Black) {
        DisplayUIPanel(ChessUiPanel::None);
    }
}

void ChessUiViewController::DisplayMoveHelpCanvas(ChessUserColor color) {
    // Someone without a seat changes nothing; for the other colors exactly one side's prompt
    // canvas is left active, where both are set.
    if (color == ChessUserColor::Inactive) {
        return;
    }
    const bool black = color == ChessUserColor::Black;
    if (BlackMoveHelpCanvas) {
        BlackMoveHelpCanvas->entity()->SetActive(black);
    }
    if (WhiteMoveHelpCanvas) {
        WhiteMoveHelpCanvas->entity()->SetActive(!black);
    }
}

void ChessUiViewController::InitializeUi() {
    if (SeatColor() == ChessUserColor::White) {
        DisplayUIPanel(ChessUiPanel::Start);
    }
}

void ChessUiViewController::ResetUiForNewPosition() {
    // Runs the whole panel change again, so the canvas and the concede buttons are brought back in
    // line with the recorded panel as well.
    DisplayUIPanel(currentUiPanel);
}

void ChessUiViewController::FaceCurrentUserPosition(int32_t seat) {
    // Seat 1 is Black; every other number is treated as the White side, including its restart
    // controls.
    const bool blackSeat = seat == 1;
    for (const auto& control : restartButtons) {
        SetActiveIfSet(control, !blackSeat);
    }
    if (UICanvas) {
        UICanvas->entity()->SetLocalEulerAngles(blackSeat ? glm::vec3(0) : glm::vec3(0, -180, 0));
    }
}

// ---- Controls ----

void ChessUiViewController::OnConcedeSelect() {
    // White may concede in either mode. Black may do so only in a game between two players, and a
    // missing board counts as not being one. Inactive users get no panel.
    const ChessUserColor color = SeatColor();
    const bool twoPlayers = m_Board && m_Board->Mode == BoardMode::PlayerVsPlayer;
    if (color == ChessUserColor::White || (color == ChessUserColor::Black && twoPlayers)) {
        DisplayUIPanel(ChessUiPanel::Concede);
    }
}

void ChessUiViewController::OnDecideConcede(bool conceded) {
    // Closed before the concession is sent, so that a result panel opened during OnConcede is not
    // closed again by this call.
    DisplayUIPanel(ChessUiPanel::None);
    if (conceded) {
        if (ChessNetworkController* network = ChessNetworkController::Instance()) {
            network->OnConcede(SeatColor());
        }
    }
}

void ChessUiViewController::StartNewGame(bool isMultiplayerGame) {
    if (ChessNetworkController* network = ChessNetworkController::Instance()) {
        network->StartChess(isMultiplayerGame, true);
    }
    DisplayUIPanel(ChessUiPanel::None);
}

void ChessUiViewController::ExitGame() {
    if (ChessNetworkController* network = ChessNetworkController::Instance()) {
        // The room properties are reset before the experience is left.
        network->ResetRoomProps();
    }
    DisplayUIPanel(ChessUiPanel::None);
    tessel::TesselThirdPartyExperienceController::ExitExperience();
}

void ChessUiViewController::EndMyGame() {
    GameEnd(true, false, EndGameType::Stalemate);
}

// ---- Prompts ----

void ChessUiViewController::DisplayMovePrompt(ChessUserColor userColor, const std::string& message) {
    // A prompt that arrives while another is showing is dropped, not queued. The flag stays set
    // through the 0.2 s fade in and the 1 s hold, so the next one can start after about 1.2 s.
    if (_displayingMoveHelp) {
        return;
    }
    _displayingMoveHelp = true;
    platform::ui::Canvas* canvas =
        userColor == ChessUserColor::White ? WhiteMoveHelpCanvas.Get() : BlackMoveHelpCanvas.Get();
    for (platform::ui::Graphic* graphic : GraphicsUnder(canvas)) {
        // The previous prompt may still be fading out, because the flag clears when that fade
        // begins. Killing the tween keeps it from pulling the alpha down against the new fade in.
        platform::Tweens::Kill(graphic);
        graphic->SetAlpha(0.0f);
        // The callback holds a reference instead of the raw pointer, so holdThenFadeOut can notice
        // that the graphic is gone.
        platform::Ref<platform::ui::Graphic> handle(graphic);
        platform::Tweens::Fade(graphic, 1.0f, kPromptFadeSeconds).OnComplete([this, handle] {
            StartRoutine(holdThenFadeOut(handle, &_displayingMoveHelp));
        });
    }
    // Both labels get the message, but only the canvas chosen above is faded in.
    SetTextIfSet(m_WhiteMoveText, message);
    SetTextIfSet(m_BlackMoveText, message);
    platform::Entity* parent = m_WhiteMoveText ? m_WhiteMoveText->entity()->Parent() : nullptr;
    if (!parent) {
        return;
    }
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
        parent->GetComponent<platform::ui::RectTransform>());
    if (auto* row = parent->GetComponent<platform::ui::HorizontalLayoutGroup>()) {
        // Axis 0 is measured and placed before axis 1, so the second pass works with the sizes set
        // by the first.
        row->CalculateLayout(0);
        row->SetLayout(0);
        row->CalculateLayout(1);
        row->SetLayout(1);
    }
}

// ---- Results ----

void ChessUiViewController::GameEnd(bool whiteWin, bool blackWins, EndGameType endGameType) {
    const ChessUserColor color = SeatColor();
    ChessNetworkController* network = ChessNetworkController::Instance();
    // In a game against the engine the Black seat is not the opponent, so whoever sits there gets
    // no result.
    if (network && color == ChessUserColor::Black &&
        network->GetGameState() == ChessNetworkController::kPlayerVsEngineState) {
        return;
    }
    DisplayCanvas(true);
    DisplayUIPanel(ChessUiPanel::WinLoss);
    // Onlookers see the panel, but nothing below runs for them: no confetti, sound, new texts or
    // change to the buttons.
    if (color == ChessUserColor::Inactive) {
        return;
    }
    const bool won =
        (whiteWin && color == ChessUserColor::White) || (blackWins && color == ChessUserColor::Black);
    if (confettiInstantiator) {
        // Started for a loss or a draw too, with won telling CreateConfetti which it is. The
        // routine runs on the instantiator, which also keeps its handle.
        confettiInstantiator->delayConfetti =
            confettiInstantiator->StartRoutine(confettiInstantiator->CreateConfetti(won));
    }
    ShowResult(won, whiteWin || blackWins, endGameType);
    if (auto* buttons =
            WinLossPanel ? WinLossPanel->GetComponent<tessel::ChessWinLossController>() : nullptr) {
        // Only White gets the result panel's buttons, in keeping with the restart controls that
        // seat 1 does not see.
        if (color == ChessUserColor::White) {
            buttons->EnableButtonPanel();
        } else {
            buttons->DisableButtonPanel();
        }
    }
}

void ChessUiViewController::ShowResult(bool won, bool decided, EndGameType endGameType) {
    // The draw header stands unless a branch below replaces it. For example, if White mates, Black
    // arrives with won false and decided true and reads "You lose!" with the checkmated line; with
    // both false the result is a draw.
    std::string header = kDrawHeader;
    std::string line;
    if (won) {
        header = kWinHeader;
        // A win by the opponent's concession says so, as the checkers table does.
        line =
            endGameType == EndGameType::Concede ? tessel::boardgames::kOpponentConceded : kCheckmatedOpponent;
    } else if (decided) {
        header = kLoseHeader;
        line = endGameType == EndGameType::Concede ? kConceded : kCheckmated;
    } else {
        // Any draw that is not a stalemate is reported as insufficient material.
        line = endGameType == EndGameType::Stalemate ? kStalemate : kInsufficientMaterial;
    }
    if (AudioController* audio = AudioController::Instance()) {
        // There are only two sounds here, so a draw plays the losing one. The image below follows
        // the same split and is turned over for a draw.
        audio->PlayOneShotAudio(won ? AudioController::AudioType::Win : AudioController::AudioType::Lose,
                                glm::vec3(0));
    }
    SetTextIfSet(WinLossHeaderText, header);
    SetTextIfSet(WinLossDescriptorText, line);
    if (m_WinLossImage) {
        m_WinLossImage->entity()->SetLocalEulerAngles({0, 0, won ? 0.0f : kUpsideDown});
    }
}

}  // namespace Chess
