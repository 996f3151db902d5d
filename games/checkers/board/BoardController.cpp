/*
 * Shows the checkers model with the scene's tiles and pieces and passes clicks on to it. A new
 * board is checked for missing scene objects, laid out, then dealt by a routine, and clicks are
 * refused until that routine ends. Moves and captures are tweens whose completion callbacks start
 * the next stage: a move ends in the crown check, while a capture goes through a lift, a flight to
 * a pile and a wave through that pile. One flag per colour makes captures wait for each other, and
 * a new board stops the routines still running.
 */
#include "games/checkers/board/BoardController.h"

#include <algorithm>

#include "games/checkers/Core.h"
#include "games/checkers/board/DataConfig.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace tessel {

namespace {

using platform::Tweens::Kill;

// Shared by all the pieces that begin on a pile, so it can never serve as a key in _checkersViews.
constexpr int32_t kPlaceholderId = -1;
constexpr int32_t kPiecesPerSide = Checkers::Core::_checkerCount;
// Hop and wave heights are multiples of the piece height, not world units.
constexpr float kHopHeight = 1.25f;
constexpr float kWaveHeight = 1.15f;
constexpr float kWaveTime = 0.25f;
constexpr float kWaveTimePerPiece = 0.09f;
constexpr float kWaveInterval = 0.1f;
constexpr float kShakeTime = 0.2f;
// No vertical part, so a shaken piece stays in the plane of the board.
constexpr glm::vec3 kShakeStrength{0.05f, 0.0f, 0.05f};
constexpr int kShakeVibrato = 15;
constexpr float kShakeRandomness = 90.0f;

bool IsPlaceholder(const Checkers::Checker& checker) {
    return checker.Id == kPlaceholderId;
}

// How many of the first `needed` entries of a scene list are set.
template <typename T>
size_t SetEntries(const std::vector<platform::Ref<T>>& list, size_t needed) {
    // A list shorter than needed is read only to its end, so the shortfall shows up as a lower
    // count: 10 set entries where 32 are needed give 10.
    const size_t counted = std::min(needed, list.size());
    return static_cast<size_t>(
        std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(counted),
                      [](const platform::Ref<T>& entry) { return entry.Get() != nullptr; }));
}

void AddReason(std::string& reasons, const std::string& reason) {
    reasons += (reasons.empty() ? "" : "; ") + reason;
}

}  // namespace

void BoardController::Awake() {
    if (CheckerCollider) {
        // This height is the unit for pile slots, hops and waves. Without a collider the field
        // keeps its initial value.
        _checkerHeight = CheckerCollider->GetBounds().Size().y;
    }
}

void BoardController::OnDestroy() {
    // Clears the link only if it still points here, so a view that has since taken this one's
    // place stays connected.
    if (GameControllerComponent && GameControllerComponent->BoardViewCompoennt == this) {
        GameControllerComponent->BoardViewCompoennt = nullptr;
    }
}

glm::vec3 BoardController::SquareScreenPosition(const Checkers::Position& position) const {
    // Centres the board on the origin with tiles one unit wide. With _squareSize 8, half is 4, so
    // (0, 0) lands at x -3.5, z 3.5 and (7, 7) at x 3.5, z -3.5; higher rows go toward negative z.
    const float half = static_cast<float>(_squareSize) / 2.0f;
    return {0.5f - half + static_cast<float>(position.X), 0.0f, half - 0.5f - static_cast<float>(position.Y)};
}

glm::vec3 BoardController::CheckerScreenPosition(const Checkers::Position& position) const {
    glm::vec3 square = SquareScreenPosition(position);
    square.y = kCheckerY;
    return square;
}

Checkers::Core* BoardController::Model() const {
    // Null without a controller or before a game has a model, so callers test the result.
    return GameControllerComponent ? GameControllerComponent->CoreInstance.get() : nullptr;
}

CheckerVisual* BoardController::VisualOf(int32_t checkerId) const {
    auto found = _checkersViews.find(checkerId);
    // Null for an unknown id, which includes a captured piece once its flight to the pile has
    // begun.
    return found == _checkersViews.end() ? nullptr : found->second.Get();
}

SquareVisual* BoardController::TileOf(int32_t squareId) const {
    auto found = _squaresViews.find(squareId);
    return found == _squaresViews.end() ? nullptr : found->second.Get();
}

void BoardController::PlaySound(AudioController::AudioType type, glm::vec3 position) const {
    if (auto* audio = AudioController::Instance()) {
        audio->PlayOneShotAudio(type, position);
    }
}

// ---- Preparing and dealing ----

std::optional<std::string> BoardController::MissingSceneData(
    const std::vector<std::shared_ptr<Checkers::Square>>& squares) const {
    // The tiles needed are counted from the board itself: 64 squares with 32 dark ones ask for 32
    // tiles of each colour.
    const size_t dark =
        static_cast<size_t>(std::count_if(squares.begin(), squares.end(), [](const auto& square) {
            return square->Color == SquareColor::Black;
        }));
    const size_t light = squares.size() - dark;
    // The full set for both sides is needed even on a board with few pieces, because PlaceCheckers
    // puts the rest on the piles.
    const size_t pieces = static_cast<size_t>(2 * kPiecesPerSide);
    std::string reasons;
    if (!GameControllerComponent) {
        AddReason(reasons, "no game controller is set");
    }
    if (size_t set = SetEntries(BlackSquares, dark); set < dark) {
        AddReason(reasons, "BlackSquares holds " + std::to_string(set) + " of the " + std::to_string(dark) +
                               " dark tiles");
    }
    if (size_t set = SetEntries(WhiteSquares, light); set < light) {
        AddReason(reasons, "WhiteSquares holds " + std::to_string(set) + " of the " + std::to_string(light) +
                               " light tiles");
    }
    if (size_t set = SetEntries(Checkers, pieces); set < pieces) {
        AddReason(reasons,
                  "Checkers holds " + std::to_string(set) + " of the " + std::to_string(pieces) + " pieces");
    }
    if (!_startPositionForBlack || !_startPositionForWhite) {
        AddReason(reasons, "a pile start point is not set");
    }
    if (reasons.empty()) {
        return std::nullopt;
    }
    return reasons;
}

void BoardController::OnBoardPrepared(
    const std::vector<std::shared_ptr<Checkers::Square>>& squaresInitialPositions,
    const std::vector<std::shared_ptr<Checkers::Checker>>& checkersInitialPositions) {
    // The reason is kept as state: AcceptsClick refuses clicks while it is set, and the next
    // complete board clears it.
    m_RefusedBoard = MissingSceneData(squaresInitialPositions);
    if (m_RefusedBoard) {
        platform::Log::Error("[Checkers] Cannot show the board on '" + entity()->Name() +
                             "': " + *m_RefusedBoard);
    } else {
        // Raised before anything is moved and lowered at the end of StartAnimation, so no click
        // reaches the model during the deal.
        IsBoardPreparing = true;
        StopBoardAnimations();
        InitCheckersStacks();
        // Must come before PlaceCheckers, whose target positions depend on the _squareSize set
        // here.
        PlaceSquares(squaresInitialPositions);
        PlaceCheckers(checkersInitialPositions);
    }
    // Runs for a refused board too, so the model still takes over the relay's side to move.
    if (auto* model = Model(); model && GameControllerComponent->Relay) {
        model->SetCurrentMoveColor(GameControllerComponent->Relay->GetTurnColor());
    }
}

void BoardController::StopBoardAnimations() {
    // A new board replaces the one being dealt or stacked: its routines must not move the new pieces,
    // and a pile left mid-animation must not hold back the next capture.
    if (m_DealRoutine) {
        StopRoutine(m_DealRoutine);
        m_DealRoutine = {};
    }
    for (const auto& routine : m_PileRoutines) {
        StopRoutine(routine);
    }
    m_PileRoutines.clear();
    _whiteCaptureAnimating = false;
    _blackCaptureAnimating = false;
}

void BoardController::InitCheckersStacks() {
    // Only the records of the piles are cleared; no piece moves until PlaceCheckers puts it
    // somewhere new.
    _capturedWhiteCheckers.clear();
    _capturedBlackCheckers.clear();
    _whiteRemoveStackPosition = 0.0f;
    _blackRemoveStackPosition = 0.0f;
    beatCheckerVisuals.clear();
}

void BoardController::PlaceSquares(const std::vector<std::shared_ptr<Checkers::Square>>& squares) {
    int32_t largestRow = 0;
    for (const auto& square : squares) {
        largestRow = std::max(largestRow, square->Position.Y);
    }
    // Rows count from 0, so a largest row of 7 gives 8. The same size is used for the columns.
    _squareSize = largestRow + 1;
    _squaresViews.clear();
    size_t nextDark = 0;
    size_t nextLight = 0;
    for (const auto& square : squares) {
        SquareVisual* tile = nullptr;
        if (square->Color == SquareColor::Black) {
            // Tiles of each colour are handed out in list order. The unchecked index and pointer
            // rely on MissingSceneData having found enough set entries.
            tile = BlackSquares[nextDark++].Get();
            if (tile->ShadowRenderer) {
                // Removes a mark that may be left from the previous game.
                tile->ShadowRenderer->SetEnabled(false);
            }
        } else {
            tile = WhiteSquares[nextLight++].Get();
        }
        tile->entity()->SetLocalPosition(SquareScreenPosition(square->Position));
        tile->Id = square->Id;
        tile->entity()->SetName("Square" + std::to_string(square->Id));
        _squaresViews[square->Id] = platform::Ref<SquareVisual>(tile);
    }
}

void BoardController::PlaceCheckers(const std::vector<std::shared_ptr<Checkers::Checker>>& checkers) {
    int32_t whiteCount = 0;
    int32_t blackCount = 0;
    for (const auto& checker : checkers) {
        (checker->Color == CheckerColor::White ? whiteCount : blackCount)++;
    }
    // Black placeholders, then White ones, then the pieces on the board.
    std::vector<std::shared_ptr<Checkers::Checker>> entries;
    // Fills each side up to its full number: with 9 Black pieces on the board, 3 Black
    // placeholders are added.
    for (int32_t i = blackCount; i < kPiecesPerSide; ++i) {
        entries.push_back(std::make_shared<Checkers::Checker>(kPlaceholderId, nullptr, CheckerColor::Black));
    }
    for (int32_t i = whiteCount; i < kPiecesPerSide; ++i) {
        entries.push_back(std::make_shared<Checkers::Checker>(kPlaceholderId, nullptr, CheckerColor::White));
    }
    entries.insert(entries.end(), checkers.begin(), checkers.end());

    const bool mirrored = GameControllerComponent->CurrentUserColor == UserColor::Black;
    // Each side's start pile grows by one piece height per entry: the first piece sits one height
    // above the start point, the second two.
    float blackPile = _checkerHeight;
    float whitePile = _checkerHeight;
    _checkersViews.clear();
    std::vector<DealtPiece> dealt;
    std::vector<Placeholder> placeholders;
    for (size_t i = 0; i < entries.size() && i < Checkers.size(); ++i) {
        const auto& checker = entries[i];
        CheckerVisual* visual = Checkers[i].Get();
        platform::Entity* piece = visual->entity();
        // Whatever the piece was doing in the previous game stops here.
        Kill(piece);
        if (visual->SuperCheckerRenderer) {
            visual->SuperCheckerRenderer->SetEnabled(false);
        }
        visual->SetMirrored(mirrored);
        const bool black = checker->Color == CheckerColor::Black;
        if (visual->CheckerRenderer) {
            visual->CheckerRenderer->GetMaterial()->SetFloat(White, black ? 0.0f : 1.0f);
        }
        float& pileHeight = black ? blackPile : whitePile;
        // At the start a piece waits on its own colour's point; OnRemoveChecker later sends it to
        // the other side's.
        platform::Entity* pile = black ? _startPositionForBlack.Get() : _startPositionForWhite.Get();
        piece->SetPosition(pile->Position() + glm::vec3(0.0f, pileHeight, 0.0f));
        pileHeight += _checkerHeight;

        platform::Ref<CheckerVisual> ref(visual);
        if (IsPlaceholder(*checker)) {
            // A piece on a pile is no piece of the board: it must not answer clicks for one.
            visual->Id = kPlaceholderId;
            piece->SetName("CapturedChecker");
            if (visual->CheckerCollider) {
                visual->CheckerCollider->SetEnabled(false);
            }
            beatCheckerVisuals[checker] = ref;
            placeholders.push_back({checker, ref});
        } else {
            visual->Id = checker->Id;
            piece->SetName("Checker" + std::to_string(checker->Id));
            _checkersViews[checker->Id] = ref;
            if (visual->CheckerCollider) {
                // Needed when this visual was captured or was a placeholder in an earlier game,
                // since both switch the collider off.
                visual->CheckerCollider->SetEnabled(true);
            }
            // The piece stays on its pile for now; the routine moves it to this target when its
            // turn comes.
            dealt.push_back({ref, CheckerScreenPosition(checker->Square->Position)});
        }
    }
    // The handle is kept so that StopBoardAnimations can end this deal if another board arrives
    // first.
    m_DealRoutine = StartRoutine(StartAnimation(std::move(dealt), std::move(placeholders)));
}

// The lists are taken by value because the routine outlives the PlaceCheckers call that built
// them.
platform::Routine BoardController::StartAnimation(std::vector<DealtPiece> pieces,
                                                  std::vector<Placeholder> placeholders) {
    co_await platform::WaitForSeconds(kDealWait);
    // Goes backwards because later entries were stacked higher, so each pile is dealt from its
    // top.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        // The visual can disappear during the waits, so it is looked up again at each step.
        if (CheckerVisual* visual = piece->visual.Get()) {
            platform::Entity* entity = visual->entity();
            Kill(entity);
            platform::Tweens::LocalMove(entity, piece->target, kDealStepTime)
                .SetEase(platform::Ease::OutSine);
            PlaySound(AudioController::AudioType::Move, entity->Position());
        }
        co_await platform::WaitForSeconds(kDealInterval);
    }
    for (const Placeholder& placeholder : placeholders) {
        // Placeholders take the capture route with their visual passed in, since their id finds
        // nothing in _checkersViews.
        OnRemoveChecker(placeholder.checker, placeholder.visual.Get());
    }
    // The placeholders' flights have been started but not awaited, so play may open while they are
    // still landing.
    IsBoardPreparing = false;
    IsGameReady = true;
}

// ---- Clicks ----

bool BoardController::AcceptsClick(UserColor userColor) const {
    // These tests come first because the comparison below uses the model without a further null
    // check.
    if (m_RefusedBoard || *IsBoardPreparing || !Model() || !GameControllerComponent->Relay) {
        return false;
    }
    // The running board decides whose turn it is; the room's turn only starts a rebuilt board.
    return tessel::CheckerColorOf(userColor) == Model()->CurrentMoveColor();
}

void BoardController::OnCheckerClicked(int32_t id, UserColor userColor) {
    if (AcceptsClick(userColor)) {
        Model()->FindAvailableSquares(id, userColor);
    }
}

bool BoardController::OnSquareClicked(int32_t squareId, UserColor userColor) {
    // A refused click gives false without touching the model, the same answer as a click that
    // moved nothing.
    return AcceptsClick(userColor) && Model()->TryToMoveChecker(squareId, userColor);
}

// ---- What the model shows ----

void BoardController::MarkSquares(const std::vector<std::shared_ptr<Checkers::Square>>& squares) {
    for (const auto& square : squares) {
        if (SquareVisual* tile = TileOf(square->Id); tile && tile->ShadowRenderer) {
            tile->ShadowRenderer->SetEnabled(true);
        }
    }
}

void BoardController::UnmarkSquares(const std::vector<std::shared_ptr<Checkers::Square>>& squares) {
    for (const auto& square : squares) {
        if (SquareVisual* tile = TileOf(square->Id); tile && tile->ShadowRenderer) {
            tile->ShadowRenderer->SetEnabled(false);
        }
    }
}

void BoardController::ShakeChecker(const Checkers::Checker& checker) {
    CheckerVisual* visual = VisualOf(checker.Id);
    if (!visual) {
        return;
    }
    Kill(visual->entity());
    platform::Tweens::ShakePosition(visual->entity(), kShakeTime, kShakeStrength, kShakeVibrato,
                                    kShakeRandomness, false, true);
}

void BoardController::OnMoveChecker(const std::shared_ptr<Checkers::Checker>& checker, bool capturedChecker) {
    CheckerVisual* visual = VisualOf(checker->Id);
    if (!visual) {
        return;
    }
    platform::Entity* piece = visual->entity();
    PlaySound(AudioController::AudioType::Move, piece->Position());
    Kill(piece);
    platform::Ref<BoardController> self(this);
    // The target is read from the piece's square, so the model must have moved the piece before
    // this is called.
    platform::Tweens::LocalMove(piece, CheckerScreenPosition(checker->Square->Position), kMoveTime)
        .SetEase(platform::Ease::OutSine)
        .OnComplete([self, checker] {
            // The tween may outlast the board, so the callback holds a reference it can test; the
            // captured shared pointer keeps the model's piece alive until then.
            if (self) {
                self->CheckForSuperChecker(*checker);
            }
        });
    if (capturedChecker) {
        // Started after the Kill above, which would otherwise end the hop as well, and given the
        // same time as the slide.
        DanceChecker(*visual, kMoveTime);
    }
}

void BoardController::DanceChecker(CheckerVisual& visual, float duration) {
    // Two yoyo loops of half the time each bring the piece up and back within the whole duration.
    const float half = duration / 2.0f;
    platform::Entity* piece = visual.entity();
    // The lift adds to the piece's world height but is applied to its local one.
    platform::Tweens::LocalMoveY(piece, piece->Position().y + kHopHeight * _checkerHeight, half)
        .SetLoops(2, platform::LoopType::Yoyo);
    const glm::quat rotation = piece->Rotation();
    platform::Tweens::Rotate(piece, {rotation.x + 90.0f, rotation.y, rotation.z}, half,
                             platform::RotateMode::FastBeyond360)
        .SetLoops(2, platform::LoopType::Yoyo);
}

void BoardController::CheckForSuperChecker(const Checkers::Checker& checker) {
    if (auto* model = Model()) {
        // The view only reports that the piece has arrived; the model decides whether it becomes a
        // king.
        model->CheckForSuperChecker(checker.Id);
    }
}

void BoardController::SetSuperChecker(const Checkers::Checker& checker) {
    CheckerVisual* visual = VisualOf(checker.Id);
    if (!visual || !visual->SuperCheckerRenderer) {
        return;
    }
    visual->SuperCheckerRenderer->SetEnabled(true);
    // The crown takes the opposite colour so that it stands out against the piece.
    visual->SuperCheckerRenderer->SetColor(checker.Color == CheckerColor::Black ? platform::Color::White()
                                                                                : platform::Color::Black());
}

void BoardController::Reset() {
    InitCheckersStacks();
}

void BoardController::SetCheckerHighlight(int32_t checkerId, float value) {
    if (CheckerVisual* visual = VisualOf(checkerId); visual && visual->CheckerRenderer) {
        visual->CheckerRenderer->GetMaterial()->SetFloat(Checkers::Core::HighlightedProperty, value);
    }
}

glm::vec3 BoardController::CheckerWorldPosition(int32_t checkerId) const {
    CheckerVisual* visual = VisualOf(checkerId);
    // A piece without a visual reports the origin, so a caller cannot tell it from one standing
    // there.
    return visual ? visual->entity()->Position() : glm::vec3(0.0f);
}

float BoardController::AIMoveTime() const {
    return DataConfig::Instance()->AIMoveTime;
}

// ---- Captures ----

void BoardController::OnRemoveChecker(const std::shared_ptr<Checkers::Checker>& checker) {
    // No visual given means a piece from the board, to be looked up by its id.
    OnRemoveChecker(checker, nullptr);
}

void BoardController::OnRemoveChecker(const std::shared_ptr<Checkers::Checker>& checker,
                                      CheckerVisual* checkerVisual) {
    CheckerVisual* view = checkerVisual ? checkerVisual : VisualOf(checker->Id);
    const bool black = checker->Color == CheckerColor::Black;
    // Captured pieces collect on the opponent's side: a Black piece goes to White's point.
    platform::Entity* pile = black ? _startPositionForWhite.Get() : _startPositionForBlack.Get();
    if (!view || !pile) {
        return;
    }
    float& stackHeight = black ? _whiteRemoveStackPosition : _blackRemoveStackPosition;
    // The slot is reserved now, before any animation, so two captures in quick succession aim at
    // one and two piece heights, not at the same spot.
    stackHeight += _checkerHeight;
    const glm::vec3 target = pile->Position() + glm::vec3(0.0f, stackHeight, 0.0f);
    platform::Ref<CheckerVisual> ref(view);
    // Drops the handles of finished routines so that the list does not grow with every capture of
    // a game.
    std::erase_if(m_PileRoutines,
                  [](const platform::RoutineHandle& routine) { return !routine.IsRunning(); });
    // A placeholder already lies on a pile, so it skips the lift and goes straight to the flight.
    if (checkerVisual) {
        m_PileRoutines.push_back(StartRoutine(CompleteRemoveAnimation(ref, target, checker)));
        return;
    }
    platform::Entity* piece = view->entity();
    Kill(piece, true);
    glm::vec3 lifted =
        checker->Square ? CheckerScreenPosition(checker->Square->Position) : piece->LocalPosition();
    lifted.y += kCaptureLift;
    platform::Ref<BoardController> self(this);
    platform::Tweens::LocalMove(piece, lifted, kCaptureLiftTime)
        .SetEase(platform::Ease::OutSine)
        .OnComplete([self, ref, target, checker] {
            if (self && ref) {
                // The flight is a routine of its own because it may have to wait for an earlier
                // capture of the same colour.
                self->m_PileRoutines.push_back(
                    self->StartRoutine(self->CompleteRemoveAnimation(ref, target, checker)));
            }
        });
    if (view->CheckerCollider) {
        // Switched off as soon as the lift starts, so a captured piece takes no clicks on its way
        // out.
        view->CheckerCollider->SetEnabled(false);
    }
}

platform::Routine BoardController::CompleteRemoveAnimation(platform::Ref<CheckerVisual> view,
                                                           glm::vec3 stackPosition,
                                                           std::shared_ptr<Checkers::Checker> checker) {
    const bool isWhite = checker->Color == CheckerColor::White;
    const bool placeholder = IsPlaceholder(*checker);
    bool& animating = isWhite ? _whiteCaptureAnimating : _blackCaptureAnimating;
    // Captures of one colour run one after another: this one waits until the previous wave's head
    // piece has landed and freed the flag.
    while (animating) {
        co_await platform::NextFrame();
    }
    // The visual may have gone during the wait.
    if (!view) {
        co_return;
    }
    // A placeholder must not take the flag: its CheckerCapturedAnimation returns at once and would
    // never release it, so the next capture of that colour would wait forever.
    if (!placeholder) {
        animating = true;
    }
    auto& captured = isWhite ? _capturedWhiteCheckers : _capturedBlackCheckers;
    // The newest piece goes to the front, so index 0 is the top of the pile and the head of the
    // wave.
    captured.insert(captured.begin(), view);
    platform::Entity* piece = view->entity();
    Kill(piece);
    platform::Ref<BoardController> self(this);
    platform::Tweens::Move(piece, stackPosition, kPileFlightTime)
        .SetEase(platform::Ease::InOutCubic)
        .OnComplete([self, view, checker, isWhite] {
            if (self) {
                // The handle is stored so that a new board can stop the wave too.
                self->m_PileRoutines.push_back(
                    self->StartRoutine(self->CheckerCapturedAnimation(view, checker, isWhite)));
            }
        });
    if (!placeholder) {
        // From here VisualOf no longer finds the piece. Placeholders were never entered in the
        // map.
        _checkersViews.erase(checker->Id);
    }
}

platform::Routine BoardController::CheckerCapturedAnimation(platform::Ref<CheckerVisual> /*visual*/,
                                                            std::shared_ptr<Checkers::Checker> checker,
                                                            bool isWhite) {
    if (IsPlaceholder(*checker)) {
        co_return;
    }
    // A copy, because the loop pauses between pieces and another capture may insert at the front
    // of the member list meanwhile.
    const std::vector<platform::Ref<CheckerVisual>> pile =
        isWhite ? _capturedWhiteCheckers : _capturedBlackCheckers;
    int32_t count = static_cast<int32_t>(pile.size());
    platform::Ref<BoardController> self(this);
    for (size_t i = 0; i < pile.size(); ++i) {
        const bool first = i == 0;
        if (CheckerVisual* piece = pile[i].Get()) {
            platform::Entity* entity = piece->entity();
            // The top piece jumps highest: in a pile of 3 the rises are 3.45, 2.3 and 1.15 piece
            // heights, which keeps the pieces apart.
            const float height =
                entity->Position().y + static_cast<float>(count) * kWaveHeight * _checkerHeight;
            // In a pile of 3 the head takes 0.25 + 3 * 0.09 = 0.52 seconds each way and the next
            // piece 0.43. Each later piece starts 0.1 seconds after the one above but needs 0.18
            // less in all, so the head lands last and can free the pile.
            const float duration = kWaveTime + static_cast<float>(count) * kWaveTimePerPiece;
            platform::Ref<CheckerVisual> ref = pile[i];
            platform::Tweens::MoveY(entity, height, duration)
                .SetEase(platform::Ease::OutExpo)
                .SetLoops(2, platform::LoopType::Yoyo)
                .OnComplete([self, isWhite, first, ref] {
                    if (self) {
                        self->FinishCaptureAnimation(isWhite, first, ref);
                    }
                });
        } else if (first) {
            // The head is gone: nothing will end its wave, so the pile is free at once.
            FinishCaptureAnimation(isWhite, true, pile[i]);
        }
        co_await platform::WaitForSeconds(kWaveInterval);
        --count;
    }
}

void BoardController::FinishCaptureAnimation(bool isWhite, bool first,
                                             const platform::Ref<CheckerVisual>& visual) {
    // Only the head frees the pile, and it does so even if its visual is gone; the sound below
    // needs the visual for its position.
    if (first) {
        (isWhite ? _whiteCaptureAnimating : _blackCaptureAnimating) = false;
    }
    if (visual) {
        PlaySound(AudioController::AudioType::ClickButton, visual->entity()->Position());
    }
}

// ---- Start screen ----

void BoardController::SetColorPlayer(UserColor userColor) {
    // With a random colour in force the player's choice is ignored and no game is started from
    // here.
    if (_isRandomColor || !GameControllerComponent) {
        return;
    }
    if (BlockRaycastImage) {
        // Stays on through the start delay; StartGameRoutine switches it off again.
        BlockRaycastImage->SetEnabled(true);
    }
    // Set before the game starts because PlaceCheckers reads it to decide whether the pieces are
    // mirrored.
    GameControllerComponent->CurrentUserColor = userColor;
    // Any value other than White, Inactive included, is stored as Black.
    _choosenCheckerColor = userColor == UserColor::White ? CheckerColor::White : CheckerColor::Black;
    StartNewGame();
}

void BoardController::StartNewGame() {
    if (_startGameCoroutine) {
        // A second request within the delay replaces the first, so the delay starts afresh and one
        // game begins, not two.
        StopRoutine(_startGameCoroutine);
    }
    _startGameCoroutine = StartRoutine(StartGameRoutine());
}

platform::Routine BoardController::StartGameRoutine() {
    co_await platform::WaitForSeconds(kStartGameDelay);
    if (ToggleGroup) {
        ToggleGroup->SetAllTogglesOff();
    }
    // Tested after the wait, since the controller may have gone in the meantime; the image below
    // is switched off either way.
    if (GameControllerComponent) {
        GameControllerComponent->StartGame();
    }
    if (BlockRaycastImage) {
        BlockRaycastImage->SetEnabled(false);
    }
}

}  // namespace tessel
