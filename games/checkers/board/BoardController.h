#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "games/boardgames/AudioController.h"
#include "games/checkers/BoardView.h"
#include "games/checkers/CheckersColors.h"
#include "games/checkers/GameController.h"
#include "games/checkers/TurnRelay.h"
#include "games/checkers/board/CheckerVisual.h"
#include "games/checkers/board/Singleton.h"
#include "games/checkers/board/SquareVisual.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/render/Shader.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace tessel {

// The checkers model shown on the table: 64 tiles, 24 piece objects, the two piles beside the board
// where pieces wait before the deal and where captured pieces are stacked, target marks, crowns and the
// animations of dealing, moving, capturing and refusing. Clicks that come back from the relay reach the
// model only while their colour has the room's turn and no board is being dealt.
class BoardController : public Checkers::Singleton<BoardController>,
                        public Checkers::BoardView,
                        public Checkers::ClickReceiver {
public:
    // Scene references.
    platform::Ref<Checkers::GameController> GameControllerComponent;
    std::vector<platform::Ref<SquareVisual>> BlackSquares;
    std::vector<platform::Ref<SquareVisual>> WhiteSquares;
    std::vector<platform::Ref<CheckerVisual>> Checkers;
    platform::Ref<platform::ui::ToggleGroup> ToggleGroup;
    platform::Ref<platform::ui::Image> BlockRaycastImage;
    platform::Ref<platform::Entity> _startPositionForBlack;
    platform::Ref<platform::Entity> _startPositionForWhite;
    // A piece's collider; its height sets the spacing of the piles.
    platform::Ref<platform::Collider> CheckerCollider;

    // True from the start of a board preparation until its deal has ended; clicks are ignored meanwhile.
    static inline platform::PerDevice<bool> IsBoardPreparing{false};
    // False until the first deal has ended.
    static inline platform::PerDevice<bool> IsGameReady{false};
    static inline const int32_t White = platform::Shader::PropertyToID("_White");

    static constexpr float kCheckerY = 0.28f;
    static constexpr float kDealWait = 0.25f;
    static constexpr float kDealStepTime = 0.3f;
    static constexpr float kDealInterval = 0.1f;
    static constexpr float kMoveTime = 0.4f;
    static constexpr float kCaptureLift = 0.2f;
    static constexpr float kCaptureLiftTime = 1.0f;
    static constexpr float kPileFlightTime = 0.5f;
    static constexpr float kStartGameDelay = 0.5f;

    // Board coordinates in the board object's local space.
    glm::vec3 SquareScreenPosition(const Checkers::Position& position) const;
    glm::vec3 CheckerScreenPosition(const Checkers::Position& position) const;

    // BoardView.
    void OnBoardPrepared(
        const std::vector<std::shared_ptr<Checkers::Square>>& squaresInitialPositions,
        const std::vector<std::shared_ptr<Checkers::Checker>>& checkersInitialPositions) override;
    void MarkSquares(const std::vector<std::shared_ptr<Checkers::Square>>& squares) override;
    void UnmarkSquares(const std::vector<std::shared_ptr<Checkers::Square>>& squares) override;
    void ShakeChecker(const Checkers::Checker& checker) override;
    void OnMoveChecker(const std::shared_ptr<Checkers::Checker>& checker, bool capturedChecker) override;
    void OnRemoveChecker(const std::shared_ptr<Checkers::Checker>& checker) override;
    void SetSuperChecker(const Checkers::Checker& checker) override;
    void Reset() override;
    void SetCheckerHighlight(int32_t checkerId, float value) override;
    glm::vec3 CheckerWorldPosition(int32_t checkerId) const override;
    float AIMoveTime() const override;

    // ClickReceiver: the clicks the relay delivers.
    void OnCheckerClicked(int32_t id, UserColor userColor) override;
    bool OnSquareClicked(int32_t squareId, UserColor userColor) override;

    // A captured piece, or a placeholder of a rebuilt game with its visual, goes to its pile.
    void OnRemoveChecker(const std::shared_ptr<Checkers::Checker>& checker, CheckerVisual* checkerVisual);
    void CheckForSuperChecker(const Checkers::Checker& checker);
    void InitCheckersStacks();

    // Start screen.
    void SetColorPlayer(UserColor userColor);
    void StartNewGame();

    // Read-only views for tools and tests.
    CheckerVisual* VisualOf(int32_t checkerId) const;
    SquareVisual* TileOf(int32_t squareId) const;
    const std::vector<platform::Ref<CheckerVisual>>& CapturedWhiteCheckers() const {
        return _capturedWhiteCheckers;
    }
    const std::vector<platform::Ref<CheckerVisual>>& CapturedBlackCheckers() const {
        return _capturedBlackCheckers;
    }
    size_t PlaceholderCount() const { return beatCheckerVisuals.size(); }
    float CheckerHeight() const { return _checkerHeight; }
    int32_t SquareSize() const { return _squareSize; }
    // Why the last board could not be shown, or none.
    const std::optional<std::string>& RefusedBoard() const { return m_RefusedBoard; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct DealtPiece {
        platform::Ref<CheckerVisual> visual;
        glm::vec3 target;
    };
    struct Placeholder {
        std::shared_ptr<Checkers::Checker> checker;
        platform::Ref<CheckerVisual> visual;
    };

    // What the scene lacks to show this board, or none.
    std::optional<std::string> MissingSceneData(
        const std::vector<std::shared_ptr<Checkers::Square>>& squares) const;
    void PlaceSquares(const std::vector<std::shared_ptr<Checkers::Square>>& squares);
    void PlaceCheckers(const std::vector<std::shared_ptr<Checkers::Checker>>& checkers);
    bool AcceptsClick(UserColor userColor) const;
    Checkers::Core* Model() const;
    void PlaySound(AudioController::AudioType type, glm::vec3 position) const;
    void StopBoardAnimations();

    platform::Routine StartAnimation(std::vector<DealtPiece> pieces, std::vector<Placeholder> placeholders);
    platform::Routine CompleteRemoveAnimation(platform::Ref<CheckerVisual> view, glm::vec3 stackPosition,
                                              std::shared_ptr<Checkers::Checker> checker);
    platform::Routine CheckerCapturedAnimation(platform::Ref<CheckerVisual> visual,
                                               std::shared_ptr<Checkers::Checker> checker, bool isWhite);
    void FinishCaptureAnimation(bool isWhite, bool first, const platform::Ref<CheckerVisual>& visual);
    void DanceChecker(CheckerVisual& visual, float duration);
    platform::Routine StartGameRoutine();

    std::unordered_map<int32_t, platform::Ref<CheckerVisual>> _checkersViews;
    std::unordered_map<int32_t, platform::Ref<SquareVisual>> _squaresViews;
    int32_t _squareSize = 8;
    float _blackRemoveStackPosition = 0.0f;
    float _whiteRemoveStackPosition = 0.0f;
    std::vector<platform::Ref<CheckerVisual>> _capturedWhiteCheckers;
    std::vector<platform::Ref<CheckerVisual>> _capturedBlackCheckers;
    std::map<std::shared_ptr<Checkers::Checker>, platform::Ref<CheckerVisual>> beatCheckerVisuals;
    float _checkerHeight = 0.0f;
    bool _whiteCaptureAnimating = false;
    bool _blackCaptureAnimating = false;
    CheckerColor _choosenCheckerColor = CheckerColor::White;
    bool _isRandomColor = false;
    platform::RoutineHandle _startGameCoroutine;
    platform::RoutineHandle m_DealRoutine;
    std::vector<platform::RoutineHandle> m_PileRoutines;
    std::optional<std::string> m_RefusedBoard;
};

}  // namespace tessel
