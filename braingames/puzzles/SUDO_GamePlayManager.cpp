/*
 * Deals small Latin squares of symbols, takes some symbols out and judges the grid once the player
 * has put them back. Starter picks the setup from the mode and the solved count, fills the grid
 * with DrawSymbol and Place, and ends with TakeOut. ChoosePos then starts a move that Update
 * carries on through MovePos, and the last arrival calls Check. Check schedules ClearObjs, which
 * schedules Starter again, so the cycle feeds itself. Cell labels hold the state that is judged:
 * Place and MovePos write them and Check reads them.
 */
#include "braingames/puzzles/SUDO_GamePlayManager.h"

#include <algorithm>
#include <charconv>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/ui/Feedback.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Vector.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr float kSudokuFirstDealDelay = 0.5f;
constexpr float kSudokuAfterCheckDelay = 1.0f;
constexpr float kSudokuNextDealDelay = 1.0f;

platform::ui::Text* LabelIn(const platform::Entity& object) {
    return object.GetComponentInChildren<platform::ui::Text>(true);
}

glm::quat TurnedRound() {
    return glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
}

}  // namespace

// In each setup end - first equals side, so a row uses every symbol of its range once; {4, 7, 11,
// 4} deals symbols 7 to 10. The side never shrinks as solved grows, which Check relies on.
// DrawSymbol would loop forever with fewer symbols than the side.
std::optional<SUDO_GamePlayManager::Setup> SUDO_GamePlayManager::SetupFor(int32_t mode, int32_t solved) {
    const int32_t c = solved;
    switch (mode) {
        case 1:
            if (c == 0) {
                return Setup{2, 0, 2, 1};
            }
            return Setup{3, 0, 3, c <= 2 ? 1 : c <= 5 ? 2 : 3};
        case 2:
            if (c <= 1) {
                return Setup{3, 6, 9, c == 0 ? 3 : 4};
            }
            return c <= 4 ? Setup{4, 6, 10, 3} : Setup{4, 7, 11, 4};
        case 3:
            if (c <= 2) {
                return Setup{3, 12, 15, c == 0 ? 2 : 3};
            }
            return c <= 4 ? Setup{4, 12, 16, 3} : Setup{4, 14, 18, 4};
        default:
            return std::nullopt;
    }
}

int32_t SUDO_GamePlayManager::NumberIn(const platform::Entity& object) {
    const platform::ui::Text* label = LabelIn(object);
    // from_chars leaves the number untouched when it can't read one, so -1 stands for a missing
    // label, an empty text or a text without leading digits.
    int32_t number = -1;
    if (label) {
        const std::string& text = label->GetText();
        std::from_chars(text.data(), text.data() + text.size(), number);
    }
    return number;
}

void SUDO_GamePlayManager::Start() {
    SetObjectShown(game, true);
    Invoke("Starter", kSudokuFirstDealDelay, [this] { Starter(); });
}

// Scoring comes before the move, so a grid judged by MovePos in this frame gets its points in the
// next one, when correct has already been raised.
void SUDO_GamePlayManager::Update() {
    ScoreCalculation();
    if (firstMove) {
        MovePos();
    }
}

void SUDO_GamePlayManager::Starter() {
    const std::optional<Setup> setup = SetupFor(gameMode, correct);
    if (!setup) {
        platform::Log::Error("VisualSudoku: no grid for mode " + std::to_string(gameMode));
        return;
    }
    randomNum = setup->side;
    gridNum = randomNum * randomNum;
    spawn = randomNum == 2 ? spawnPos4 : randomNum == 3 ? spawnPos9 : spawnPos16;
    obj1 = setup->first;
    obj2 = setup->end;
    ansNum = setup->takenOut;
    const std::array<const std::vector<platform::Ref<platform::Entity>>*, 4> slots = {&ansSpawn1, &ansSpawn2,
                                                                                      &ansSpawn3, &ansSpawn4};
    // takenOut runs from 1 to 4 in the setup table, so the index stays within the four slot lists.
    ansSpawn = *slots[static_cast<size_t>(ansNum - 1)];
    // Checked before anything is placed, since the loops below index these lists without further
    // tests. On failure nothing is dealt and no new deal is scheduled.
    if (static_cast<int32_t>(spawn.size()) < gridNum || static_cast<int32_t>(ansSpawn.size()) < ansNum ||
        static_cast<int32_t>(gameObjs.size()) < obj2) {
        platform::Log::Error("VisualSudoku: the board lacks cells, slots or symbols for a grid of " +
                             std::to_string(randomNum));
        return;
    }
    // kNoSymbol is 20 and the setups use indices up to 17, so a blank entry can't match a drawn
    // symbol.
    r.fill(kNoSymbol);
    s.fill(kNoSymbol);
    for (auto& column : columns) {
        column.fill(kNoSymbol);
    }
    t1 = t2 = t3 = t4 = 0;
    for (int32_t row = 0; row < randomNum; ++row) {
        r.fill(kNoSymbol);
        for (int32_t column = 0; column < randomNum; ++column) {
            a = DrawSymbol(row, column);
            Place(row * randomNum + column, a);
        }
    }
    TakeOut();
}

// Draws until the symbol is new to its row and column, reading the cells Place has already filled,
// so cells must be dealt in row order. Some cells are forced or restricted because a free draw
// could leave a later cell with no symbol that fits, and the loop would never end.
int32_t SUDO_GamePlayManager::DrawSymbol(int32_t row, int32_t column) {
    const auto symbolAt = [this](int32_t cellRow, int32_t cellColumn) {
        return m_Symbols[static_cast<size_t>(cellRow * randomNum + cellColumn)];
    };
    const std::array<int32_t*, 4> filled = {&t1, &t2, &t3, &t4};
    const auto& history = columns[static_cast<size_t>(column)];
    const int32_t inColumn = *filled[static_cast<size_t>(column)];
    while (true) {
        int32_t drawn = 0;
        do {
            drawn = platform::Random::Range(obj1, obj2);
        } while (std::find(r.begin(), r.begin() + column, drawn) != r.begin() + column);
        if (randomNum == 2 && row == 1 && column == 0) {
            drawn = symbolAt(0, 1);
        } else if (randomNum == 4 && row == 1 && column == 0) {
            drawn = symbolAt(0, 3);
        } else if (randomNum == 4 && row == 2 && column == 0) {
            drawn = symbolAt(0, 2);
        } else if (randomNum == 4 && row == 2 && column == 1) {
            drawn = symbolAt(0, 3);
        } else if (randomNum == 3 && row == 1 && column == 0 && drawn == symbolAt(0, 1)) {
            continue;
        }
        // Looks at the filled part of the column only. A clash redraws the symbol from the start,
        // row check included.
        if (std::find(history.begin(), history.begin() + inColumn, drawn) != history.begin() + inColumn) {
            continue;
        }
        return drawn;
    }
}

// Records the symbol in the row, column and grid tables that DrawSymbol reads, then puts a copy on
// the board. The symbol's number goes both into value, the solution, and into the cell's label, so
// a cell that is left alone later counts as right.
void SUDO_GamePlayManager::Place(int32_t cell, int32_t symbol) {
    const int32_t column = cell % randomNum;
    std::array<int32_t*, 4> filled = {&t1, &t2, &t3, &t4};
    columns[static_cast<size_t>(column)][static_cast<size_t>((*filled[static_cast<size_t>(column)])++)] =
        symbol;
    r[static_cast<size_t>(column)] = symbol;
    m_Symbols[static_cast<size_t>(cell)] = symbol;
    ++pos;
    ++num;

    platform::Entity* at = spawn[static_cast<size_t>(cell)].Get();
    platform::Entity* copy = platform::Instantiate(gameObjs[static_cast<size_t>(symbol)], allObjs.Get());
    instantiatedObjs[static_cast<size_t>(cell)] = copy;
    if (!copy || !at) {
        return;
    }
    copy->SetPositionAndRotation(at->Position(), glm::quat(1, 0, 0, 0));
    if (platform::ui::Text* cellLabel = LabelIn(*at); cellLabel && LabelIn(*copy)) {
        cellLabel->SetText(LabelIn(*copy)->GetText());
    }
    value[static_cast<size_t>(cell)] = NumberIn(*copy);
    copy->SetLocalRotation(TurnedRound());
    copy->SetLocalScale(copy->LocalScale() * (main ? main->LocalScale().x : 1.0f));
}

void SUDO_GamePlayManager::TakeOut() {
    ans.fill({});
    for (int32_t i = 0; i < ansNum; ++i) {
        do {
            b = platform::Random::Range(0, gridNum);
        } while (std::find(s.begin(), s.begin() + i, b) != s.begin() + i);
        s[static_cast<size_t>(i)] = b;
        platform::Entity* shown = instantiatedObjs[static_cast<size_t>(b)].Get();
        platform::Entity* slot = ansSpawn[static_cast<size_t>(i)].Get();
        platform::Entity* copy = platform::Instantiate(
            gameObjs[static_cast<size_t>(m_Symbols[static_cast<size_t>(b)])], allObjs.Get());
        if (copy && slot) {
            // Reads the rotation of the grid's symbol, so this has to come before that symbol is
            // destroyed below.
            copy->SetPositionAndRotation(slot->Position(), shown ? shown->Rotation() : glm::quat(1, 0, 0, 0));
            copy->SetLocalRotation(TurnedRound());
            copy->SetLocalScale(glm::vec3(kAnswerScale));
        }
        ans[static_cast<size_t>(i)] = copy;
        if (shown) {
            platform::Destroy(shown);
        }
        instantiatedObjs[static_cast<size_t>(b)] = nullptr;
        platform::Entity* cell = spawn[static_cast<size_t>(b)].Get();
        // The marker is what the player sees of an empty cell; ChoosePos hides it again when the
        // cell is chosen.
        cell->SetActive(true);
        image = cell->GetComponent<platform::ui::Image>();
        if (image) {
            image->SetAlpha(1.0f);
        }
    }
    movingObj = ans[0];
    Raise(movingObj.Get());
}

void SUDO_GamePlayManager::Raise(platform::Entity* symbol) {
    if (symbol) {
        glm::vec3 local = symbol->LocalPosition();
        local.y = kRaisedHeight;
        symbol->SetLocalPosition(local);
    }
}

void SUDO_GamePlayManager::ChoosePos(int32_t cell) {
    // A cell chosen while a symbol is on its way would leave the first chosen marker hidden and send
    // the symbol elsewhere: the choice waits for the symbol to arrive.
    if (firstMove || moveNum >= ansNum || cell < 0 || cell >= static_cast<int32_t>(spawn.size())) {
        return;
    }
    finalPos = spawn[static_cast<size_t>(cell)];
    finalPos->SetActive(false);
    firstMove = true;
    lerptime = 1.0f;
    currentLerpTime = 0.0f;
}

// Restarts the move without choosing a cell: the symbol heads for the last finalPos, and with none
// set MovePos just ends the move.
void SUDO_GamePlayManager::CallMovePosition() {
    firstMove = true;
    lerptime = 1.0f;
    currentLerpTime = 0.0f;
}

void SUDO_GamePlayManager::MovePos() {
    platform::Entity* symbol = ans[static_cast<size_t>(moveNum)].Get();
    // A cell chosen between ClearObjs and the next Starter gets this far, because moveNum is back
    // at 0 while ans is empty. The move then ends without a step.
    if (!symbol || !finalPos) {
        firstMove = false;
        return;
    }
    currentLerpTime += static_cast<float>(platform::Time::DeltaTime());
    const glm::vec3 target = finalPos->Position();
    // The step is the whole time since the move began, not the time of one frame, so the symbol
    // speeds up: frames of 0.1 seconds give steps of 0.1, 0.2 and 0.3.
    symbol->SetPosition(platform::math::MoveTowards(symbol->Position(), target, currentLerpTime / lerptime));
    if (glm::length(symbol->Position() - target) >= 0.00001f) {
        return;
    }
    firstMove = false;
    if (platform::ui::Text* cellLabel = LabelIn(*finalPos); cellLabel && LabelIn(*symbol)) {
        // The cell takes over the number of the symbol that arrived, right or wrong, and Check
        // compares that number with the solution.
        cellLabel->SetText(LabelIn(*symbol)->GetText());
    }
    ++moveNum;
    if (moveNum < ansNum) {
        movingObj = ans[static_cast<size_t>(moveNum)];
        Raise(movingObj.Get());
    } else {
        Check();
    }
}

void SUDO_GamePlayManager::Check() {
    for (int32_t cell = 0; cell < gridNum; ++cell) {
        ansValue[static_cast<size_t>(cell)] = NumberIn(*spawn[static_cast<size_t>(cell)]);
    }
    checkNum = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        checkNum += value[i] == ansValue[i] ? 1 : 0;
    }
    ++totalNumberClicked;
    // Sixteen is right for smaller grids too. A 3 by 3 grid compares 9 cells, and the other 7
    // entries are still 0 in both arrays, because within a mode no larger grid came before.
    if (checkNum == 16) {
        RightAnswer();
        // Only a flag is set here; ScoreCalculation turns it into points and clears it, so a
        // solved grid is scored once.
        isRight = true;
        ++correct;
    } else {
        WrongAnswer();
    }
    // The grid stays on show for a second, and the next deal follows a second after it is cleared.
    Invoke("ClearObjs", kSudokuAfterCheckDelay, [this] { ClearObjs(); });
}

// The dealt symbols and the placed ones are separate copies, so both arrays are emptied. Resetting
// the t counters matters for the next deal, as they say how much of each column is filled, and
// moveNum has to return to the first symbol.
void SUDO_GamePlayManager::ClearObjs() {
    for (auto& symbol : instantiatedObjs) {
        if (symbol) {
            platform::Destroy(symbol.Get());
        }
        symbol = nullptr;
    }
    for (int32_t cell = 0; cell < gridNum && cell < static_cast<int32_t>(spawn.size()); ++cell) {
        spawn[static_cast<size_t>(cell)]->SetActive(false);
    }
    for (auto& symbol : ans) {
        if (symbol) {
            platform::Destroy(symbol.Get());
        }
        symbol = nullptr;
    }
    checkNum = 0;
    pos = t1 = t2 = t3 = t4 = num = moveNum = 0;
    Invoke("Starter", kSudokuNextDealDelay, [this] { Starter(); });
}

void SUDO_GamePlayManager::ScoreCalculation() {
    if (!isRight) {
        return;
    }
    isRight = false;
    if (level == 1) {
        static constexpr std::array<int32_t, 3> kFirst = {80, 135, 115};
        if (gameMode >= 1 && gameMode <= 3) {
            score += kFirst[static_cast<size_t>(gameMode - 1)];
            level = 2;
        }
    } else if (level > 1) {
        if (gameMode == 1) {
            // In mode 1 the right grids earn 80, 100, 105, then 150, 155 and so on. The jump to
            // 150 comes with the fourth, the first grid with two symbols taken out.
            add1 = correct == 4 ? 150 : add1;
            score += add1;
            add1 += 5;
        } else if (gameMode == 2) {
            // Mode 2 earns 135, 185, 210, 240 and then 30 more each time. The third right grid is
            // the first with 4 by 4 cells, and its 210 replaces the 215 that the steady rise would
            // give.
            add2 = correct == 3 ? 210 : add2;
            score += add2;
            add2 += 30;
        } else if (gameMode == 3) {
            // Mode 3 earns 115, 175, 215, 270, 310 and then 40 more each time; the 270 falls on
            // the first 4 by 4 grid.
            add3 = correct == 3 ? 215 : correct == 4 ? 270 : add3;
            score += add3;
            add3 += 40;
        }
        ++level;
    }
    if (_score) {
        _score->SetText(std::to_string(score));
    }
}

// Hands over this answer's image first, the opposite one second, and a callback that hides the
// first again.
void SUDO_GamePlayManager::RightAnswer() {
    ShowFeedback(*this, "AfterRightAns", rightImg, wrongImg, [this] { AfterRightAns(); });
}

void SUDO_GamePlayManager::WrongAnswer() {
    ShowFeedback(*this, "AfterWrongAns", wrongImg, rightImg, [this] { AfterWrongAns(); });
}

void SUDO_GamePlayManager::AfterRightAns() {
    SetObjectShown(rightImg, false);
}

void SUDO_GamePlayManager::AfterWrongAns() {
    SetObjectShown(wrongImg, false);
}

}  // namespace tessel
