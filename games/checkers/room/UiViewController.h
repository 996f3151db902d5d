#pragma once

#include <cstdint>

#include "app/seams/BoardGameStart.h"
#include "games/checkers/CheckersColors.h"
#include "games/checkers/TableUi.h"
#include "games/checkers/board/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {
class ConfettiInstantiator;
}

namespace Checkers {

class GameController;

enum class CheckersUiPanel : int32_t { None = -1, Start = 0, WinLoss = 1, Concede = 2, Rules = 3 };

// The panels beside the checkers board in the shared room: the start panel of the White seat, the
// rules, the concede question, the result with its texts, sound and confetti, the two concede buttons
// and the move prompt flashed on a player's side when they ignore a compulsory capture. Panels show
// only to a user sitting at the game table, and never while a tutorial plays; the panel asked for is
// remembered so that it comes back when the user sits down again.
class UiViewController : public Checkers::Singleton<UiViewController>,
                         public Checkers::TableUi,
                         public tessel::BoardGameStart {
public:
    static constexpr float kPromptFadeSeconds = 0.2f;
    static constexpr float kPromptHoldSeconds = 1.0f;
    static constexpr const char* kWinHeader = "You win!";
    static constexpr const char* kLoseHeader = "You lose!";
    static constexpr const char* kOpponentCannotMove = "Your opponent has no moves left to make";
    static constexpr const char* kCapturedAll = "You captured all of your opponent's checkers!";
    static constexpr const char* kCannotMove = "You have no moves left to make";
    static constexpr const char* kAllCaptured = "All your checkers were captured";
    static constexpr const char* kRevenge = "Now's the time to take revenge!";

    CheckersUiPanel currentUiPanel = CheckersUiPanel::None;

    // Scene settings.
    platform::Ref<Checkers::GameController> m_GameController;
    platform::Ref<tessel::ConfettiInstantiator> confettiInstantiator;
    platform::Ref<platform::ui::Canvas> UICanvas;
    platform::Ref<platform::Entity> StartGamePanel, WinLossPanel, ConcedePanel, RulesPanel;
    platform::Ref<platform::ui::Text> WinLossHeaderText, WinLossDescriptorText;
    platform::Ref<platform::ui::Image> m_WinLossImage;
    platform::Ref<platform::ui::Canvas> WhiteMoveHelpCanvas, BlackMoveHelpCanvas;
    platform::Ref<platform::ui::Button> WhiteConcedeButton, BlackConcedeButton;

    bool _displayingMoveHelp = false;

    void DisplayUIPanel(CheckersUiPanel panel);
    void DisplayUIPanel(int32_t panel);
    void DisplayCanvas(bool enable);
    void InitializeUI();
    void ConfigureUIFromUserColor();
    void DisplayMoveHelpCanvas(UserColor userColor);
    void ResetUiForNewPosition();
    void FaceCurrentUserPosition();
    // The start panel's buttons; the home room's guided tour starts a game against the bot.
    void StartNewGame(bool isMultiplayerGame) override;
    void OnConcedeSelect();
    void OnDecideConcede(bool conceded);
    void ExitGame();
    void EndMyGame();

    // TableUi.
    void GameEnd(bool whiteWin, int32_t gameEndType) override;
    void DisplayMovePrompt(UserColor userColor) override;
    void HidePanels() override { DisplayUIPanel(CheckersUiPanel::None); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    UserColor CurrentUserColor() const;
    static bool IsUserAtTable();
    static bool IsTutorialPlaying();
    void SetConcedeButtonsEnabled(bool enabled);
    void ShowResult(bool playerWon, int32_t gameEndType);
    platform::Routine WaitToFade(platform::ui::Canvas* canvas);
};

}  // namespace Checkers
