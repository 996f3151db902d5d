/*
 * Runs a sorting game in which the front object of a row is sent left or right to match a sample.
 * Start deals the first row through ObjectGenerator; a click then passes through Sort and Accepts,
 * and either starts a flight or throws the row away. The flight ends in Check, which pays the
 * bonus and has a new row dealt once the current one is used up. The steps share countingNumber,
 * the front object's index in x, and the flags isReadyToCheck and m_Flying, which hold back
 * clicks.
 */
#include "braingames/memory/go/SS_GamePlayManager.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace varnesse::go {
namespace {

// Row lengths by level 1 to 13 (and above), for beginner, intermediate and advanced.
constexpr std::array<std::array<int32_t, 13>, 3> kRowLengths = {{
    {2, 3, 4, 5, 7, 7, 8, 8, 8, 9, 9, 9, 10},
    {6, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 10, 10},
    {4, 4, 5, 6, 8, 8, 10, 10, 11, 11, 12, 12, 13},
}};

void SetShown(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void DestroyIfThere(platform::Ref<platform::Entity>& object) {
    if (object) {
        platform::Destroy(object.Get());
    }
    object = platform::Ref<platform::Entity>();
}

}  // namespace

// Both indexes are clamped, so level 40 in mode 1 reads the last beginner column, 10, and mode 0
// counts as beginner. Level 5 in mode 1 gives row 0, column 4, which is 7.
int32_t SS_GamePlayManager::RowLength(int32_t mode, int32_t forLevel) {
    const auto row = static_cast<size_t>(std::clamp(mode, 1, 3) - 1);
    const auto column = static_cast<size_t>(std::clamp(forLevel, 1, 13) - 1);
    return kRowLengths[row][column];
}

void SS_GamePlayManager::Start() {
    sm = platform::Ref<varnesse::SoundManager>(platform::FindFirst<varnesse::SoundManager>());
    SetShown(game, true);
    // These first lengths equal the level 1 column of kRowLengths; Level is not called until a row
    // has been completed.
    count = gameMode == 2 ? 6 : gameMode == 3 ? 4 : 2;
    no = count;
    ObjectGenerator();
}

void SS_GamePlayManager::Level(int32_t forLevel) {
    count = RowLength(gameMode, forLevel);
}

int32_t SS_GamePlayManager::DrawKindOtherThan(const std::vector<int32_t>& taken) const {
    int32_t kind = 0;
    // Redraws until the kind is free, which ends because the callers pass at most three taken
    // kinds out of fourteen.
    do {
        kind = platform::Random::Range(0, kKinds);
    } while (std::find(taken.begin(), taken.end(), kind) != taken.end());
    return kind;
}

// At the place's position with the template's own rotation, as the place's child, scaled by the
// board (twice for the advanced row).
platform::Entity* SS_GamePlayManager::Place(const std::string& kind, platform::Entity* place,
                                            bool squared) const {
    platform::Entity* object = platform::Instantiate(kind);
    if (!object || !place) {
        return object;
    }
    object->SetPosition(place->Position());
    object->SetParent(place, true);
    const float board = mainGame ? mainGame->LocalScale().x : 1.0f;
    object->SetLocalScale(object->LocalScale() * (squared ? board * board : board));
    return object;
}

// Slots 0 to 3 of instantiatedObj go to aa, bb, cc and dd in that order, which Accepts relies on;
// slots from samples upward are left alone.
void SS_GamePlayManager::PlaceSamples(int32_t samples) {
    platform::Ref<platform::Entity>* placed[] = {&aa, &bb, &cc, &dd};
    // The third sample of the intermediate mode stands at place 2 or 3; the advanced mode's at 2 and 3.
    const int32_t places[] = {0, 1, samples == 3 ? randPosC : 2, 3};
    for (int32_t slot = 0; slot < samples; ++slot) {
        *placed[slot] =
            platform::Ref<platform::Entity>(Place(instantiatedObj[static_cast<size_t>(slot)],
                                                  spawnPos[static_cast<size_t>(places[slot])].Get(), false));
    }
}

void SS_GamePlayManager::PlaceRow(int32_t samples) {
    // Assigning drops the old handles without destroying their objects, so the previous row must
    // already be gone: sorted objects are destroyed as they land, a rejected row by ClearListObj.
    x.assign(static_cast<size_t>(std::max(count, 0)), platform::Ref<platform::Entity>());
    for (size_t i = 0; i < x.size(); ++i) {
        // Each object copies one of the samples drawn for this row, so it has a side to go to. The
        // draws are independent, so a sample's kind may be absent from the row.
        const auto slot = static_cast<size_t>(platform::Random::Range(0, samples));
        platform::Entity* place = i < objList.size() ? objList[i].Get() : nullptr;
        x[i] = platform::Ref<platform::Entity>(Place(instantiatedObj[slot], place, gameMode == 3));
    }
}

void SS_GamePlayManager::ObjectGenerator() {
    a = platform::Random::Range(0, kKinds);
    b = DrawKindOtherThan({a});
    if (gameMode == 2) {
        Intermediate();
    } else if (gameMode == 3) {
        Advance();
    } else {
        Beginner();
    }
    isReadyToCheck = true;
}

void SS_GamePlayManager::Beginner() {
    instantiatedObj = {gameObj[static_cast<size_t>(a)], gameObj[static_cast<size_t>(b)], "", ""};
    PlaceSamples(2);
    PlaceRow(2);
}

void SS_GamePlayManager::Intermediate() {
    // The side is drawn along with the kind: 2 puts the third sample on the right, 3 on the left.
    // isLeft records the choice for Accepts, so the two must change together.
    do {
        randPosC = platform::Random::Range(2, 4);
        isLeft = randPosC == 3;
        c = platform::Random::Range(0, kKinds);
    } while (c == a || c == b);
    instantiatedObj = {gameObj[static_cast<size_t>(a)], gameObj[static_cast<size_t>(b)],
                       gameObj[static_cast<size_t>(c)], ""};
    PlaceSamples(3);
    PlaceRow(3);
}

void SS_GamePlayManager::Advance() {
    c = DrawKindOtherThan({a, b});
    d = DrawKindOtherThan({a, b, c});
    instantiatedObj = {gameObj[static_cast<size_t>(a)], gameObj[static_cast<size_t>(b)],
                       gameObj[static_cast<size_t>(c)], gameObj[static_cast<size_t>(d)]};
    PlaceSamples(4);
    PlaceRow(4);
}

void SS_GamePlayManager::CheckLeft() {
    Sort(true);
}

void SS_GamePlayManager::CheckRight() {
    Sort(false);
}

// A click always sounds; it is judged only while a row is ready and no sorted object is still on its
// way, which would otherwise be judged, counted and sent again.
void SS_GamePlayManager::Sort(bool left) {
    if (sm && sm->buttonAudioSource && sm->buttonClickClip) {
        sm->buttonAudioSource->PlayOneShot(sm->buttonClickClip);
    }
    if (!isReadyToCheck || m_Flying || countingNumber >= static_cast<int32_t>(x.size())) {
        return;
    }
    ++totalNumberClicked;
    if (!Accepts(left)) {
        WrongCondtion();
    } else if (left) {
        RightLCondition();
    } else {
        RightRCondition();
    }
}

// A missing front object matches no sample, so a click on it ends as a wrong sort.
bool SS_GamePlayManager::Matches(const platform::Ref<platform::Entity>& sample) const {
    const platform::Entity* front = x[static_cast<size_t>(countingNumber)].Get();
    return sample && front && front->Tag() == sample->Tag();
}

// These pairs must mirror where PlaceSamples puts the samples, places 0 and 3 being left, 1 and 2
// right. In mode 3 that gives aa and dd to the left, bb and cc to the right.
bool SS_GamePlayManager::Accepts(bool left) const {
    switch (gameMode) {
        case 2:
            return left ? Matches(aa) || (isLeft && Matches(cc)) : Matches(bb) || (!isLeft && Matches(cc));
        case 3:
            return left ? Matches(aa) || Matches(dd) : Matches(bb) || Matches(cc);
        default:
            return left ? Matches(aa) : Matches(bb);
    }
}

void SS_GamePlayManager::RightLCondition() {
    ++correct;
    IndividualScore();
    // The object flies to aa even when it matched cc or dd, while MovePos closes the gap in the
    // row.
    StartRoutine(MoveDirection(aa));
    StartRoutine(MovePos());
}

void SS_GamePlayManager::RightRCondition() {
    ++correct;
    IndividualScore();
    StartRoutine(MoveDirection(bb));
    StartRoutine(MovePos());
}

// Closes in on the side's first sample from wherever the object now stands, fast at first.
platform::Routine SS_GamePlayManager::MoveDirection(platform::Ref<platform::Entity> target) {
    m_Flying = true;
    platform::Ref<platform::Entity> flying = x[static_cast<size_t>(countingNumber)];
    co_await platform::NextFrame();
    float progress = 0;
    while (progress < 1 && flying && target) {
        flying->SetPosition(glm::mix(flying->Position(), target->Position(), progress));
        co_await platform::EndOfFrame();
        // At speed 2 progress grows by 8 a second, so a flight takes about an eighth of a second.
        // At 72 frames a second each step adds about 0.11, and every mix covers that growing share
        // of the distance still left.
        progress += static_cast<float>(platform::Time::DeltaTime()) * speed * 4;
    }
    if (flying) {
        if (target) {
            flying->SetPosition(target->Position());
        }
        platform::Destroy(flying.Get());
    }
    // The front index advances only now, and Check comes last because it may reset that index for
    // a new row. This part runs even if the object or the sample vanished during the flight.
    m_Flying = false;
    ++countingNumber;
    Check();
}

// Moves the waiting objects up one place. j counts the shifts already made in this row: with four
// objects the second shift has j = 1, so x[2] goes to place 0 and x[3] to place 1, and k + 1 < no
// stops the rest.
platform::Routine SS_GamePlayManager::MovePos() {
    co_await platform::NextFrame();
    k = j;
    for (int32_t i = 0; i < no; ++i) {
        if (k + 1 < no && k + 1 < static_cast<int32_t>(x.size()) && static_cast<size_t>(i) < objList.size() &&
            x[static_cast<size_t>(k + 1)] && objList[static_cast<size_t>(i)]) {
            x[static_cast<size_t>(k + 1)]->SetPosition(objList[static_cast<size_t>(i)]->Position());
        }
        ++k;
    }
    ++j;
}

// Runs after each landing but acts only on the row's last one. level must rise before Level reads
// it, and Level must set count before no copies it.
void SS_GamePlayManager::Check() {
    if (count <= 0 || countingNumber != count) {
        return;
    }
    j = 0;
    isReadyToCheck = false;
    ++level;
    Level(level);
    countingNumber = 0;
    no = count;
    ScoreCalculation();
    RightAnswer();
    ClearSpawnPos();
    Invoke("ObjectGenerator", kNextRowSeconds, [this] { ObjectGenerator(); });
}

// count, level, score and add5 stay as they are, so the next row has the same length and the bonus
// goes on from where it stood.
void SS_GamePlayManager::WrongCondtion() {
    isReadyToCheck = false;
    j = 0;
    countingNumber = 0;
    no = count;
    WrongAnswer();
    ClearListObj();
    Invoke("ObjectGenerator", kNextRowSeconds, [this] { ObjectGenerator(); });
}

void SS_GamePlayManager::ShowScore() {
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void SS_GamePlayManager::IndividualScore() {
    score += 10;
    ShowScore();
}

// Completed rows bring 50, 55, 60 and so on, on top of the ten points for each sort.
void SS_GamePlayManager::ScoreCalculation() {
    score += 50 + add5;
    add5 += 5;
    ShowScore();
}

void SS_GamePlayManager::RightAnswer() {
    SetShown(wrongImg, false);
    SetShown(rightImg, true);
    Invoke("AfterRightAns", kFeedbackSeconds, [this] { AfterRightAns(); });
}

void SS_GamePlayManager::WrongAnswer() {
    SetShown(rightImg, false);
    SetShown(wrongImg, true);
    Invoke("AfterWrongAns", kFeedbackSeconds, [this] { AfterWrongAns(); });
}

void SS_GamePlayManager::AfterRightAns() {
    SetShown(rightImg, false);
}

void SS_GamePlayManager::AfterWrongAns() {
    SetShown(wrongImg, false);
}

void SS_GamePlayManager::ClearSpawnPos() {
    DestroyIfThere(aa);
    DestroyIfThere(bb);
    if (gameMode == 2 || gameMode == 3) {
        DestroyIfThere(cc);
    }
    if (gameMode == 3) {
        DestroyIfThere(dd);
    }
}

void SS_GamePlayManager::ClearListObj() {
    ClearSpawnPos();
    for (auto& object : x) {
        DestroyIfThere(object);
    }
}

}  // namespace varnesse::go
