/*
 * Runs the checkers table's panels, concede buttons, move prompts and result display for the local
 * user. Panel changes go through DisplayUIPanel, which remembers the requested panel and switches
 * the canvas and the concede buttons in opposite directions. The control handlers change the panel
 * and pass the decision on to CheckersNetworkController, while GameEnd marks the game as over and
 * presents the outcome. The user's colour, read from the game controller, decides what is shown.
 * Awake links this object to the game controller and OnDestroy undoes the link.
 */
#include "games/checkers/room/UiViewController.h"

#include <glm/vec3.hpp>

#include "app/seams/AppSeams.h"
#include "games/boardgames/AudioController.h"
#include "games/boardgames/BoardGameTexts.h"
#include "games/boardgames/ConfettiInstantiator.h"
#include "games/boardgames/TableCanvas.h"
#include "games/boardgames/WinLossController.h"
#include "games/checkers/GameController.h"
#include "games/checkers/room/CheckersNetworkController.h"
#include "home/TesselPositionController.h"
#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Checkers {
namespace {

using tessel::AudioController;
using tessel::CheckersNetworkController;
using tessel::boardgames::GraphicsUnder;
using tessel::boardgames::SetActiveIfSet;
using tessel::boardgames::SetTextIfSet;
using tessel::Position::TesselPositionController;
using tessel::Position::UserPosition;

constexpr float kUpsideDown = 180.0f;

// Words the outcome from the local player's side: for NoMovesLeft, a winner reads that the
// opponent cannot move and a loser that they cannot. An end type outside the three cases gives
// null, and ShowResult then leaves the descriptor text unchanged.
const char* ResultLine(bool playerWon, int32_t gameEndType) {
    switch (static_cast<GameEndType>(gameEndType)) {
        case GameEndType::NoMovesLeft:
            return playerWon ? UiViewController::kOpponentCannotMove : UiViewController::kCannotMove;
        case GameEndType::NoCheckersLeft:
            return playerWon ? UiViewController::kCapturedAll : UiViewController::kAllCaptured;
        case GameEndType::Conceded:
            return playerWon ? tessel::boardgames::kOpponentConceded : UiViewController::kRevenge;
    }
    return nullptr;
}

}  // namespace

void UiViewController::Awake() {
    Singleton<UiViewController>::Awake();
    // When the singleton slot holds another controller, this one stops here and does not link
    // itself to the game controller.
    if (_instance->Get() != this) {
        return;
    }
    if (!m_GameController) {
        m_GameController = platform::Ref<Checkers::GameController>(GetComponent<Checkers::GameController>());
    }
    if (m_GameController) {
        m_GameController->UiViewComponent = this;
    }
    // The buttons stay off until DisplayCanvas(false) first runs, for example when StartNewGame
    // closes the start panel.
    SetConcedeButtonsEnabled(false);
    for (platform::ui::Canvas* canvas : {WhiteMoveHelpCanvas.Get(), BlackMoveHelpCanvas.Get()}) {
        // The prompts start transparent because DisplayMovePrompt reveals them by fading alpha,
        // not by activating their entities.
        for (platform::ui::Graphic* graphic : GraphicsUnder(canvas)) {
            graphic->SetAlpha(0.0f);
        }
    }
}

void UiViewController::OnDestroy() {
    // Both links are cleared only if they still point here, so destroying a surplus controller
    // does not cut off the one in use.
    if (m_GameController && m_GameController->UiViewComponent == this) {
        m_GameController->UiViewComponent = nullptr;
    }
    if (_instance->Get() == this) {
        _instance = platform::Ref<UiViewController>();
    }
}

UserColor UiViewController::CurrentUserColor() const {
    return m_GameController ? m_GameController->CurrentUserColor : UserColor::Inactive;
}

bool UiViewController::IsUserAtTable() {
    return *TesselPositionController::CurrentUserPosition == UserPosition::ThirdPartyTable;
}

bool UiViewController::IsTutorialPlaying() {
    return tessel::Seam<tessel::TutorialView>::Get().IsTutorialPlaying();
}

// ---- Panels ----

void UiViewController::DisplayUIPanel(CheckersUiPanel panel) {
    // Stored before any check, so a request made away from the table or during the tutorial is
    // remembered and ResetUiForNewPosition can replay it.
    currentUiPanel = panel;
    if (IsUserAtTable()) {
        if (IsTutorialPlaying()) {
            return;
        }
        // Hiding all four first means that at most one panel is showing afterwards.
        for (const auto& each : {StartGamePanel, WinLossPanel, ConcedePanel, RulesPanel}) {
            SetActiveIfSet(each, false);
        }
        const platform::Ref<platform::Entity>* shown = nullptr;
        switch (panel) {
            case CheckersUiPanel::None:
                break;
            case CheckersUiPanel::Start:
                shown = &StartGamePanel;
                break;
            case CheckersUiPanel::WinLoss:
                shown = &WinLossPanel;
                break;
            case CheckersUiPanel::Concede:
                shown = &ConcedePanel;
                break;
            case CheckersUiPanel::Rules:
                shown = &RulesPanel;
                break;
            // The integer overload casts whatever number it is given, so an unknown value can
            // arrive. The panels are hidden by then, but the canvas and concede buttons keep their
            // state.
            default:
                return;
        }
        if (shown) {
            DisplayCanvas(true);
            SetActiveIfSet(*shown, true);
            return;
        }
    }
    // Reached for None and for a user away from the table. In the second case the panels keep
    // their own active state and only the canvas around them is switched off.
    DisplayCanvas(false);
}

void UiViewController::DisplayUIPanel(int32_t panel) {
    DisplayUIPanel(static_cast<CheckersUiPanel>(panel));
}

void UiViewController::DisplayCanvas(bool enable) {
    if (UICanvas) {
        UICanvas->SetEnabled(enable);
    }
    // The concede buttons follow the inverse of the canvas even when no canvas is set: opening a
    // panel disables them and closing it enables them again.
    SetConcedeButtonsEnabled(!enable);
}

void UiViewController::SetConcedeButtonsEnabled(bool enabled) {
    for (platform::ui::Button* button : {WhiteConcedeButton.Get(), BlackConcedeButton.Get()}) {
        if (button) {
            button->SetEnabled(enabled);
        }
    }
}

// Only White is offered the start panel. Black's panels are closed by ConfigureUIFromUserColor,
// and an inactive user is affected by neither.
void UiViewController::InitializeUI() {
    if (CurrentUserColor() == UserColor::White) {
        DisplayUIPanel(CheckersUiPanel::Start);
    }
}

void UiViewController::ConfigureUIFromUserColor() {
    const UserColor color = CurrentUserColor();
    DisplayMoveHelpCanvas(color);
    if (color == UserColor::Black) {
        DisplayUIPanel(CheckersUiPanel::None);
    }
}

// Selects which side's prompt entity is active; whether its text can be seen still depends on the
// alpha that DisplayMovePrompt fades. An inactive user leaves both sides as they were.
void UiViewController::DisplayMoveHelpCanvas(UserColor userColor) {
    if (userColor == UserColor::Inactive) {
        return;
    }
    const bool black = userColor == UserColor::Black;
    if (BlackMoveHelpCanvas) {
        BlackMoveHelpCanvas->entity()->SetActive(black);
    }
    if (WhiteMoveHelpCanvas) {
        WhiteMoveHelpCanvas->entity()->SetActive(!black);
    }
}

// Replays the remembered panel against the user's present position, so one requested while they
// were away appears once they are at the table.
void UiViewController::ResetUiForNewPosition() {
    DisplayUIPanel(currentUiPanel);
}

void UiViewController::FaceCurrentUserPosition() {
    TesselPositionController* positions = TesselPositionController::getInstance();
    tessel::Position::MajorPositionData* major = nullptr;
    if (!positions || !UICanvas ||
        !positions->TryGetMajorPosition(*TesselPositionController::CurrentUserPosition, major)) {
        return;
    }
    const int32_t seat = *TesselPositionController::CurrentUserPositionIndex;
    // The negative test has to come before the cast, since -1 as a size_t would become a huge
    // index.
    if (seat < 0 || static_cast<size_t>(seat) >= major->spawnPoints.size()) {
        return;
    }
    const platform::Ref<platform::Entity>& seatPoint = major->spawnPoints[static_cast<size_t>(seat)];
    if (!seatPoint) {
        return;
    }
    platform::Entity* canvas = UICanvas->entity();
    const glm::vec3 along = canvas->Position() - seatPoint->Position();
    // A zero vector gives LookRotation no direction to work with.
    if (along == glm::vec3(0)) {
        return;
    }
    // The canvas first looks along the line from seat to canvas, then keeps only the yaw relative
    // to its parent. A seat point higher or lower than the canvas therefore turns it without
    // tilting it.
    canvas->SetRotation(platform::math::LookRotation(along));
    canvas->SetLocalEulerAngles({0.0f, canvas->LocalEulerAngles().y, 0.0f});
}

// ---- Controls ----

void UiViewController::StartNewGame(bool isMultiplayerGame) {
    // DisplayUIPanel has a tutorial check of its own, but that would hold back only the panel
    // change, not the network call below.
    if (IsTutorialPlaying()) {
        return;
    }
    if (CheckersNetworkController* network = CheckersNetworkController::Instance()) {
        network->StartCheckers(isMultiplayerGame, true);
    }
    DisplayUIPanel(CheckersUiPanel::None);
}

void UiViewController::OnConcedeSelect() {
    const UserColor color = CurrentUserColor();
    const bool twoPlayers = m_GameController && m_GameController->IsMultiplayerGame;
    // White can concede in either kind of game, Black only in one between two players. An inactive
    // user gets no panel.
    if (color == UserColor::White || (color == UserColor::Black && twoPlayers)) {
        DisplayUIPanel(CheckersUiPanel::Concede);
    }
}

void UiViewController::OnDecideConcede(bool conceded) {
    // Closed before the network call; in the other order, a result panel brought up by that call
    // would be hidden again at once.
    DisplayUIPanel(CheckersUiPanel::None);
    if (!conceded) {
        return;
    }
    if (CheckersNetworkController* network = CheckersNetworkController::Instance()) {
        network->OnConcede(CurrentUserColor());
    }
}

void UiViewController::ExitGame() {
    if (IsTutorialPlaying()) {
        return;
    }
    DisplayUIPanel(CheckersUiPanel::None);
    if (CheckersNetworkController* network = CheckersNetworkController::Instance()) {
        network->ExitGame();
    }
}

void UiViewController::EndMyGame() {
    // Ends the game as a win for White whatever the local user's colour, so a Black user who gets
    // past the checks in GameEnd sees a loss.
    GameEnd(true, static_cast<int32_t>(GameEndType::NoMovesLeft));
}

// ---- Move prompt ----

void UiViewController::DisplayMovePrompt(UserColor userColor) {
    // One mark serves both colours, so a request for either side is dropped while a prompt is
    // still running.
    if (_displayingMoveHelp) {
        return;
    }
    _displayingMoveHelp = true;
    platform::ui::Canvas* canvas =
        userColor == UserColor::Black ? BlackMoveHelpCanvas.Get() : WhiteMoveHelpCanvas.Get();
    for (platform::ui::Graphic* graphic : GraphicsUnder(canvas)) {
        // An earlier fade on the same graphic is stopped first, or it would go on changing the
        // alpha that is reset here.
        platform::Tweens::Kill(graphic);
        graphic->SetAlpha(0.0f);
        platform::Tweens::Fade(graphic, 1.0f, kPromptFadeSeconds);
    }
    StartRoutine(WaitToFade(canvas));
}

// One routine for the whole prompt, so the showing mark clears even when the canvas holds no graphic.
platform::Routine UiViewController::WaitToFade(platform::ui::Canvas* canvas) {
    platform::Ref<platform::ui::Canvas> prompt(canvas);
    // The fade-in runs during this wait, so the hold is added to it. With a fade of 1 second and a
    // hold of 3, the fade-out would begin at 4 seconds and the mark clear at 5.
    co_await platform::WaitForSeconds(kPromptFadeSeconds + kPromptHoldSeconds);
    for (platform::ui::Graphic* graphic : GraphicsUnder(prompt.Get())) {
        platform::Tweens::Fade(graphic, 0.0f, kPromptFadeSeconds);
    }
    // The mark is cleared only after the fade-out has had its time, so a new prompt cannot begin
    // halfway through it.
    co_await platform::WaitForSeconds(kPromptFadeSeconds);
    _displayingMoveHelp = false;
}

// ---- Result ----

void UiViewController::GameEnd(bool whiteWin, int32_t gameEndType) {
    // Comes before the early returns, so the core game is marked as over even for a user who is
    // shown no result.
    if (m_GameController && m_GameController->CoreInstance) {
        m_GameController->CoreInstance->GameEnd = true;
    }
    const UserColor color = CurrentUserColor();
    CheckersNetworkController* network = CheckersNetworkController::Instance();
    // In a game against the computer, a user with the Black colour gets no result panel, sound or
    // confetti.
    if (color == UserColor::Black && network &&
        network->GetGameState() == CheckersNetworkController::kBotGameState) {
        return;
    }
    DisplayUIPanel(CheckersUiPanel::WinLoss);
    // An inactive user sees the panel open but gets no win or loss of their own, so its texts are
    // not updated here.
    if (color == UserColor::Inactive) {
        return;
    }
    // With whiteWin false, a Black user has won and a White user has lost; with whiteWin true it
    // is the reverse.
    const bool playerWon = whiteWin ? color == UserColor::White : color == UserColor::Black;
    if (confettiInstantiator) {
        confettiInstantiator->PlayConfetti(playerWon);
    }
    ShowResult(playerWon, gameEndType);
    if (auto* buttons = WinLossPanel ? WinLossPanel->GetComponent<tessel::WinLossController>() : nullptr) {
        // Only White gets the result panel's buttons, just as only White is offered the start
        // panel in InitializeUI.
        if (color == UserColor::White) {
            buttons->EnableButtonPanel();
        } else {
            buttons->DisableButtonPanel();
        }
    }
}

void UiViewController::ShowResult(bool playerWon, int32_t gameEndType) {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayOneShotAudio(
            playerWon ? AudioController::AudioType::Win : AudioController::AudioType::Lose, glm::vec3(0));
    }
    SetTextIfSet(WinLossHeaderText, playerWon ? kWinHeader : kLoseHeader);
    if (const char* line = ResultLine(playerWon, gameEndType)) {
        SetTextIfSet(WinLossDescriptorText, line);
    }
    // The angle is set for both outcomes, so a win after a loss turns the picture upright again.
    if (m_WinLossImage) {
        m_WinLossImage->entity()->SetLocalEulerAngles({0, 0, playerWon ? 0.0f : kUpsideDown});
    }
}

}  // namespace Checkers
