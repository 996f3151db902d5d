/*
 * Runs a memory tapping game as a chain of timed boards. Starter sizes a board by mode and boards
 * won, draws samples and tiles, and starts a loop: Anim turns one tile up, ReverseTurn turns it
 * down, sets its next face and calls Anim again. Taps reach Check beside that loop; a wrong or
 * winning tap leads through EndBoard to ClearObjs and back to Starter. The loop and the taps share
 * value, gridValue and the text on the cells, which have to stay in step. m_Board rises at both
 * start and end of a board, so a routine waking late sees a different number and stops.
 */
#include "braingames/memory/WAM_GamePlayManager.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {
namespace {

void ShowIf(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

platform::ui::Text* TextOf(const platform::Entity* object) {
    return object ? object->GetComponentInChildren<platform::ui::Text>(true) : nullptr;
}

}  // namespace

int32_t WAM_GamePlayManager::NumberOf(const platform::Entity* object) {
    const platform::ui::Text* text = TextOf(object);
    // The digits-only test keeps std::stoi from throwing on text that is no number; a minus sign
    // fails it too.
    if (!text || text->GetText().empty() ||
        text->GetText().find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    return std::stoi(text->GetText());
}

void WAM_GamePlayManager::Start() {
    ShowIf(game, true);
    Invoke("Starter", kStartSeconds, [this] { Starter(); });
}

void WAM_GamePlayManager::Update() {
    // Check only sets the flag; the win bonus is added here on a later update, once, because
    // ScoreCalculation clears the flag first.
    if (isRight) {
        ScoreCalculation();
    }
}

// The size depends on correct1, which rises only on a win, so a lost board is followed by one of
// the same size.
WAM_GamePlayManager::Layout WAM_GamePlayManager::BoardLayout() const {
    if (gameMode == 3) {
        return {4, 16, true, true};
    }
    if (gameMode == 2) {
        if (correct1 == 0) {
            return {3, 4, true, false};
        }
        return correct1 <= 5 ? Layout{3, 9, false, false} : Layout{3, 16, true, false};
    }
    if (correct1 == 0) {
        return {1, 1, false, false};
    }
    return correct1 <= 3 ? Layout{2, 4, true, true} : Layout{3, 9, false, false};
}

// This must equal the samples laid out plus the replacements Check places: 4 + 1 = 5 in mode 3,
// and 3 + 2 = 5 in mode 2 from the seventh board on.
int32_t WAM_GamePlayManager::TapsToWin() const {
    if (gameMode == 3) {
        return 5;
    }
    if (gameMode == 2) {
        return correct1 >= 6 ? 5 : 3;
    }
    return cortNum;
}

// Points for a single right tap; ScoreCalculation adds the bonus for the board. The second board
// of mode 1 gives 2 x 55 for its taps plus a bonus of 50, so 160.
int32_t WAM_GamePlayManager::TapPoints() const {
    if (gameMode == 3) {
        return 105;
    }
    if (gameMode == 2) {
        return correct1 == 0 ? 65 : correct1 <= 5 ? 75 : 55;
    }
    return correct1 == 0 ? 0 : correct1 <= 3 ? 55 : 65;
}

// How many of the first samples a tap may find.
int32_t WAM_GamePlayManager::FindableSamples() const {
    // Keep these in step with the sample counts in BoardLayout. The first board of mode 1 has one
    // sample but gets 2 here, which does no harm as Check skips the search there.
    if (gameMode == 3) {
        return 4;
    }
    if (gameMode == 2 || correct1 >= 4) {
        return 3;
    }
    return 2;
}

void WAM_GamePlayManager::Starter() {
    ++m_Board;
    play = true;
    ShowIf(bckGround, true);
    // kEmpty and kFound lie outside the faces 0 to 8, so slots not yet filled can't match a drawn
    // shape, cell or face.
    std::fill(r.begin(), r.end(), kEmpty);
    std::fill(s.begin(), s.end(), kEmpty);
    std::fill(value.begin(), value.end(), kFound);
    const Layout layout = BoardLayout();
    // Despite their names these two are not random: randomNum1 is the number of samples and
    // randomNum2 the number of cells until the next Starter.
    randomNum1 = layout.samples;
    randomNum2 = layout.cells;
    spawn = layout.bigGrid ? spawnPos16 : spawnPos9;
    sampleSpawn = layout.fourSamplePlaces ? sampleSpawnpos4 : sampleSpawnpos3;
    if (gameMode == 1) {
        cortNum = layout.samples;
    } else if (gameMode == 3) {
        cortNum = 4;
    }
    if (gameMode == 1) {
        aa = platform::Random::Range(0, kFaces);
    }
    for (int32_t i = 0; i < randomNum1; ++i) {
        // Mode 1 gives all samples the same shape; the other modes draw a different shape for
        // each.
        PlaceSample(i, gameMode == 1 ? aa : DrawShapeOtherThanSamples(i));
    }
    for (int32_t j = 0; j < randomNum1; ++j) {
        int32_t cell = 0;
        // Draws again until the cell is unused. This ends because there are never more samples
        // than cells. The first randomNum1 entries of s thus name the cells that start as samples,
        // which NextCell relies on.
        do {
            cell = platform::Random::Range(0, randomNum2);
        } while (std::find(s.begin(), s.begin() + j, cell) != s.begin() + j);
        s[static_cast<size_t>(j)] = cell;
        PlaceTile(cell, value[static_cast<size_t>(j)]);
    }
    for (int32_t other = randomNum1; other < randomNum2; ++other) {
        int32_t cell = 0;
        do {
            cell = platform::Random::Range(0, randomNum2);
        } while (std::find(s.begin(), s.begin() + other, cell) != s.begin() + other);
        s[static_cast<size_t>(other)] = cell;
        int32_t faceNumber = aa;
        if (gameMode != 1) {
            do {
                faceNumber = platform::Random::Range(0, kFaces);
            } while (std::find(value.begin(), value.begin() + randomNum1, faceNumber) !=
                     value.begin() + randomNum1);
        }
        PlaceTile(cell, faceNumber);
    }
    // From index randomNum1 on, value holds the distractor faces, which may repeat. They must be
    // drawn after the samples are placed, since the draw is compared with the sample numbers.
    for (int32_t entry = randomNum1; entry < randomNum2; ++entry) {
        do {
            xValue = platform::Random::Range(0, kFaces);
        } while (xValue == value[0] || xValue == value[1] || xValue == value[2]);
        value[static_cast<size_t>(entry)] = xValue;
    }
    // Mode 1 shows just two faces. With 2 samples on 4 cells, cells 0 and 1 keep the sample's face
    // and cells 2 and 3 take the distractor in value[2].
    if (gameMode == 1) {
        for (int32_t cell = randomNum1; cell < randomNum2; ++cell) {
            ShowFace(cell, value[static_cast<size_t>(randomNum1)]);
        }
    }
    StartRoutine(Anim(kStartSeconds, m_Board));
}

int32_t WAM_GamePlayManager::DrawShapeOtherThanSamples(int32_t except) const {
    int32_t shape = 0;
    bool taken = true;
    while (taken) {
        shape = platform::Random::Range(0, kFaces);
        taken = false;
        for (int32_t i = 0; i < randomNum1; ++i) {
            // Slot except is left out of the comparison, so a replaced sample may get its old
            // shape again. Found samples still count as taken because r keeps their shapes.
            taken = taken || (i != except && r[static_cast<size_t>(i)] == shape);
        }
    }
    return shape;
}

void WAM_GamePlayManager::PlaceSample(int32_t index, int32_t shape) {
    r[static_cast<size_t>(index)] = shape;
    platform::Entity* sample = platform::Instantiate(shapes[static_cast<size_t>(shape)]);
    if (!sample) {
        return;
    }
    const float scale = main ? main->LocalScale().x : 1.0f;
    sample->SetParent(sampleInstantiatedObjects.Get(), false);
    if (static_cast<size_t>(index) < sampleSpawn.size()) {
        sample->SetLocalPosition(sampleSpawn[static_cast<size_t>(index)]);
    }
    sample->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    sample->SetLocalScale(sample->LocalScale() * scale);
    sampleInstantiatedObjs[static_cast<size_t>(index)] = sample;
    // The number comes from the sample's text, not from shape. Starter passes it on as an index
    // into gameObjs, so the text has to be a valid face number.
    value[static_cast<size_t>(index)] = NumberOf(sample);
}

void WAM_GamePlayManager::PlaceTile(int32_t cell, int32_t faceNumber) {
    // Indexed without a check: spawn needs at least randomNum2 entries.
    platform::Entity* place = spawn[static_cast<size_t>(cell)].Get();
    platform::Entity* tile =
        platform::Instantiate(gameObjs[static_cast<size_t>(faceNumber)], instantiatedObjects.Get());
    if (!tile || !place) {
        return;
    }
    tile->SetPosition(place->Position());
    tile->SetLocalScale(tile->LocalScale() * (main ? main->LocalScale().x : 1.0f));
    instantiatedObjs[static_cast<size_t>(cell)] = tile;
    ani[static_cast<size_t>(cell)] =
        platform::Ref<platform::Animator>(tile->GetComponent<platform::Animator>());
    gridValue[static_cast<size_t>(cell)] = NumberOf(tile);
    if (platform::ui::Text* text = TextOf(place)) {
        text->SetText(std::to_string(NumberOf(tile)));
    }
}

// The tile's look and number, and the number on its cell.
void WAM_GamePlayManager::ShowFace(int32_t cell, int32_t faceNumber) {
    platform::Entity* tile = instantiatedObjs[static_cast<size_t>(cell)].Get();
    if (tile) {
        if (auto* renderer = tile->GetComponentInChildren<platform::MeshRenderer>(true);
            renderer && static_cast<size_t>(faceNumber) < mat.size()) {
            renderer->SetSharedMaterial(mat[static_cast<size_t>(faceNumber)]);
        }
        if (platform::ui::Text* text = TextOf(tile)) {
            text->SetText(std::to_string(faceNumber));
        }
    }
    // gridValue and the cell's text must change together: SetFaceFlag is fed from the first, while
    // Check judges a tap by the second.
    gridValue[static_cast<size_t>(cell)] = faceNumber;
    if (platform::ui::Text* text = TextOf(spawn[static_cast<size_t>(cell)].Get())) {
        text->SetText(std::to_string(faceNumber));
    }
}

int32_t WAM_GamePlayManager::SampleNumber() const {
    // Found samples are skipped, so a face already tapped is not offered again on its account.
    // With none left a distractor is used instead.
    std::vector<int32_t> left;
    for (int32_t i = 0; i < randomNum1; ++i) {
        if (value[static_cast<size_t>(i)] != kFound) {
            left.push_back(value[static_cast<size_t>(i)]);
        }
    }
    if (left.empty()) {
        return DistractorNumber();
    }
    return left[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(left.size())))];
}

int32_t WAM_GamePlayManager::DistractorNumber() const {
    // A board with one cell and one sample has no distractors, and the range below would be empty.
    if (randomNum2 <= randomNum1) {
        return value[0];
    }
    return value[static_cast<size_t>(platform::Random::Range(randomNum1, randomNum2))];
}

int32_t WAM_GamePlayManager::NextCell() const {
    // Early in a board, before any right tap in mode 2 and up to the first in mode 3, the turn
    // goes to a cell that started as a sample. Afterwards any cell can come.
    const bool target = (gameMode == 2 && correct1 >= 1 && cort == 0) || (gameMode == 3 && cort <= 1);
    if (target) {
        return s[static_cast<size_t>(platform::Random::Range(0, randomNum1))];
    }
    return platform::Random::Range(0, randomNum2);
}

// Picks the face the tile gets once it is hidden, not the one it shows when it turns up now.
int32_t WAM_GamePlayManager::NextFace() {
    const int32_t firstDistractor = value[static_cast<size_t>(randomNum1)];
    if (gameMode == 1) {
        if (correct1 == 0) {
            return value[0];
        }
        // A sample comes up in two of three draws on boards two to four, and in one of two after
        // that.
        const bool sample =
            correct1 <= 3 ? platform::Random::Range(0, 3) < 2 : platform::Random::Range(0, 2) == 0;
        return sample ? SampleNumber() : firstDistractor;
    }
    if (cort >= 1) {
        if (gameMode == 3) {
            return SampleNumber();
        }
        return platform::Random::Range(0, 2) == 0 ? DistractorNumber() : SampleNumber();
    }
    // If a flagged sample face is still up, any face but that one is chosen. This is reached only
    // before the first right tap, so value[k] still holds a real number and not kFound.
    for (int32_t k = 0; k < 3; ++k) {
        if (face[static_cast<size_t>(k)]) {
            int32_t other = 0;
            do {
                other = platform::Random::Range(0, kFaces);
            } while (other == value[static_cast<size_t>(k)]);
            return other;
        }
    }
    // rand runs from 0 to 4, so one turn in five brings a distractor.
    if (rand >= 4) {
        return DistractorNumber();
    }
    // A sample number other than the one chosen last time, when there is another.
    int32_t number = SampleNumber();
    // The limit of 32 tries keeps this from looping forever when every remaining sample has the
    // same number. zValue starts at 10, which is no face, so the first pick is accepted at once.
    for (int tries = 0; tries < 32 && number == zValue; ++tries) {
        number = SampleNumber();
    }
    zValue = number;
    return number;
}

void WAM_GamePlayManager::SetFaceFlag(int32_t number, bool shown) {
    const int32_t flagged = gameMode == 1 ? 2 : 3;
    // The loop goes on after a match because samples can share a number, as they do in mode 1.
    for (int32_t k = 0; k < flagged; ++k) {
        if (number == value[static_cast<size_t>(k)]) {
            face[static_cast<size_t>(k)] = shown;
        }
    }
}

void WAM_GamePlayManager::TurnUp(int32_t cell) {
    platform::Animator* animator = ani[static_cast<size_t>(cell)].Get();
    // w selects one of two pairs of turning clips. Anim draws it before TurnUp, and the matching
    // TurnDown in ReverseTurn uses the same value.
    if (w == 1) {
        if (platform::Entity* tile = instantiatedObjs[static_cast<size_t>(cell)].Get()) {
            glm::vec3 euler = tile->LocalEulerAngles();
            euler.z = 0;
            tile->SetLocalEulerAngles(euler);
        }
    }
    if (animator) {
        animator->Play(w == 0 ? "180-o" : "z180-0");
    }
    ShowIf(spawnPos9Holder, true);
    ShowIf(spawnPos16Holder, true);
    ShowIf(spawn[static_cast<size_t>(cell)], true);
    SetFaceFlag(gridValue[static_cast<size_t>(cell)], true);
}

void WAM_GamePlayManager::TurnDown(int32_t cell) {
    if (platform::Animator* animator = ani[static_cast<size_t>(cell)].Get()) {
        animator->Play(w == 0 ? "o-180" : "z0-180");
    }
}

platform::Routine WAM_GamePlayManager::Anim(float seconds, int32_t board) {
    co_await platform::WaitForSeconds(seconds);
    // The board may have ended during the wait, and y, z and the tiles would then belong to
    // another one.
    if (!play || board != m_Board) {
        co_return;
    }
    secondTurn = 2;
    rand = platform::Random::Range(0, 5);
    y = NextCell();
    z = NextFace();
    w = platform::Random::Range(0, 2);
    v = platform::Random::Range(0, 2);
    TurnUp(y);
    StartRoutine(ReverseTurn(board));
}

// One turn lasts about 2.15 s: 1 s up, 0.25 s turning down, 0.4 s hidden, then the new face and
// another 0.5 s. The board number is compared after each wait, since a tap can end the board in
// between.
platform::Routine WAM_GamePlayManager::ReverseTurn(int32_t board) {
    co_await platform::WaitForSeconds(c1);
    if (board != m_Board) {
        co_return;
    }
    TurnDown(y);
    co_await platform::WaitForSeconds(kTurnDownSeconds);
    if (board != m_Board) {
        co_return;
    }
    // The button goes only after the turning time, so a tap while the tile turns down still
    // counts.
    ShowIf(spawn[static_cast<size_t>(y)], false);
    // This has to come before ShowFace, which overwrites the number whose flag is cleared here.
    SetFaceFlag(gridValue[static_cast<size_t>(y)], false);
    co_await platform::WaitForSeconds(c2);
    if (board != m_Board) {
        co_return;
    }
    ShowFace(y, z);
    co_await platform::WaitForSeconds(c3);
    if (board != m_Board) {
        co_return;
    }
    // Half of the tiles come straight back up with their new face and stay tappable while the next
    // turn begins.
    if (v == 0) {
        TurnUp(y);
    }
    StartRoutine(Anim(0.0f, board));
}

void WAM_GamePlayManager::Check(int32_t cell) {
    if (cell < 0 || cell >= randomNum2 || static_cast<size_t>(cell) >= spawn.size()) {
        return;
    }
    // The number is read before the text is replaced by kTappedText further down.
    const int32_t number = NumberOf(spawn[static_cast<size_t>(cell)].Get());
    ++totalNumberClicked;
    ShowIf(spawn[static_cast<size_t>(cell)], false);
    // The first board of mode 1 accepts its single tile whatever it shows.
    const bool everyTapWins = gameMode == 1 && correct1 == 0;
    int32_t found = everyTapWins ? 0 : -1;
    // Stops at the first open match, so equal samples are used up one per tap: with two samples of
    // number 5, the first tap finds index 0 and the second finds index 1.
    for (int32_t i = 0; !everyTapWins && i < FindableSamples() && found < 0; ++i) {
        if (value[static_cast<size_t>(i)] != kFound && value[static_cast<size_t>(i)] == number) {
            found = i;
        }
    }
    if (found < 0) {
        WrongAnswer();
        EndBoard();
        return;
    }
    TurnDown(cell);
    if (platform::ui::Text* text = TextOf(spawn[static_cast<size_t>(cell)].Get())) {
        // 22 is neither a face nor kFound, so the cell matches no sample until ShowFace writes a
        // new number.
        text->SetText(kTappedText);
    }
    score += TapPoints();
    // Marked before ReInstance, which may put a new number into this same slot.
    value[static_cast<size_t>(found)] = kFound;
    if (auto& sample = sampleInstantiatedObjs[static_cast<size_t>(found)]) {
        platform::Destroy(sample.Get());
        sample = platform::Ref<platform::Entity>();
    }
    if (gameMode == 3 || (gameMode == 2 && correct1 >= 6)) {
        ++count;
        // The replacement fills the slot just emptied: once per board in mode 3, twice in mode 2.
        // This makes up the extra taps TapsToWin asks for.
        if ((gameMode == 3 && count == 1) || (gameMode == 2 && count <= 2)) {
            ReInstance(found);
        }
    }
    ++cort;
    ++correct;
    if (cort >= TapsToWin()) {
        // Raised only now because TapPoints, FindableSamples and TapsToWin all choose by correct1
        // and must see the value this board was built with.
        ++correct1;
        RightAnswer();
        isRight = true;
        cort = 0;
        EndBoard();
    }
}

// Either way a board ends: the turns stop and the buttons go, and the board is cleared 1 s later.
void WAM_GamePlayManager::EndBoard() {
    play = false;
    // Changing the number makes a waiting ReverseTurn give up; clearing play alone would not, as
    // only Anim looks at it.
    ++m_Board;
    HideButtons();
    Invoke("ClearObjs", kClearSeconds, [this] { ClearObjs(); });
}

void WAM_GamePlayManager::HideButtons() {
    for (int32_t cell = 0; cell < randomNum2 && static_cast<size_t>(cell) < spawn.size(); ++cell) {
        ShowIf(spawn[static_cast<size_t>(cell)], false);
    }
}

void WAM_GamePlayManager::ReInstance(int32_t sample) {
    PlaceSample(sample, DrawShapeOtherThanSamples(sample));
}

void WAM_GamePlayManager::ClearObjs() {
    // Works with the old randomNum2 and spawn, so it must run before Starter sets them for the
    // next board.
    for (int32_t cell = 0; cell < randomNum2; ++cell) {
        if (auto& tile = instantiatedObjs[static_cast<size_t>(cell)]) {
            platform::Destroy(tile.Get());
            tile = platform::Ref<platform::Entity>();
        }
    }
    HideButtons();
    for (auto& sample : sampleInstantiatedObjs) {
        if (sample) {
            platform::Destroy(sample.Get());
            sample = platform::Ref<platform::Entity>();
        }
    }
    face.fill(false);
    ShowIf(spawnPos9Holder, false);
    ShowIf(spawnPos16Holder, false);
    // The next board comes 1 s after clearing, about 2 s after the deciding tap. The resets below
    // still happen first because the call is delayed.
    Invoke("Starter", kClearSeconds, [this] { Starter(); });
    count = 0;
    // A lost board leaves its right taps in cort, and they must not count toward the next one.
    cort = 0;
}

void WAM_GamePlayManager::ScoreCalculation() {
    isRight = false;
    if (gameMode == 1) {
        if (level == 1) {
            score += 90;
        } else {
            // The bonus grows after it is used: from the start values, mode 1 gives 90, 50, 55,
            // 60, and mode 2 gives 55, 65, 75.
            score += add1;
            add1 += 5;
        }
    } else if (gameMode == 2) {
        if (level == 1) {
            score += 55;
        } else {
            score += add2;
            add2 += 10;
        }
    } else {
        // Mode 3 has no special first board: 75, 95, 115 and so on.
        score += add3;
        add3 += 20;
    }
    ++level;
    if (_score) {
        // The shown score changes only here, so points for single taps appear at the next win,
        // even those from a lost board.
        _score->SetText(std::to_string(score));
    }
}

void WAM_GamePlayManager::RightAnswer() {
    // The other mark is hidden first so that the two never show together; this one goes after 0.5
    // s, before the board is cleared.
    ShowIf(wrongImg, false);
    ShowIf(rightImg, true);
    Invoke("AfterRightAns", 0.5f, [this] { AfterRightAns(); });
}

void WAM_GamePlayManager::WrongAnswer() {
    ShowIf(rightImg, false);
    ShowIf(wrongImg, true);
    Invoke("AfterWrongAns", 0.5f, [this] { AfterWrongAns(); });
}

void WAM_GamePlayManager::AfterRightAns() {
    ShowIf(rightImg, false);
}

void WAM_GamePlayManager::AfterWrongAns() {
    ShowIf(wrongImg, false);
}

}  // namespace tessel
