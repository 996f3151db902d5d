/*
 * Runs a memory game in which numbered circles are shown, turned over and then clicked from the
 * smallest number up. `Starter` chooses and fills a board, `ForwardTurn` turns the numbers away,
 * and `on` opens the circles to clicks, which arrive in `Check`. A wrong click or the last right
 * one leads to `ClearObjs`, which schedules the next `Starter`. The arrays share one entry index,
 * numbered circles first and plain ones after them. `gridNum` and `spawn` must keep describing the
 * old board until `ClearObjs` has walked it.
 */
#include "braingames/frame/numbers/CirC_GamePlayManager.h"

#include <charconv>

#include "braingames/frame/numbers/CirC_TextHolder.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "home/widgets/VrInteractable.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

// One row of the board table: from this many right clicks of the game on, in its mode.
struct BoardRow {
    int32_t mode;
    int32_t fromCorrect;
    int32_t cells;
    bool nineCells;
    int32_t numbered;
    int32_t firstTemplate;
    int32_t lastTemplate;
};

// Within a mode the rows must rise by `fromCorrect`, because the last matching row wins. In mode 1
// with 6 right clicks the rows from 0, 1 and 5 match, and the one from 5 gives nine cells, three
// numbers and templates 6 to 10. A row also needs at least as many templates as numbers, or
// drawing distinct ones would never end.
constexpr BoardRow kBoards[] = {
    {1, 0, 4, false, 2, 6, 7}, {1, 1, 4, false, 3, 6, 8},   {1, 5, 9, true, 3, 6, 10},
    {1, 9, 9, true, 4, 6, 10}, {2, 0, 9, true, 3, 4, 6},    {2, 2, 9, true, 4, 3, 7},
    {2, 8, 9, true, 4, 2, 8},  {3, 0, 16, false, 4, 0, 16}, {3, 10, 16, false, 5, 0, 16},
};

// Folding every other mode into 3 makes sure that a row starting at 0 right clicks exists, so
// `ChooseBoard` finds one.
int32_t BoardMode(int32_t gameMode) {
    return gameMode == 1 || gameMode == 2 ? gameMode : 3;
}

// Gives 0 when there is no label or when its text isn't wholly a number.
int32_t NumberOf(const platform::Entity& circle) {
    const auto* text = circle.GetComponentInChildren<platform::TextMesh>(true);
    if (!text) {
        return 0;
    }
    const std::string& written = text->Text();
    int32_t number = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), number);
    return error == std::errc() && end == written.data() + written.size() ? number : 0;
}

void SetInteractable(platform::Entity* circle, bool enabled) {
    if (auto* interactable = circle ? circle->GetComponent<TesselVrInteractable>() : nullptr) {
        interactable->SetEnabled(enabled);
    }
}

}  // namespace

void CirC_GamePlayManager::Start() {
    addX = StartBonus();
    audioSource = GetComponent<platform::AudioSource>();
    if (game) {
        game->SetActive(true);
    }
    Invoke("Starter", kFirstBoardSeconds, [this] { Starter(); });
}

int32_t CirC_GamePlayManager::StartBonus() const {
    return gameMode == 1 ? 0 : gameMode == 2 ? 10 : 20;
}

// ---- Boards ----

void CirC_GamePlayManager::Starter() {
    // The filler wipes the last board's cells and templates, which the searches for taken ones
    // would otherwise still find.
    for (int32_t i = 0; i < kCells; ++i) {
        obj[i] = r[i] = value[i] = ansValue[i] = kFiller;
    }
    ChooseBoard();
    if (!spawn || static_cast<int32_t>(spawn->size()) < gridNum) {
        return;
    }
    PlaceNumberedCircles();
    PlacePlainCircles();
    // Sorting has to wait until the circles are placed, since their numbers are read from their
    // labels.
    SortAnswers();
    Fast();
    Invoke("ForwardTurn", kNumbersShownSeconds, [this] { ForwardTurn(); });
}

void CirC_GamePlayManager::ChooseBoard() {
    const int32_t mode = BoardMode(gameMode);
    const BoardRow* chosen = nullptr;
    for (const BoardRow& row : kBoards) {
        if (row.mode == mode && correct >= row.fromCorrect) {
            chosen = &row;
        }
    }
    gridNum = chosen->cells;
    spawn = chosen->nineCells ? &spawnPos9 : &spawnPos16;
    cortNum = chosen->numbered;
    obj1 = chosen->firstTemplate;
    // One past the last template, because the draw leaves out its upper bound.
    obj2 = chosen->lastTemplate + 1;
    randomNum1 = 0;
    randomNum2 = cortNum;
}

bool CirC_GamePlayManager::NumberedTemplateTaken(int32_t index, int32_t circle) const {
    for (int32_t i = 0; i < cortNum; ++i) {
        if (i != circle && obj[i] == index) {
            return true;
        }
    }
    return false;
}

// The circle's own entry is skipped, and entries not yet placed hold the filler, which matches no
// cell. As a board has exactly as many circles as cells, a free one is left for each draw.
bool CirC_GamePlayManager::CellTaken(int32_t cell, int32_t circle, int32_t upTo) const {
    for (int32_t i = 0; i < upTo; ++i) {
        if (i != circle && r[i] == cell) {
            return true;
        }
    }
    return false;
}

void CirC_GamePlayManager::PlaceNumberedCircles() {
    for (int32_t i = randomNum1; i < randomNum2; ++i) {
        do {
            // Drawn again until no other numbered circle uses the template, so a template appears
            // at most once among the numbers.
            x = platform::Random::Range(obj1, obj2);
        } while (NumberedTemplateTaken(x, i));
        obj[i] = x;
        do {
            y = platform::Random::Range(0, gridNum);
        } while (CellTaken(y, i, cortNum));
        r[i] = y;
        // Picks the material: 0 to 2 in mode 1, 1 or 2 in mode 2, and 2 in the others.
        w = gameMode == 1 ? platform::Random::Range(0, 3) : gameMode == 2 ? platform::Random::Range(1, 3) : 2;
        platform::Entity* circle = PlaceCircle(x, y, i);
        if (!circle) {
            continue;
        }
        if (auto* holder = circle->GetComponent<CirC_TextHolder>()) {
            holder->num = hint;
        }
        hint += 1;
        if (auto* renderer = circle->GetComponentInChildren<platform::MeshRenderer>(true)) {
            renderer->SetSharedMaterial(mat[static_cast<size_t>(w)]);
        }
        // `value` stays in entry order, to look up the clicked circle; `ansValue` is the copy that
        // gets sorted into the order of the answers.
        value[i] = ansValue[i] = NumberOf(*circle);
    }
}

void CirC_GamePlayManager::PlacePlainCircles() {
    for (int32_t i = cortNum; i < gridNum; ++i) {
        do {
            y = platform::Random::Range(0, gridNum);
        } while (CellTaken(y, i, gridNum));
        r[i] = y;
        // Plain circles use templates 18 to 20 in mode 1, 19 or 20 in mode 2, and 20 otherwise,
        // all outside the numbered ranges of the table.
        z = gameMode == 1   ? platform::Random::Range(18, 21)
            : gameMode == 2 ? platform::Random::Range(19, 21)
                            : 20;
        platform::Entity* circle = PlaceCircle(z, y, i);
        if (auto* holder = circle ? circle->GetComponent<CirC_TextHolder>() : nullptr) {
            holder->num = kPlainEntry;
        }
    }
}

// A circle on its cell, under the circles' parent, at the game's scale.
platform::Entity* CirC_GamePlayManager::PlaceCircle(int32_t templateIndex, int32_t cell, int32_t entry) {
    platform::Entity* place = (*spawn)[static_cast<size_t>(cell)].Get();
    if (!place || templateIndex >= static_cast<int32_t>(gameObjs.size())) {
        return nullptr;
    }
    place->SetActive(true);
    platform::Entity* circle = platform::Instantiate(gameObjs[static_cast<size_t>(templateIndex)],
                                                     place->Position(), glm::quat(1, 0, 0, 0));
    if (!circle) {
        return nullptr;
    }
    circle->SetParent(instObjs.Get());
    circle->SetLocalRotation(glm::quat(1, 0, 0, 0));
    circle->SetLocalScale(circle->LocalScale() * (main ? main->LocalScale().x : 1.0f));
    instantiatedObjs[static_cast<size_t>(entry)] = circle;
    ani[static_cast<size_t>(entry)] = circle->GetComponent<platform::Animator>();
    return circle;
}

// Swaps smaller numbers forward: 7, 3, 5 becomes 3, 7, 5 and then 3, 5, 7, so `ans` starts at 3.
// Only the first `cortNum` entries are sorted, which keeps the filler behind them.
void CirC_GamePlayManager::SortAnswers() {
    for (int32_t i = 0; i < cortNum; ++i) {
        for (int32_t j = i + 1; j < cortNum; ++j) {
            if (ansValue[j] < ansValue[i]) {
                smallNum = ansValue[i];
                ansValue[i] = ansValue[j];
                ansValue[j] = smallNum;
            }
        }
    }
    ans = ansValue[0];
}

void CirC_GamePlayManager::Fast() {
    for (int32_t i = 0; i < gridNum; ++i) {
        if (ani[i]) {
            ani[i]->Play("fast");
        }
    }
}

void CirC_GamePlayManager::ForwardTurn() {
    // Only the numbered circles turn; the plain ones come after `cortNum` and have nothing to
    // hide.
    for (int32_t i = 0; i < cortNum; ++i) {
        if (ani[i]) {
            ani[i]->Play("0-180");
        }
    }
    ShowBackgrounds(true);
    // Clicks are let in only after the time of the turn has passed.
    Invoke("on", kTurnSeconds, [this] { on(); });
}

void CirC_GamePlayManager::ReverseTurn() {
    for (int32_t i = 0; i < cortNum; ++i) {
        if (ani[i]) {
            ani[i]->Play("180-0");
        }
    }
}

void CirC_GamePlayManager::on() {
    for (int32_t i = 0; i < gridNum; ++i) {
        SetInteractable(instantiatedObjs[i].Get(), true);
    }
}

void CirC_GamePlayManager::ShowBackgrounds(bool shown) {
    for (const auto& background : {spawnPos9Holder, spawnPos16Holder}) {
        if (background) {
            background->SetActive(shown);
        }
    }
}

void CirC_GamePlayManager::ClearObjs() {
    hint = 0;
    // Circles fill every cell of a board, so one loop can drop the circles by entry and switch off
    // the places by cell.
    for (int32_t i = 0; i < gridNum; ++i) {
        if (instantiatedObjs[i]) {
            platform::Destroy(instantiatedObjs[i].Get());
        }
        instantiatedObjs[i] = nullptr;
        ani[i] = nullptr;
        if (spawn && i < static_cast<int32_t>(spawn->size()) && (*spawn)[i]) {
            (*spawn)[i]->SetActive(false);
        }
    }
    ShowBackgrounds(false);
    Invoke("Starter", kNextBoardSeconds, [this] { Starter(); });
    s = 0;
    cort = 0;
}

// ---- Clicks ----

void CirC_GamePlayManager::Check(platform::Entity* circle) {
    if (!circle) {
        return;
    }
    // Switched off first, so that a circle already found can't be clicked a second time on this
    // board.
    SetInteractable(circle, false);
    totalNumberClicked += 1;
    if (audioSource && selectSound) {
        audioSource->PlayOneShot(selectSound);
    }
    const auto* holder = circle->GetComponent<CirC_TextHolder>();
    const int32_t entry = holder ? holder->num : kPlainEntry;
    // A plain circle is never right, also once the last number of a board is found and `ans` holds
    // the filler that the plain circles' entry reads.
    const bool numbered = entry >= 0 && entry < cortNum;
    // The range test comes first, so a plain circle's entry is never used to index `value`.
    if (!numbered || value[entry] != ans) {
        addX = StartBonus();
        WrongAnswer();
        // A board whose last number was found is already to be cleared; it is cleared once.
        CancelInvoke("ClearObjs");
        ClearObjs();
        return;
    }
    if (auto* animator = circle->GetComponent<platform::Animator>()) {
        animator->Play("180-0");
    }
    s += 1;
    cort += 1;
    correct += 1;
    // After the last number this reads the entry behind the sorted ones, which holds the filler;
    // on a board with all cells numbered the bounds test would supply it.
    ans = s < kCells ? ansValue[s] : kFiller;
    // `correct` has already been raised, so in mode 2 the value 1 means the game's first right
    // click, worth 30 instead of 40.
    score += gameMode == 1 ? 30 : gameMode == 2 ? (correct == 1 ? 30 : 40) : 40;
    if (cort == cortNum) {
        s = 0;
        cort = 0;
        RightAnswer();
        Invoke("ClearObjs", kClearAfterRightSeconds, [this] { ClearObjs(); });
    }
    // The bonus is added before the text is written, so the shown score includes it.
    ScoreCalculation();
    ShowScore();
}

void CirC_GamePlayManager::ScoreCalculation() {
    // In mode 1 the bonus starts at 0 and grows by 5 with each right click: 30, 35 and 40 points
    // make 105 after three. A wrong click sets it back to 0.
    if (gameMode == 1) {
        score += addX;
        addX += 5;
        level += 1;
    } else if (level >= 2) {
        level += 1;
        score += addX;
        addX += gameMode == 2 ? 5 : 20;
    }
}

void CirC_GamePlayManager::WrongScoreCalculation() {
    addX = StartBonus();
}

void CirC_GamePlayManager::ShowScore() {
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

// Shown once a board's last number is found, not after every right click.
void CirC_GamePlayManager::RightAnswer() {
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void CirC_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void CirC_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void CirC_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
