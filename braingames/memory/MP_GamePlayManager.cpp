/*
 * Runs a find-the-pairs game on boards that grow with the level. When level equals j, Update
 * shuffles the shapes, starts the routine that builds the board after a wait, and moves j one
 * ahead so that the board is not started twice. Clicks only record names in a; AnswerCheck judges
 * them in Update and ends a board by raising level or lowering j, which makes the two equal again.
 * ScoreCalculation must follow it in the frame, as it uses the flags a right board sets.
 */
#include "braingames/memory/MP_GamePlayManager.h"

#include <algorithm>

#include "braingames/frame/ui/AnswerMarks.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"

namespace tessel {

namespace {

// From these levels intermediate boards hold two pairs and advanced boards three.
constexpr int32_t kIntermediateTwoPairsFrom = 11;
constexpr int32_t kAdvancedThreePairsFrom = 7;

}  // namespace

void MP_GamePlayManager::Start() {
    audioSource = GetComponent<platform::AudioSource>();
    ourShapes = gameMode == 1 ? shapes : gameMode == 2 ? alphaNumeric : allShapes;
    maxNumber = static_cast<int32_t>(ourShapes.size());
    uniqueNumber.clear();
    finishedList.clear();
}

void MP_GamePlayManager::Update() {
    // At level 3, j is 4 while the board is in play. A right board makes level 4, a wrong one
    // makes j 3, and either way the next Update deals again.
    if (level == j) {
        GenerateRandomList();
        // The routine takes the level as an argument, since j has moved on by the time its wait
        // ends.
        StartRoutine("GameGeneration", GameGeneration(j));
        j += 1;
    }
    AnswerCheck();
    ScoreCalculation();
}

// ---- Boards ----

void MP_GamePlayManager::GenerateRandomList() {
    // Appends a random order of 0 to maxNumber - 1 to finishedList. With maxNumber 3, drawing
    // place 1 of {0, 1, 2} gives 1 and leaves {0, 2}. uniqueNumber ends empty, ready for the next
    // call.
    for (int32_t i = 0; i < maxNumber; ++i) {
        uniqueNumber.push_back(i);
    }
    for (int32_t i = 0; i < maxNumber; ++i) {
        const auto at =
            static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(uniqueNumber.size())));
        finishedList.push_back(uniqueNumber[at]);
        uniqueNumber.erase(uniqueNumber.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

platform::Routine MP_GamePlayManager::GameGeneration(int32_t lvl) {
    co_await platform::WaitForSeconds(kNextBoardSeconds);
    // Level and mode pick the positions and the number of pairs: level 11 in mode 2 gives sp12
    // with two pairs, level 7 in mode 3 gives sp20 with three.
    const std::vector<platform::Ref<platform::Entity>>* set = &sp4;
    int32_t pairs = 1;
    if (gameMode == 1) {
        set = lvl == 0 ? &sp4 : lvl <= 4 ? &sp6 : lvl <= 10 ? &sp9 : &sp12;
    } else if (gameMode == 2) {
        set = lvl <= 4 ? &sp9 : &sp12;
        pairs = lvl >= kIntermediateTwoPairsFrom ? 2 : 1;
    } else {
        set = lvl <= 3 ? &sp12 : lvl <= 6 ? &sp16 : &sp20;
        pairs = lvl >= kAdvancedThreePairsFrom ? 3 : 2;
    }
    // rsp only grows. The chosen places go to its front, and the loops over it also stop at the
    // number of spawned shapes, so places left behind them are not used.
    if (rsp.size() < set->size()) {
        rsp.resize(set->size());
    }
    std::copy(set->begin(), set->end(), rsp.begin());
    x = static_cast<int32_t>(set->size());
    if (pairs == 1) {
        Generation2(x);
    } else if (pairs == 2) {
        Generation4(x);
    } else {
        Generation6(x);
    }
}

void MP_GamePlayManager::Generation2(int32_t slots) {
    Generation(slots, 1);
}

void MP_GamePlayManager::Generation4(int32_t slots) {
    Generation(slots, 2);
}

void MP_GamePlayManager::Generation6(int32_t slots) {
    Generation(slots, 3);
}

// x different shapes, then the shape at each odd drawn position also fills the next drawn position.
void MP_GamePlayManager::Generation(int32_t slots, int32_t pairs) {
    a.assign(static_cast<size_t>(slots), std::nullopt);
    // The shuffled list holds no number twice, so each slot starts with a different entry of
    // ourShapes. With fewer shapes than slots the board gets smaller.
    for (int32_t i = 0; i < slots && static_cast<size_t>(i) < finishedList.size(); ++i) {
        const auto shape = static_cast<size_t>(finishedList[static_cast<size_t>(i)]);
        spawnedObj.push_back(shape < ourShapes.size() ? ourShapes[shape] : std::string());
    }
    const auto drawn = static_cast<size_t>(2 * pairs);
    // With fewer shapes than positions to draw, the loop below could not find distinct ones and
    // would not end.
    if (spawnedObj.size() < drawn) {
        return;
    }
    std::vector<int32_t> p(drawn);
    auto distinct = [&p] {
        std::vector<int32_t> sorted = p;
        std::sort(sorted.begin(), sorted.end());
        return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    };
    // Draws the whole set again until the positions differ. A shared position could pair a slot
    // with itself or let one pair overwrite another.
    do {
        for (int32_t& position : p) {
            position = platform::Random::Range(0, static_cast<int32_t>(spawnedObj.size()));
        }
    } while (!distinct());
    // With two pairs and p = {5, 0, 7, 3}, slot 0 takes the shape of slot 5 and slot 3 that of
    // slot 7. On 12 slots this leaves 10 different entries, two of them twice.
    for (size_t k = 0; k < static_cast<size_t>(pairs); ++k) {
        spawnedObj[static_cast<size_t>(p[2 * k + 1])] = spawnedObj[static_cast<size_t>(p[2 * k])];
    }
    for (size_t i = 0; i < spawnedObj.size() && i < rsp.size(); ++i) {
        platform::Entity* slot = rsp[i].Get();
        if (!slot) {
            continue;
        }
        // The copy becomes a child of its slot, which is how ClearBoard finds it again.
        platform::Entity* copy =
            platform::Instantiate(spawnedObj[i], slot->Position(), glm::quat(1, 0, 0, 0), slot);
        if (!copy) {
            continue;
        }
        copy->SetLocalRotation(glm::quat(1, 0, 0, 0));
        if (auto* button = copy->GetComponentInChildren<platform::ui::Button>(true)) {
            button->onClick.Add([this, button] { GetTag(button); }, this);
        }
    }
}

void MP_GamePlayManager::ClearBoard() {
    // spawnedObj tells how many places were used, so it is cleared only after the loop.
    // finishedList must be emptied too: GenerateRandomList appends, and Generation would read the
    // old order from the front.
    for (size_t i = 0; i < spawnedObj.size() && i < rsp.size(); ++i) {
        if (!rsp[i]) {
            continue;
        }
        for (platform::Entity* copy : rsp[i]->Children()) {
            platform::Destroy(copy);
        }
    }
    spawnedObj.clear();
    finishedList.clear();
}

// ---- Selections ----

void MP_GamePlayManager::GetTag(platform::ui::Button* button) {
    // The number of selections has to match the pairs that GameGeneration placed. Both follow from
    // level, which stays the same until the board has ended.
    if (gameMode == 1) {
        Button2(button);
    } else if (gameMode == 2) {
        level < kIntermediateTwoPairsFrom ? Button2(button) : Button4(button);
    } else {
        level < kAdvancedThreePairsFrom ? Button4(button) : Button6(button);
    }
}

void MP_GamePlayManager::Button2(platform::ui::Button* button) {
    Select(button, 2);
}

void MP_GamePlayManager::Button4(platform::ui::Button* button) {
    Select(button, 4);
}

void MP_GamePlayManager::Button6(platform::ui::Button* button) {
    Select(button, 6);
}

// A second click on a selected button takes back the latest selection, whichever button made it.
void MP_GamePlayManager::Select(platform::ui::Button* button, int32_t selections) {
    if (!button) {
        return;
    }
    if (count < selections) {
        platform::ui::ColorBlock colors = button->Colors();
        // The alpha of the normal colour doubles as the selection mark: 0 is free, kSelectedAlpha
        // is chosen.
        if (colors.normalColor.a == 0.0f && static_cast<size_t>(count) < a.size()) {
            // A shape is remembered by the name of the button's entity; Same later takes two equal
            // names as a pair.
            a[static_cast<size_t>(count)] = button->entity()->Name();
            count += 1;
            colors.normalColor.a = kSelectedAlpha;
            button->SetColors(colors);
        } else if (colors.normalColor.a == kSelectedAlpha && count > 0) {
            count -= 1;
            a[static_cast<size_t>(count)] = std::nullopt;
            colors.normalColor.a = 0.0f;
            button->SetColors(colors);
        }
    }
    // The names stay in a for AnswerCheck; only the write position goes back to the start.
    if (count == selections) {
        count = 0;
    }
}

// ---- Judging ----

bool MP_GamePlayManager::Filled(size_t index) const {
    return index < a.size() && a[index] && !a[index]->empty();
}

bool MP_GamePlayManager::Same(size_t first, size_t second) const {
    // Two empty optionals compare equal, so both entries must be filled before they can count as a
    // pair.
    return Filled(first) && Filled(second) && *a[first] == *a[second];
}

void MP_GamePlayManager::AnswerCheck() {
    const bool twoPairs = (gameMode == 2 && level >= kIntermediateTwoPairsFrom) ||
                          (gameMode == 3 && level < kAdvancedThreePairsFrom);
    const bool threePairs = gameMode == 3 && level >= kAdvancedThreePairsFrom;
    if (threePairs) {
        // Runs in each frame while the first two are chosen and does nothing if they match. If
        // they differ, the board ends and a is emptied, so the checks below find nothing and the
        // board is not judged twice.
        if (Filled(0) && Filled(1)) {
            Answer6First();
        }
        if (Filled(2) && Filled(3)) {
            Answer6Second();
        }
        if (Filled(4) && Filled(5)) {
            Answer6();
        }
    } else if (twoPairs) {
        if (Filled(0) && Filled(1)) {
            Answer4First();
        }
        if (Filled(2) && Filled(3)) {
            Answer4();
        }
    } else if (Filled(0) && Filled(1) && (gameMode != 1 || level <= kLastJudgedLevel)) {
        // In mode 1 a pair is judged only up to kLastJudgedLevel; the one-pair boards of mode 2
        // have no such limit.
        Answer2();
    }
}

void MP_GamePlayManager::Judged() {
    // Counts judged boards, not clicks.
    totalNumberClicked += 1;
    if (audioSource && selectSound) {
        audioSource->PlayOneShot(selectSound);
    }
}

void MP_GamePlayManager::ClearSelections(size_t upTo) {
    for (size_t i = 0; i < upTo && i < a.size(); ++i) {
        a[i] = std::nullopt;
    }
}

void MP_GamePlayManager::RightBoard(size_t selections, bool pairBoard) {
    Judged();
    correct += 1;
    RightAnswer();
    isNotStopped = true;
    isRight = true;
    if (pairBoard) {
        // The streak grows, and in WrongBoard is lost, only on one-pair boards; larger boards
        // leave rightAns as it stands.
        rightAns += kStreakStep;
    }
    ClearSelections(selections);
    ClearBoard();
    level += 1;
}

void MP_GamePlayManager::WrongBoard(size_t selections, bool pairBoard) {
    Judged();
    WrongAnswer();
    if (pairBoard) {
        rightAns = 0;
    }
    isRight = false;
    ClearSelections(selections);
    ClearBoard();
    j -= 1;
}

// The first pairs of a larger board that already differ end it at once.
void MP_GamePlayManager::WrongAtOnce(size_t selections) {
    Judged();
    WrongAnswer();
    isRight = false;
    ClearSelections(selections);
    ClearBoard();
    // Select resets count only after the last selection. On a board ended after 2 of 4 it would
    // stay 2, and the next board's first name would go to a[2].
    count = 0;
    j -= 1;
}

void MP_GamePlayManager::Answer2() {
    Same(0, 1) ? RightBoard(2, true) : WrongBoard(2, true);
}

void MP_GamePlayManager::Answer4First() {
    // Pairs are taken in click order, so choosing shapes A, B, A, B ends the board after the
    // second click.
    if (!Same(0, 1)) {
        WrongAtOnce(4);
    }
}

void MP_GamePlayManager::Answer4() {
    Same(0, 1) && Same(2, 3) ? RightBoard(4, false) : WrongBoard(4, false);
}

void MP_GamePlayManager::Answer6First() {
    if (!Same(0, 1)) {
        WrongAtOnce(6);
    }
}

void MP_GamePlayManager::Answer6Second() {
    // Ends a three-pair board after the fourth selection, without waiting for the last two.
    if (!Same(2, 3)) {
        WrongAtOnce(6);
    }
}

void MP_GamePlayManager::Answer6() {
    Same(0, 1) && Same(2, 3) && Same(4, 5) ? RightBoard(6, false) : WrongBoard(6, false);
}

// ---- Score ----

// The first right board of a game is worth exactly 140; later right boards add the streak bonus too.
void MP_GamePlayManager::ScoreCalculation() {
    // RightBoard has already raised level, so 1 means the first right board. isNotStopped is
    // lowered below in the same call, so a board is paid once although this runs in each frame.
    if (isNotStopped && isRight) {
        if (level == 1) {
            score = kBoardPoints;
        } else if (level >= 2) {
            score += rightAns + kBoardPoints;
        }
    }
    // Runs even when nothing was added, so the texts hold the current score from the first Update
    // on.
    ShowScore();
    isNotStopped = false;
}

void MP_GamePlayManager::ShowScore() {
    if (_Score) {
        _Score->SetText("You scored: " + std::to_string(score));
    }
    if (_smallScore) {
        _smallScore->SetText(std::to_string(score));
    }
}

// AfterRightAns is handed over as the call that hides the mark again.
void MP_GamePlayManager::RightAnswer() {
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void MP_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void MP_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void MP_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
