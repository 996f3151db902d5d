#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/SceneSingleton.h"
#include "games/chess/table/ChessTableUi.h"
#include "games/chess/table/ChessUserColor.h"
#include "games/chess/table/cgChessBoardScript.h"
#include "platform/core/Ref.h"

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

namespace Chess {

// The panels over the chess table in the shared room: the start panel of the White seat, the result
// with its texts, sound and confetti, the concede confirmation, the rules, the two concede buttons,
// and the short prompts on the side of the player who tried a move. The scene's one instance; the
// table and the network layer drive it, and its controls call back into the network layer.
class ChessUiViewController : public tessel::SceneSingleton<ChessUiViewController>,
                              public tessel::ChessTableUi {
public:
    enum class ChessUiPanel : int32_t { None = -1, Start = 0, WinLoss = 1, Concede = 2, Rules = 3 };
    using ChessUserColor = tessel::ChessUserColor;
    using EndGameType = tessel::cgChessBoardScript::EndGameType;

    static constexpr float kPromptFadeSeconds = 0.2f;
    static constexpr float kPromptHoldSeconds = 1.0f;
    static constexpr const char* kWinHeader = "You win!";
    static constexpr const char* kLoseHeader = "You lose!";
    static constexpr const char* kDrawHeader = "Draw!";
    static constexpr const char* kCheckmatedOpponent = "You've checkmated your opponent!";
    static constexpr const char* kConceded = "You Conceded!";
    static constexpr const char* kCheckmated = "You've been checkmated!";
    static constexpr const char* kStalemate =
        "The game ended in a draw by stalemate! No legal moves available to player whose turn it is.";
    static constexpr const char* kInsufficientMaterial =
        "The game ended in a draw by insufficient material! ";

    ChessUiPanel currentUiPanel = ChessUiPanel::None;

    // Scene settings.
    platform::Ref<tessel::cgChessBoardScript> m_Board;
    platform::Ref<tessel::ConfettiInstantiator> confettiInstantiator;
    platform::Ref<platform::ui::Canvas> UICanvas;
    platform::Ref<platform::Entity> StartGamePanel, WinLossPanel, ConcedePanel, RulesPanel;
    platform::Ref<platform::ui::Text> WinLossHeaderText, WinLossDescriptorText;
    platform::Ref<platform::ui::Image> m_WinLossImage;
    platform::Ref<platform::ui::Canvas> WhiteMoveHelpCanvas, BlackMoveHelpCanvas;
    platform::Ref<platform::ui::Button> WhiteConcedeButton, BlackConcedeButton;
    platform::Ref<platform::ui::Text> m_WhiteMoveText, m_BlackMoveText;
    std::vector<platform::Ref<platform::Entity>> restartButtons;

    bool _displayingMoveHelp = false;

    void DisplayUIPanel(ChessUiPanel panel);
    void DisplayUIPanel(int32_t panel);
    void DisplayCanvas(bool enable);
    void ConfigureUiFromUserColor();
    void DisplayMoveHelpCanvas(ChessUserColor color);
    void InitializeUi();
    void ResetUiForNewPosition();
    void FaceCurrentUserPosition(int32_t seat);
    void OnConcedeSelect();
    void OnDecideConcede(bool conceded);
    void StartNewGame(bool isMultiplayerGame);
    void ExitGame();
    void EndMyGame();

    // The table's seam.
    void DisplayMovePrompt(ChessUserColor userColor, const std::string& message) override;
    void GameEnd(bool whiteWin, bool blackWins, EndGameType endGameType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static ChessUserColor SeatColor();
    void SetConcedeButtonsEnabled(bool enabled);
    void ShowResult(bool won, bool lost, EndGameType endGameType);
    void FadeOutPromptLater(platform::ui::Canvas* canvas);
};

}  // namespace Chess
