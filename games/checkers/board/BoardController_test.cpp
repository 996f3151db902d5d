/*
 * Plays checkers on a simulated table and checks what the board shows, sounds and tells the model.
 * Most tests build a BoardTable, put a position on it, click pieces and squares, then run
 * simulated time and compare positions, sounds and model state. An assertion straight after a
 * click covers what happens at once; one after Run covers what an animation has done by then, so
 * the order of clicks and runs matters. Expected times and heights are worked out from the board's
 * time constants and from how many pieces already lie on a pile. The last two tests take scene
 * data away and check that the board is refused by name.
 */
#include "games/checkers/board/BoardController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/checkers/board/testing/BoardTable.h"
#include "platform/physics/LayerMask.h"
#include "platform/testing/LogCapture.h"

namespace Checkers::testing {
namespace {

// A hundredth of a piece's height (0.01), so two neighbouring levels of a pile can't be mistaken
// for each other.
constexpr float kNear = 1e-4f;

// Compares the straight-line distance, so an offset on one axis alone is enough to fail. Both
// points must be in the same space: piles are compared in world space, squares in the board's
// local space.
bool Near(glm::vec3 a, glm::vec3 b, float tolerance = kNear) {
    return glm::distance(a, b) < tolerance;
}

// The new game's pieces from the last placed to the first: the White ones, then the Black ones.
std::vector<int32_t> NewGameDealOrder() {
    // Reverse iterators turn each start list round while White stays ahead of Black, so the result
    // is not simply the two lists joined and reversed.
    const auto& white = Core::WhiteStartIds();
    const auto& black = Core::BlackStartIds();
    std::vector<int32_t> order(white.rbegin(), white.rend());
    order.insert(order.end(), black.rbegin(), black.rend());
    return order;
}

// Samples the deal frame by frame instead of looking at its end alone, because order and spacing
// can't be read from the final positions.
TEST(BoardControllerTest, NewGame_DealsWhiteFirstATenthApartAfterAQuarter_AndIgnoresClicksUntilTheDealEnds) {
    BoardTable t;
    t.game->StartGame();
    const double start = t.Now();
    EXPECT_TRUE(*tessel::BoardController::IsBoardPreparing);
    EXPECT_FALSE(*tessel::BoardController::IsGameReady);

    // Every piece waits on its colour's pile, its crown hidden, its material telling its colour.
    std::map<int32_t, glm::vec3> waiting;
    for (int32_t id : NewGameDealOrder()) {
        platform::Entity* piece = t.Piece(id);
        ASSERT_NE(piece, nullptr) << id;
        // Start ids equal the ids of the start squares, and White's begin at 40, so the id alone
        // tells the colour here.
        const bool white = id >= 40;
        const glm::vec3 pile = t.PilePoint(white ? CheckerColor::White : CheckerColor::Black);
        EXPECT_NEAR(piece->Position().x, pile.x, kNear);
        // Just "above" is asked for, since the pieces of one colour share x and z and differ in
        // their level on the pile.
        EXPECT_GT(piece->Position().y, pile.y);
        EXPECT_EQ(t.board->VisualOf(id)->CheckerRenderer->GetMaterial()->GetFloat("_White"),
                  white ? 1.0f : 0.0f);
        EXPECT_FALSE(t.board->VisualOf(id)->SuperCheckerRenderer->Enabled());
        waiting[id] = piece->Position();
    }

    // Note when each piece leaves its pile; a click in the middle of the deal does nothing.
    std::map<int32_t, double> left;
    bool clicked = false;
    // The last of 24 pieces leaves at about 0.25 + 23 × 0.1 = 2.55 s and travels 0.3 s, which
    // makes 2.85 s. The rest up to 3.2 s absorbs waits that end a frame late.
    while (t.Now() - start < 3.2) {
        t.Run(BoardTable::kFrame);
        for (auto& [id, position] : waiting) {
            // The first frame that finds a piece away from its waiting place counts as its
            // departure; the contains check keeps later frames of the flight from overwriting that
            // time.
            if (!left.contains(id) && !Near(t.Piece(id)->Position(), position)) {
                left[id] = t.Now() - start;
            }
        }
        // Just over one second lies between the first departure near 0.25 s and the last near 2.55
        // s. The flag limits this to a single click, so a later one can't select after the deal
        // has ended.
        if (!clicked && t.Now() - start > 1.02) {
            t.ClickPiece(62);
            clicked = true;
            EXPECT_EQ(t.game->CoreInstance->SelectedChecker(), nullptr) << "a click while dealing";
        }
    }
    std::vector<std::pair<double, int32_t>> byTime;
    for (auto [id, time] : left) {
        byTime.push_back({time, id});
    }
    // Pairs sort by time first and by id on a tie, so two pieces leaving in the same frame would
    // come out in id order and not in deal order.
    std::sort(byTime.begin(), byTime.end());
    ASSERT_EQ(byTime.size(), 24u);
    const auto order = NewGameDealOrder();
    for (size_t i = 0; i < byTime.size(); ++i) {
        EXPECT_EQ(byTime[i].second, order[i]) << "deal step " << i;
    }
    // One sound per piece as it leaves; a wait ends in the first frame at or after its time, so each
    // step may end up to a frame late.
    const double frame = BoardTable::kFrame + 1e-9;
    const auto moves = t.SoundTimes("Move");
    ASSERT_EQ(moves.size(), 24u);
    // The window is centred one frame late and is one frame wide on each side, so it accepts 0.25
    // s up to two frames more but nothing earlier. The intervals below work the same way, from 0.1
    // s to one frame more.
    EXPECT_NEAR(moves.front() - start, 0.25 + frame, frame);
    for (size_t i = 1; i < moves.size(); ++i) {
        EXPECT_NEAR(moves[i] - moves[i - 1], 0.1 + frame / 2, frame / 2) << "deal step " << i;
    }

    EXPECT_FALSE(*tessel::BoardController::IsBoardPreparing);
    EXPECT_TRUE(*tessel::BoardController::IsGameReady);
    for (int32_t id : order) {
        EXPECT_TRUE(Near(t.Piece(id)->LocalPosition(), t.Expected(id))) << id;
    }

    // Pieces and tiles are on the layer the room's pointer hits.
    const int32_t pointerLayer = platform::LayerMask::NameToLayer("PhysicsInteractable");
    EXPECT_GE(pointerLayer, 8);
    EXPECT_EQ(t.Piece(42)->Layer(), pointerLayer);
    EXPECT_EQ(t.board->TileOf(33)->entity()->Layer(), pointerLayer);

    // Now a click selects, with the targets marked on their tiles.
    t.ClickPiece(42);
    ASSERT_NE(t.game->CoreInstance->SelectedChecker(), nullptr);
    EXPECT_EQ(t.game->CoreInstance->SelectedChecker()->Id, 42);
    // Square ids count along rows of eight, so 42 is row 5, column 2. White's two forward
    // diagonals lower the id by 9 and 7, which gives 33 and 35; 37 is on neither.
    EXPECT_TRUE(t.board->TileOf(33)->ShadowRenderer->Enabled());
    EXPECT_TRUE(t.board->TileOf(35)->ShadowRenderer->Enabled());
    EXPECT_FALSE(t.board->TileOf(37)->ShadowRenderer->Enabled());
    t.ClickSquare(33);
    // No time has run since the click: the model moves the piece and the marks go at once, while
    // the visual still has its animation ahead.
    EXPECT_EQ(t.game->CoreInstance->GetChecker(42)->Square->Id, 33);
    EXPECT_FALSE(t.board->TileOf(33)->ShadowRenderer->Enabled());
    EXPECT_FALSE(t.board->TileOf(35)->ShadowRenderer->Enabled());
}

// A rebuilt game has no visible captures to replay, so the missing pieces are represented on the
// pile by placeholders. Nine of Black's twelve are placed, which leaves three.
TEST(BoardControllerTest,
     RebuiltGame_WithThreeBlackCaptured_DealsNine_AndStacksThreePlaceholdersOnTheWhitePile) {
    BoardTable t;
    Board position = MakeBoard({});
    auto place = [&position](int32_t id, int32_t square) {
        position.checkers.Insert(
            id, std::make_shared<Checker>(id, position.squares.Get(square), *Core::StartColorOf(id)));
    };
    for (int32_t id : {1, 3, 5, 7, 8, 10, 12, 14, 17}) {
        place(id, id);
    }
    for (int32_t id : Core::WhiteStartIds()) {
        // White 40 stands one step ahead on 33, so the check of its place below fails if pieces
        // are dealt to their start squares instead of their current ones.
        place(id, id == 40 ? 33 : id);
    }
    t.StartDealt(position);

    // Nine Black and twelve White pieces are dealt with a sound each; the three placeholders add
    // none.
    EXPECT_EQ(t.SoundTimes("Move").size(), 21u);
    EXPECT_TRUE(t.SoundTimes("Click").empty()) << "placeholders land without a wave";
    ASSERT_EQ(t.board->CapturedBlackCheckers().size(), 3u);
    EXPECT_TRUE(t.board->CapturedWhiteCheckers().empty());
    EXPECT_EQ(t.board->PlaceholderCount(), 3u);
    const float height = t.board->CheckerHeight();
    EXPECT_NEAR(height, 0.01f, 1e-4f) << "a piece is 0.2 of a 5 cm square high";
    std::vector<float> heights;
    for (const auto& visual : t.board->CapturedBlackCheckers()) {
        const glm::vec3 at = visual->entity()->Position();
        // Captured pieces go to the other colour's side, so Black's are looked for at White's pile
        // point.
        const glm::vec3 pile = t.PilePoint(CheckerColor::White);
        EXPECT_NEAR(at.x, pile.x, kNear);
        EXPECT_NEAR(at.z, pile.z, kNear);
        heights.push_back(at.y - pile.y);
        EXPECT_FALSE(visual->CheckerCollider->Enabled()) << "a piece on the pile takes no clicks";
        // The placeholder has given up its piece's id, so it can't be taken for a piece that is
        // still in play.
        EXPECT_EQ(visual->Id, -1);
    }
    // Sorting makes the check independent of the list's order. What counts is that the levels
    // 0.01, 0.02 and 0.03 above the pile point are each taken once, the lowest being one full
    // height up.
    std::sort(heights.begin(), heights.end());
    for (size_t i = 0; i < heights.size(); ++i) {
        EXPECT_NEAR(heights[i], static_cast<float>(i + 1) * height, kNear);
    }
    EXPECT_TRUE(Near(t.Piece(40)->LocalPosition(), t.Expected(33)));
    EXPECT_EQ(t.Piece(19), nullptr) << "a captured piece has no visual on the board";
}

// White 40 on (3, 4) can jump Black 1 on (2, 3) to (1, 2), and then Black 3 on (2, 1) to (3, 0).
Board DoubleJump() {
    // Black has three pieces here, so nine placeholders wait on White's pile before the first
    // jump. Black 5 stays out of reach and survives both captures.
    return MakeBoard({{40, At(3, 4)}, {1, At(2, 3)}, {3, At(2, 1)}, {5, At(7, 0)}, {62, At(7, 6)}});
}

TEST(BoardControllerTest,
     Capture_LiftsForASecond_FliesToTheWhitePileInHalfASecond_AndWavesWithOneClickPerPiece) {
    BoardTable t;
    t.StartDealt(DoubleJump());
    const size_t placeholders = t.board->CapturedBlackCheckers().size();
    ASSERT_EQ(placeholders, 9u);
    // Fetched before the capture because the lookup by id stops finding the piece once it is
    // taken; the pointer follows it to the pile.
    platform::Entity* captured = t.Piece(1);
    const float height = t.board->CheckerHeight();
    const glm::vec3 lifted = t.Expected(At(2, 3)) + glm::vec3(0.0f, 0.2f, 0.0f);
    // Nine placeholders lie below, so the piece lands on level ten: 10 × 0.01 = 0.1 above the pile
    // point. This is a world position, while the lifted point above is local to the board.
    const glm::vec3 onPile = t.PilePoint(CheckerColor::White) + glm::vec3(0.0f, 10.0f * height, 0.0f);

    t.ClickPiece(40);
    t.ClickSquare(At(1, 2));
    // (The piece that captured can capture again: it is selected again, with its click.)
    t.audio.Clear();
    // The collider goes off with the capture itself, before the lift, so the rising piece takes no
    // more clicks.
    EXPECT_FALSE(captured->GetComponent<platform::Collider>()->Enabled());
    t.Run(0.5);
    EXPECT_GT(captured->LocalPosition().y, t.Expected(At(2, 3)).y) << "rising";
    EXPECT_FALSE(Near(captured->LocalPosition(), lifted, 1e-3f)) << "still rising after half a second";
    t.Run(0.5);
    EXPECT_TRUE(Near(captured->LocalPosition(), lifted, 1e-3f)) << "lifted after a second";
    t.Run(0.25);
    EXPECT_FALSE(Near(captured->Position(), onPile, 1e-3f)) << "on its way";
    // 0.5 + 0.5 + 0.25 + 0.29 = 1.54 s after the capture, just past the landing at 1.0 + 0.5 s.
    // The wave may already hold the piece up, so its height gets a lower bound only.
    t.Run(0.29);
    // Landed after half a second's flight; its pile's wave has just lifted it again.
    EXPECT_NEAR(captured->Position().x, onPile.x, 1e-3f);
    EXPECT_NEAR(captured->Position().z, onPile.z, 1e-3f);
    EXPECT_GE(captured->Position().y, onPile.y - 1e-3f);
    // The newest capture goes to the front of the list, ahead of the nine placeholders.
    EXPECT_EQ(t.board->CapturedBlackCheckers().front().Get(),
              captured->GetComponent<tessel::CheckerVisual>());
    EXPECT_EQ(t.board->VisualOf(1), nullptr);

    // The wave: ten pieces jump, one click each, and every piece comes back to its place.
    t.Run(3.0);
    EXPECT_EQ(t.SoundTimes("Click").size(), 10u);
    EXPECT_TRUE(Near(captured->Position(), onPile, 1e-3f));
}

// Captures of one colour share a pile, so a second piece has to hang in its lifted place until the
// first has landed and its wave has passed.
TEST(BoardControllerTest, TwoCapturesOfOneColour_LandOneAtATime) {
    BoardTable t;
    t.StartDealt(DoubleJump());
    platform::Entity* first = t.Piece(1);
    platform::Entity* second = t.Piece(3);
    const float height = t.board->CheckerHeight();
    const glm::vec3 pile = t.PilePoint(CheckerColor::White);

    t.ClickPiece(40);
    t.ClickSquare(At(1, 2));
    t.Run(0.5);
    // The turn goes on: the same piece jumps again.
    t.ClickSquare(At(3, 0));
    const double secondCapture = t.Now();
    const glm::vec3 secondLifted = t.Expected(At(2, 1)) + glm::vec3(0.0f, 0.2f, 0.0f);
    // Its lift ends after a second, but the pile is still waving the first piece: it waits.
    t.Run(1.3);
    EXPECT_TRUE(Near(second->LocalPosition(), secondLifted, 1e-3f));
    EXPECT_TRUE(Near(first->Position(), pile + glm::vec3(0.0f, 10.0f * height, 0.0f), 0.5f));
    double leftAt = 0.0;
    // Looks for the first frame in which the second piece leaves its lifted place. If that doesn't
    // happen within 5 s, leftAt stays 0 and the comparison below fails.
    while (t.Now() - secondCapture < 5.0 && leftAt == 0.0) {
        t.Run(BoardTable::kFrame);
        if (!Near(second->LocalPosition(), secondLifted, 1e-4f)) {
            leftAt = t.Now() - secondCapture;
        }
    }
    // The first wave's head (ten pieces) ends 0.5 + 2 × (0.25 + 10 × 0.09) s after its flight began.
    const double firstWaveEnds = -0.5 + 1.0 + 0.5 + 2 * (0.25 + 10 * 0.09);
    EXPECT_NEAR(leftAt, firstWaveEnds, 0.05);
    // Enough for the flight of 0.5 s and a wave over eleven pieces, 2 × (0.25 + 11 × 0.09) = 2.48
    // s, about 2.98 s together.
    t.Run(3.1);
    EXPECT_TRUE(Near(second->Position(), pile + glm::vec3(0.0f, 11.0f * height, 0.0f), 1e-3f));
    EXPECT_EQ(t.board->CapturedBlackCheckers().front().Get(), second->GetComponent<tessel::CheckerVisual>());
}

// The highest local height a piece reaches while it moves to `square`.
float HighestDuringMove(BoardTable& t, int32_t id, int32_t square) {
    // Starts from the height at rest, so a move without a hop returns exactly that height. The
    // piece is looked up by id in each frame and must therefore stay on the board throughout.
    t.ClickPiece(id);
    t.ClickSquare(square);
    float highest = t.Piece(id)->LocalPosition().y;
    for (int i = 0; i < 45; ++i) {
        t.Run(BoardTable::kFrame);
        highest = std::max(highest, t.Piece(id)->LocalPosition().y);
    }
    return highest;
}

TEST(BoardControllerTest, Hop_PlaysOnEveryMoveOfACapturingTurn_AndOnNoOther) {
    BoardTable t(UserColor::White, true);
    t.StartDealt(DoubleJump());
    const float rest = tessel::BoardController::kCheckerY;
    EXPECT_GT(HighestDuringMove(t, 40, At(1, 2)), rest + 0.1f) << "the capture";
    platform::Entity* piece = t.Piece(40);
    t.ClickSquare(At(3, 0));
    float highest = piece->LocalPosition().y;
    bool tilted = false;
    for (int i = 0; i < 45; ++i) {
        t.Run(BoardTable::kFrame);
        highest = std::max(highest, piece->LocalPosition().y);
        // Remembers a tilt seen in any frame, because the piece is level again when the move ends.
        tilted = tilted || std::abs(piece->EulerAngles().x) > 10.0f;
    }
    EXPECT_GT(highest, rest + 0.1f) << "the second capture of the turn";
    EXPECT_TRUE(tilted);
    EXPECT_TRUE(Near(piece->LocalPosition(), t.Expected(At(3, 0)))) << "and back down at the end";

    // Black's plain step, then White's: no hop.
    t.relay->SetTurnColor(CheckerColor::Black);
    t.game->CurrentUserColor = UserColor::Black;
    t.game->CoreInstance->SetCurrentMoveColor(CheckerColor::Black);
    EXPECT_NEAR(HighestDuringMove(t, 5, At(6, 1)), rest, kNear);
}

TEST(BoardControllerTest, Crown_ShowsOnlyAfterTheCrowningMovesAnimation_InTheOtherColour) {
    BoardTable t;
    // White 40 is one step from the far row at (2, 1), and Black 1 starts as a king, so one
    // position shows both a rebuilt crown and a newly earned one.
    t.StartDealt(MakeBoard({{40, At(2, 1)}, {62, At(5, 6)}, {1, At(7, 2), true}, {3, At(0, 1)}}));
    auto* blackKing = t.board->VisualOf(1)->SuperCheckerRenderer.Get();
    EXPECT_TRUE(blackKing->Enabled()) << "a rebuilt king shows its crown";
    EXPECT_EQ(blackKing->GetColor(), platform::Color::White());

    auto* crown = t.board->VisualOf(40)->SuperCheckerRenderer.Get();
    t.ClickPiece(40);
    t.ClickSquare(At(3, 0));
    // The move takes 0.4 s, so 0.36 s is just before its end and the further 0.04 s reaches it.
    // Until then neither the crown nor the model's flag is set.
    t.Run(0.36);
    EXPECT_FALSE(crown->Enabled()) << "still moving";
    EXPECT_FALSE(t.game->CoreInstance->GetChecker(40)->IsSuperChecker);
    t.Run(0.04);
    EXPECT_TRUE(crown->Enabled());
    EXPECT_EQ(crown->GetColor(), platform::Color::Black());
    EXPECT_EQ(t.SoundTimes("SuperChecker").size(), 1u);
}

TEST(BoardControllerTest, RefusedSelection_ShakesThePieceSidewaysForAFifthOfASecond) {
    BoardTable t;
    // White 40 can jump Black 1 to the free square (1, 2), which makes the capture compulsory and
    // leaves 42 with no permitted selection.
    t.StartDealt(MakeBoard({{40, At(3, 4)}, {42, At(7, 6)}, {1, At(2, 3)}}));
    platform::Entity* piece = t.Piece(42);
    const glm::vec3 rest = piece->LocalPosition();
    t.ClickPiece(42);  // a capture is compulsory for 40
    bool moved = false;
    for (int i = 0; i < 18; ++i) {
        t.Run(BoardTable::kFrame);
        // A single sample could fall just as the shake crosses the rest position, so any displaced
        // frame is enough. The unchanged height shows that the movement is sideways.
        moved = moved || !Near(piece->LocalPosition(), rest);
        EXPECT_NEAR(piece->LocalPosition().y, rest.y, kNear);
    }
    EXPECT_TRUE(moved);
    t.Run(0.05);
    EXPECT_TRUE(Near(piece->LocalPosition(), rest));
}

TEST(BoardControllerTest, BlackSeat_SeesThePiecesMirroredGameAfterGame_WhiteSeatNever) {
    for (UserColor seat : {UserColor::Black, UserColor::White}) {
        SCOPED_TRACE(static_cast<int>(seat));
        BoardTable t(seat, true);
        // Three games in a row, because a mirroring that was toggled at each start, instead of
        // set, would look right in the first game and wrong in the second.
        for (int game = 0; game < 3; ++game) {
            t.StartNewDealt();
            // The message after the assertion is evaluated on failure alone, when the optional
            // holds a text, so dereferencing it there is valid.
            ASSERT_FALSE(t.board->RefusedBoard().has_value()) << *t.board->RefusedBoard();
            for (int32_t id : NewGameDealOrder()) {
                ASSERT_NE(t.board->VisualOf(id), nullptr) << id << " game " << game;
                EXPECT_EQ(t.board->VisualOf(id)->IsMirrored(), seat == UserColor::Black) << "game " << game;
                EXPECT_EQ(t.Piece(id)->LocalScale().y < 0.0f, seat == UserColor::Black);
            }
        }
        // The seat's own pieces answer its clicks, mirrored or not.
        const bool black = seat == UserColor::Black;
        t.relay->SetTurnColor(black ? CheckerColor::Black : CheckerColor::White);
        t.game->CoreInstance->SetCurrentMoveColor(black ? CheckerColor::Black : CheckerColor::White);
        // 17 and 40 stand in their colours' front rows and have a free square ahead, so a refusal
        // would come from the click and not from a blocked piece.
        t.ClickPiece(black ? 17 : 40);
        ASSERT_NE(t.game->CoreInstance->SelectedChecker(), nullptr);
    }
}

TEST(BoardControllerTest, ClicksOfTheColourWithoutTheTurn_AndOfSpectators_AreIgnored) {
    BoardTable t(UserColor::White, true);
    t.StartNewDealt();
    for (UserColor user : {UserColor::Black, UserColor::Inactive}) {
        // Each user tries a Black and a White piece: owning the piece doesn't help without the
        // turn, and neither does clicking one of the colour that has it.
        t.board->OnCheckerClicked(17, user);
        t.board->OnCheckerClicked(40, user);
        EXPECT_EQ(t.game->CoreInstance->SelectedChecker(), nullptr);
    }
    // The same call with White's colour selects the piece, which shows that the refusals above
    // come from the user and not from a position where nothing can be selected.
    t.board->OnCheckerClicked(40, UserColor::White);
    EXPECT_NE(t.game->CoreInstance->SelectedChecker(), nullptr);
}

TEST(BoardControllerTest, StartScreen_ColourToggle_BlocksThePointer_AndStartsTheGameHalfASecondLater) {
    BoardTable t(UserColor::Inactive);
    auto* blocker = t.board->BlockRaycastImage.Get();
    t.Click("BlackToggle");
    EXPECT_TRUE(blocker->Enabled());
    // The colour is taken at once; just the start of the game waits for the half second, during
    // which the pointer stays blocked.
    EXPECT_EQ(t.game->CurrentUserColor, UserColor::Black);
    t.Run(0.46);
    EXPECT_EQ(t.game->CoreInstance, nullptr);
    t.Run(0.04);
    ASSERT_NE(t.game->CoreInstance, nullptr);
    EXPECT_FALSE(blocker->Enabled());
    EXPECT_FALSE(t.board->ToggleGroup->AnyTogglesOn());
    EXPECT_TRUE(*tessel::BoardController::IsBoardPreparing);

    // A second start while one waits replaces it.
    t.Run(3.0);
    // The first start would fall due at 0.5 s. The second request at 0.3 s moves it to 0.8 s, so
    // nothing is being prepared at 0.6 s and a deal is running at 0.85 s.
    t.board->SetColorPlayer(UserColor::White);
    t.Run(0.3);
    t.board->StartNewGame();
    t.Run(0.3);
    EXPECT_FALSE(*tessel::BoardController::IsBoardPreparing) << "the first start was stopped";
    t.Run(0.25);
    EXPECT_TRUE(*tessel::BoardController::IsBoardPreparing);
    EXPECT_EQ(t.game->CurrentUserColor, UserColor::White);
}

// Interrupts the board twice, once during a pile's wave and once during a deal. An animation left
// running would pull reused pieces away from their new places.
TEST(BoardControllerTest, ABoardPreparedWhileTheLastIsDealtOrStacked_StopsTheirAnimations) {
    BoardTable t(UserColor::White, true);
    t.StartDealt(DoubleJump());
    t.ClickPiece(40);
    t.ClickSquare(At(1, 2));
    t.Run(1.7);  // the captured piece is waving on the pile
    t.relay->SetTurnColor(CheckerColor::White);
    t.game->StartGame();
    t.Run(1.0);
    // A rebuilt game arrives in the middle of that deal.
    Board rebuilt = DoubleJump();
    // The overload that takes a position returns a value on refusal, so an empty result means that
    // the board was accepted.
    ASSERT_FALSE(t.game->StartGame(rebuilt.squares, rebuilt.checkers).has_value());
    t.Run(3.0);
    // Piece 1 had been captured and was on the pile in the first game; here it must be back on its
    // square with the other four.
    for (auto [id, square] : std::vector<std::pair<int32_t, int32_t>>{
             {40, At(3, 4)}, {1, At(2, 3)}, {3, At(2, 1)}, {5, At(7, 0)}, {62, At(7, 6)}}) {
        EXPECT_TRUE(Near(t.Piece(id)->LocalPosition(), t.Expected(square))) << id;
    }
    // The pile is free again: a capture lands on it and waves.
    t.audio.Clear();
    t.ClickPiece(40);
    t.ClickSquare(At(1, 2));
    platform::Entity* captured = t.Piece(1);
    t.Run(4.0);
    // Level ten again: the rebuilt game puts down nine placeholders, and the piece captured before
    // the restart is not counted a second time.
    const glm::vec3 onPile =
        t.PilePoint(CheckerColor::White) + glm::vec3(0.0f, 10.0f * t.board->CheckerHeight(), 0.0f);
    EXPECT_TRUE(Near(captured->Position(), onPile, 1e-3f));
    EXPECT_EQ(t.SoundTimes("Click").size(), 2u + 10u)
        << "the selection and reselection clicks, then the wave";
}

}  // namespace
}  // namespace Checkers::testing

namespace Checkers::testing {
namespace {

TEST(BoardControllerTest, ABoardControllerWithoutItsSceneLists_RefusesTheBoardByName_AndIgnoresClicks) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::testing::LogCapture log;
    LocalTurnRelay* relay = nullptr;
    Checkers::GameController* game =
        platform::Entity::Create("Game")->AddComponent<Checkers::GameController>();
    // Made by the accessor: an object with none of the table's tiles, pieces or piles.
    tessel::BoardController* board = tessel::BoardController::Instance();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->entity()->Name(), "BoardController");
    board->GameControllerComponent = platform::Ref<Checkers::GameController>(game);
    // Game, board and relay have to be joined in both directions before StartGame: the game shows
    // its board through the view and the relay hands clicks back to the board.
    game->BoardViewCompoennt = board;
    LocalTurnRelay local(*game);
    relay = &local;
    relay->SetReceiver(board);
    game->Relay = relay;
    game->CurrentUserColor = UserColor::White;
    game->IsMultiplayerGame = true;

    game->StartGame();
    ASSERT_TRUE(board->RefusedBoard().has_value());
    EXPECT_TRUE(
        log.ContainsPrefix("[Checkers] Cannot show the board on 'BoardController': BlackSquares holds 0 of "
                           "the 32 dark tiles; WhiteSquares holds 0 of the 32 light tiles; Checkers holds "
                           "0 of the 24 pieces; a pile start point is not set"));
    // One second of frames passes, so a deal started in spite of the refusal would have time to
    // move something or fail.
    device.StepFrames(10, 0.1);
    relay->ClickChecker(40, UserColor::White);
    relay->ClickSquare(33, UserColor::White);
    // The model exists although the board was refused, so these checks read real state: nothing is
    // selected and 40 still stands on its start square.
    EXPECT_EQ(game->CoreInstance->SelectedChecker(), nullptr);
    EXPECT_EQ(game->CoreInstance->GetChecker(40)->Square->Id, 40);
    // With no visual for the id, the position comes back as the zero vector.
    EXPECT_EQ(board->CheckerWorldPosition(40), glm::vec3(0.0f));
}

TEST(BoardControllerTest, AShortTileList_IsNamedInTheRefusal) {
    BoardTable t;
    platform::testing::LogCapture log;
    t.board->BlackSquares.pop_back();
    // The emptied entry stays in the list, so its size is still 24. The reported 23 shows that set
    // references are counted, not the length of the list.
    t.board->Checkers[3] = {};
    t.game->StartGame();
    // The light tiles and the pile points are complete here and don't appear in the message, which
    // names just what is lacking.
    EXPECT_TRUE(
        log.ContainsPrefix("[Checkers] Cannot show the board on 'CheckersTable': BlackSquares holds 31 of "
                           "the 32 dark tiles; Checkers holds 23 of the 24 pieces"));
    t.Run(0.5);
    t.board->OnCheckerClicked(40, UserColor::White);
    EXPECT_EQ(t.game->CoreInstance->SelectedChecker(), nullptr);
}

}  // namespace
}  // namespace Checkers::testing
