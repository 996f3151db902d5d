/*
 * Deals a board of pipes, turns a clicked piece over several frames and tests the board until an
 * end is joined. Starter picks the layout from the mode and the count of solved boards and fills
 * instantiatedObjs. While chng is set, Update runs one path pass a frame; it rewrites v and the
 * colours, so a connection can take several frames to spread. A click clears chng and sets
 * firstMove, and the end of the turn swaps them back. A solve stops the passes, and ClearObjs
 * counts it, removes the pieces and has Starter deal again.
 */
#include "braingames/puzzles/PD_GamePlayManager.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/ui/Feedback.h"
#include "braingames/puzzles/piece.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr float kPipeTurnFactor = 20.0f;
constexpr float kPipeFeedbackSeconds = 1.0f;
constexpr float kPipeBoardGoesAfter = 1.0f;
constexpr float kPipeNextBoardAfter = 1.0f;
// The middle row goes first because the entry is cell 3. A path 3, 4, 5, 2 is lit in one pass; a
// path 3, 4, 1, 0 needs a second, since 0 is judged before 1.
constexpr std::array<int32_t, 9> kNineCellOrder = {3, 4, 5, 0, 1, 2, 6, 7, 8};

// A piece or marker takes the colour of a material: its renderers the material itself, its
// interface pictures the material's colour.
void PaintPipe(platform::Entity* object, const std::shared_ptr<platform::Material>& material) {
    if (!object || !material) {
        return;
    }
    for (auto* renderer : object->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        renderer->SetSharedMaterial(material);
    }
    for (auto* graphic : object->GetComponentsInChildren<platform::ui::Graphic>(true)) {
        graphic->SetColor(material->MainColor());
    }
}

// Sides count clockwise from 0, up, to 3, left, so left meets (3 + 2) % 4 = 1, right.
int32_t Opposite(int32_t side) {
    return (side + 2) % 4;
}

}  // namespace

// In mode 1 the first seven boards (0 to 6 solved) get A, the next three B, the later ones C. The
// steps to C must match SixteenCells, or a 3 x 3 board would be tested as 4 x 4.
PD_GamePlayManager::Layout PD_GamePlayManager::LayoutFor(int32_t mode, int32_t solved) {
    if (mode == 1) {
        return solved <= 6 ? Layout::A : solved <= 9 ? Layout::B : Layout::C;
    }
    if (mode == 2) {
        return solved <= 6 ? Layout::B : Layout::C;
    }
    return Layout::C;
}

bool PD_GamePlayManager::SixteenCells(int32_t mode, int32_t solved) {
    return mode == 3 || (mode == 1 && solved >= 10) || (mode == 2 && solved >= 7);
}

piece* PD_GamePlayManager::PieceAt(int32_t cell) const {
    if (cell < 0 || cell >= static_cast<int32_t>(instantiatedObjs.size())) {
        return nullptr;
    }
    const auto& object = instantiatedObjs[static_cast<size_t>(cell)];
    return object ? object->GetComponent<piece>() : nullptr;
}

void PD_GamePlayManager::Start() {
    pz = can ? can->LocalEulerAngles().y : 0.0f;
    SetObjectShown(game, true);
    Starter();
}

void PD_GamePlayManager::Update() {
    // The order matters: a solve found at the end of one Update is scored at the start of the
    // next, and a turn that ends in rotate is tested in the same Update.
    ScoreCalculation();
    if (firstMove) {
        rotate();
    }
    if (chng && gameMode >= 1 && gameMode <= 3) {
        SixteenCells(gameMode, correct) ? SixteenPathFinder() : NinePathFinder();
    }
}

platform::Entity* PD_GamePlayManager::Create(const std::string& templateName, platform::Entity* at) {
    if (!at) {
        return nullptr;
    }
    platform::Entity* made =
        platform::Instantiate(templateName, at->Position(), at->Rotation(), AllObjs.Get());
    if (made && main) {
        made->SetLocalScale(made->LocalScale() * main->LocalScale().x);
    }
    return made;
}

// Sets the z angle of a quarter-turned piece and turns its sides as often.
void PD_GamePlayManager::Orient(platform::Entity* made, int32_t turns) {
    // Indexed by clockwise quarter turns: one turn is 270, the angle rotate reaches from 0 with
    // its -90. The sides must turn as often as the picture, or pieces would join that look
    // unjoined.
    static constexpr std::array<float, 4> kAngles = {0, 270, 180, 90};
    if (!made) {
        return;
    }
    glm::vec3 angles = made->LocalEulerAngles();
    angles.z = kAngles[static_cast<size_t>(turns % 4)];
    made->SetLocalEulerAngles(angles);
    if (auto* sides = made->GetComponent<piece>()) {
        for (int32_t i = 0; i < turns; ++i) {
            sides->RotateValues();
        }
    }
}

void PD_GamePlayManager::Starter() {
    // gridNum still holds the previous board's size here; on the first call it is 0 and v is false
    // from its initialiser.
    for (int32_t i = 0; i < gridNum; ++i) {
        v[static_cast<size_t>(i)] = false;
    }
    chng = true;
    m_Layout = LayoutFor(gameMode, correct);
    struct Board {
        platform::Entity* holder;
        platform::Entity* frame;
        int32_t first;
        int32_t end;
        int32_t cells;
        const std::vector<platform::Ref<platform::Entity>>* anchors;
        platform::Entity* start;
        platform::Entity* end1;
    };
    // Layouts A, B and C draw from patterns 0 to 12, 13 to 24 and 25 to 44; the end index itself
    // is left out.
    const Board board =
        m_Layout == Layout::A   ? Board{spawnPos9aHolder.Get(), set9a.Get(),    0, 13, 9, &spawnPos9A,
                                      startPosBgn.Get(),      endPosBgn.Get()}
        : m_Layout == Layout::B ? Board{spawnPos9bHolder.Get(), set9b.Get(),     13, 25, 9, &spawnPos9B,
                                        startPosInt.Get(),      endPosInt1.Get()}
                                : Board{spawnPosHolder16.Get(), set16.Get(),     25, 45, 16, &spawnPos16,
                                        startPosAdv1.Get(),     endPosAdv1.Get()};
    if (board.holder) {
        board.holder->SetActive(true);
    }
    if (board.frame) {
        board.frame->SetActive(true);
    }
    randomNum1 = board.first;
    randomNum2 = board.end;
    gridNum = board.cells;
    spawnPos = *board.anchors;
    startPos = board.start;
    endPos = board.end1;
    // On failure chng goes back to false, so Update runs no pass on a board that was not laid.
    if (static_cast<int32_t>(objectPattern.size()) < randomNum2 ||
        static_cast<int32_t>(spawnPos.size()) < gridNum) {
        platform::Log::Error("PipeDream: the board lacks patterns or cells for its layout");
        chng = false;
        return;
    }
    s = objectPattern[static_cast<size_t>(platform::Random::Range(randomNum1, randomNum2))].r;

    SetObjectShown(startPos, true);
    SetObjectShown(endPos, true);
    Start1 = Create(start, startPos.Get());
    End1 = Create(end, endPos.Get());
    if (m_Layout == Layout::B) {
        SetObjectShown(endPosInt2, true);
        End2 = Create(end, endPosInt2.Get());
    } else if (m_Layout == Layout::C) {
        SetObjectShown(startPosAdv2, true);
        SetObjectShown(endPosAdv2, true);
        Start2 = Create(start, startPosAdv2.Get());
        End2 = Create(end, endPosAdv2.Get());
    }

    // Cells whose right side faces an end marker; they get a fixed orientation below instead of a
    // random one.
    const auto lastBeforeAnEnd = [this](int32_t cell) {
        return m_Layout == Layout::A   ? cell == 2
               : m_Layout == Layout::B ? cell == 2 || cell == 8
                                       : cell == 11 || cell == 15;
    };
    for (int32_t i = 0; i < gridNum; ++i) {
        platform::Entity* anchor = spawnPos[static_cast<size_t>(i)].Get();
        SetObjectShown(anchor, true);
        // A pattern shorter than the grid is filled up with type 0. A type outside pipes leaves
        // the slot null, and the path passes skip it.
        const int32_t type = i < static_cast<int32_t>(s.size()) ? s[static_cast<size_t>(i)] : 0;
        platform::Entity* made = type >= 0 && type < static_cast<int32_t>(pipes.size())
                                     ? Create(pipes[static_cast<size_t>(type)], anchor)
                                     : nullptr;
        instantiatedObjs[static_cast<size_t>(i)] = made;
        if (made) {
            made->SetName("Pipe" + std::to_string(i));  // by cell, so a script can point at one
        }
        if (!lastBeforeAnEnd(i)) {
            // k of 0 to 3 stands for no turn, one, three and two quarter turns.
            static constexpr std::array<int32_t, 4> kTurnsOfK = {0, 1, 3, 2};
            Orient(made, kTurnsOfK[static_cast<size_t>(platform::Random::Range(0, 4))]);
        } else if (i == 2 || type != 1) {
            Orient(made, 1);
        } else {
            Orient(made, 3);
        }
    }
}

void PD_GamePlayManager::SetColliders(bool enabled) {
    for (int32_t i = 0; i < gridNum; ++i) {
        const auto& made = instantiatedObjs[static_cast<size_t>(i)];
        if (auto* collider = made ? made->GetComponent<platform::BoxCollider>() : nullptr) {
            collider->SetEnabled(enabled);
        }
    }
}

void PD_GamePlayManager::clic(platform::Entity* clicked) {
    // A second click during a turn would replace moveObj and leave the first piece askew, its
    // sides not yet turned.
    if (!clicked || firstMove) {
        return;
    }
    chng = false;
    moveObj = clicked;
    // Cells are lit from lit neighbours, so two joined cells cut off from the start would keep
    // each other lit. The connections are therefore found afresh after each turn; the colours stay
    // until the first pass then.
    v.fill(false);
    SetColliders(false);
    CallMovePosition();
}

void PD_GamePlayManager::CallMovePosition() {
    lerptime = kPipeTurnFactor;
    currentLerpTime = 0.0f;
    zz = moveObj ? moveObj->LocalEulerAngles().z : 0.0f;
    firstMove = true;
}

void PD_GamePlayManager::rotate() {
    if (!moveObj) {
        firstMove = false;
        return;
    }
    // The step grows with the time since the click: at 72 frames a second the first is 20 / 72 =
    // 0.28, the second 0.56.
    currentLerpTime = std::min(currentLerpTime + static_cast<float>(platform::Time::DeltaTime()), lerptime);
    const glm::quat target = platform::math::EulerToQuaternion({0, pz, zz - 90});
    const glm::quat turned =
        platform::math::RotateTowards(moveObj->LocalRotation(), target, lerptime * currentLerpTime);
    moveObj->SetLocalRotation(turned);
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle left, so the turn ends within about 0.16 degrees of the target.
    if (std::abs(glm::dot(glm::normalize(turned), glm::normalize(target))) <= 0.999999f) {
        return;
    }
    firstMove = false;
    SetColliders(true);
    if (auto* sides = moveObj->GetComponent<piece>()) {
        sides->RotateValues();
        std::string open;
        static constexpr std::array<const char*, 4> kSideNames = {" up", " right", " down", " left"};
        for (int32_t side = 0; side < 4; ++side) {
            open += sides->Open(side) ? kSideNames[static_cast<size_t>(side)] : "";
        }
        platform::Log::Info(
            "PipeDream: " + moveObj->Name() + " turned to " +
            std::to_string(static_cast<int>(std::lround(moveObj->LocalEulerAngles().z)) % 360) +
            " degrees, open" + open);
    }
    chng = true;
}

// The neighbour may have been lit earlier in this pass or in the last one. The caller must make
// sure the cells touch: 2 and 3 are consecutive in a 3 x 3 grid but lie in different rows.
bool PD_GamePlayManager::Joins(int32_t cell, int32_t side, int32_t neighbour) const {
    const piece* here = PieceAt(cell);
    const piece* there = PieceAt(neighbour);
    return here && there && here->Open(side) && v[static_cast<size_t>(neighbour)] &&
           there->Open(Opposite(side));
}

// v is written at once, not after the pass, so cells judged later in the same pass can build on
// it.
void PD_GamePlayManager::Judge(int32_t cell, bool connected) {
    v[static_cast<size_t>(cell)] = connected;
    PaintPipe(instantiatedObjs[static_cast<size_t>(cell)].Get(), connected ? yellow : blue);
}

void PD_GamePlayManager::NinePathFinder() {
    for (int32_t cell : kNineCellOrder) {
        const piece* here = PieceAt(cell);
        if (!here) {
            continue;
        }
        // Cell 3 is lit by its own open left side alone; a neighbour cannot light it.
        bool connected = cell == 3 && here->Open(3);
        if (cell != 3) {
            const int32_t row = cell / 3;
            const int32_t column = cell % 3;
            connected = (row > 0 && Joins(cell, 0, cell - 3)) || (column < 2 && Joins(cell, 1, cell + 1)) ||
                        (row < 2 && Joins(cell, 2, cell + 3)) || (column > 0 && Joins(cell, 3, cell - 1));
        }
        Judge(cell, connected);
    }
    TestCompletion(2, m_Layout == Layout::B ? 8 : -1);
}

void PD_GamePlayManager::SixteenPathFinder() {
    for (int32_t cell = 0; cell < 16; ++cell) {
        const piece* here = PieceAt(cell);
        if (!here) {
            continue;
        }
        bool connected = false;
        // The two entries are lit by their own left side or by each other, not from cells 1, 5 or
        // 8. As 0 is judged first, a connection going up from 4 reaches it a pass later.
        if (cell == 0) {
            connected = here->Open(3) || Joins(0, 2, 4);
        } else if (cell == 4) {
            connected = here->Open(3) || Joins(4, 0, 0);
        } else {
            const int32_t row = cell / 4;
            const int32_t column = cell % 4;
            connected = (row > 0 && Joins(cell, 0, cell - 4)) || (column < 3 && Joins(cell, 1, cell + 1)) ||
                        (row < 3 && Joins(cell, 2, cell + 4)) || (column > 0 && Joins(cell, 3, cell - 1));
        }
        Judge(cell, connected);
    }
    TestCompletion(15, 11);
}

// PieceAt has ruled out an index outside the grid before v is read, so the order of these
// conditions matters.
bool PD_GamePlayManager::Reached(const platform::Ref<platform::Entity>& endMarker, int32_t lastCell) const {
    const piece* endSides = endMarker ? endMarker->GetComponent<piece>() : nullptr;
    const piece* last = PieceAt(lastCell);
    return endSides && endSides->Open(3) && last && v[static_cast<size_t>(lastCell)] && last->Open(1);
}

void PD_GamePlayManager::Solve(const platform::Ref<platform::Entity>& endMarker) {
    PaintPipe(endMarker.Get(), yellow);
    // Without this the next Update would find the same end joined and start a second ClearObjs.
    chng = false;
    StartRoutine(ClearObjs());
}

void PD_GamePlayManager::TestCompletion(int32_t lastBeforeEnd1, int32_t lastBeforeEnd2) {
    if (Reached(End1, lastBeforeEnd1)) {
        Solve(End1);
    } else if (m_Layout != Layout::A && Reached(End2, lastBeforeEnd2)) {
        Solve(End2);
    } else {
        PaintPipe(End1.Get(), green);
        PaintPipe(End2.Get(), green);
    }
}

platform::Routine PD_GamePlayManager::ClearObjs() {
    // correct must go up before Starter runs again, since it chooses the next layout.
    // totalNumberClicked rises once per solved board too; clic does not touch it.
    isRight = true;
    ++totalNumberClicked;
    ++correct;
    RightAnswer();
    // A turn that solves the board has switched the colliders on again, so they go off before the
    // wait, or a click could still turn a piece.
    SetColliders(false);
    co_await platform::WaitForSeconds(kPipeBoardGoesAfter);
    SetObjectShown(set9a, false);
    SetObjectShown(set9b, false);
    SetObjectShown(set16, false);
    for (int32_t i = 0; i < gridNum; ++i) {
        auto& made = instantiatedObjs[static_cast<size_t>(i)];
        if (made) {
            platform::Destroy(made.Get());
        }
        made = nullptr;
    }
    for (auto* marker : {&End1, &End2, &Start1, &Start2}) {
        if (*marker) {
            platform::Destroy(marker->Get());
        }
        *marker = nullptr;
    }
    Invoke("Starter", kPipeNextBoardAfter, [this] { Starter(); });
}

void PD_GamePlayManager::ScoreCalculation() {
    if (!isRight) {
        return;
    }
    // Cleared before the mode is checked, so a solve is scored at most once.
    isRight = false;
    if (gameMode < 1 || gameMode > 3) {
        return;
    }
    if (level == 1) {
        static constexpr std::array<int32_t, 3> kFirst = {120, 130, 240};
        score += kFirst[static_cast<size_t>(gameMode - 1)];
        level = 2;
    } else {
        // A reference, so the growth is kept for the next board: mode 1 pays 120, 125, then 130.
        int32_t& next = gameMode == 1 ? add1 : gameMode == 2 ? add2 : add3;
        static constexpr std::array<int32_t, 3> kGrowth = {5, 10, 25};
        score += next;
        next += kGrowth[static_cast<size_t>(gameMode - 1)];
        ++level;
    }
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void PD_GamePlayManager::RightAnswer() {
    ShowFeedback(
        *this, "AfterRightAns", rightImg, wrongImg, [this] { AfterRightAns(); }, kPipeFeedbackSeconds);
}

void PD_GamePlayManager::WrongAnswer() {
    ShowFeedback(
        *this, "AfterWrongAns", wrongImg, rightImg, [this] { AfterWrongAns(); }, kPipeFeedbackSeconds);
}

void PD_GamePlayManager::AfterRightAns() {
    SetObjectShown(rightImg, false);
}

void PD_GamePlayManager::AfterWrongAns() {
    SetObjectShown(wrongImg, false);
}

}  // namespace tessel
