/*
 * Runs an odd-one-out game as a loop. Start queues Generator, which after a pause calls
 * GenerateObject; the method for the mode picks a common and an odd symbol by level and lays out
 * the board. CheckAns judges one click, clears the board, updates the score and queues Generator
 * again. Two flags steer this: readyToCheck lets a click be judged, and timeToChangePos lets
 * Update count towards the next swap. Choose must run before PlaceBoard, which reads the two names
 * from the members, as CheckAns does later.
 */
#include "braingames/memory/SecretSymbols_GM.h"

#include "braingames/frame/ui/AnswerMarks.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/math/Rounding.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

// Levels at which the boards and the choice of symbols change.
constexpr int32_t kLookAlikeFromLevel = 20;
// Caps on the draws: a longer list keeps its extra entries unused wherever a cap applies. Beginner
// and Advance from level 7 draw the group from the whole of obj2 instead.
constexpr size_t kDrawnGroups = 8;
constexpr size_t kDrawnMembers = 3;
constexpr size_t kDrawnSymbols = 12;

// The result is an index only if count is at least 1, so callers rule out empty lists first.
size_t Draw(size_t count) {
    return static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(count)));
}

}  // namespace

void SecretSymbols_GM::Start() {
    audioSource = GetComponent<platform::AudioSource>();
    readyToCheck = false;
    StartRoutine("Generator", Generator());
}

void SecretSymbols_GM::Update() {
    if ((gameMode != 2 && gameMode != 3) || !timeToChangePos) {
        return;
    }
    timer += static_cast<float>(platform::Time::DeltaTime());
    // Rounding lets the mark arrive early: in mode 2, 3.4 s reads as 3 and waits, while 3.6 s
    // reads as 4 and swaps.
    time = platform::math::RoundToEvenInt(timer);
    if (time >= SwapAtSeconds()) {
        StartRoutine("ChangePosition", ChangePosition());
        // Restarted as the swap begins, so the interval runs from start to start and includes the
        // second the swap takes.
        timer = 0.0f;
        time = 0;
    }
}

int32_t SecretSymbols_GM::SwapAtSeconds() const {
    return gameMode == 2 ? 4 : 3;
}

void SecretSymbols_GM::GenerateObject() {
    switch (gameMode) {
        case 1:
            Beginner();
            break;
        case 2:
            Intermediate();
            break;
        case 3:
            Advance();
            break;
        default:
            break;
    }
    // Both flags go up only after the board is placed, so no click is judged against the previous
    // answer.
    readyToCheck = true;
    timeToChangePos = true;
}

// ---- Choice of symbols ----

std::string SecretSymbols_GM::AnySymbol(const std::vector<std::string>& family) const {
    return family.empty() ? std::string() : family[Draw(std::min(family.size(), kDrawnSymbols))];
}

// The loop compares indices, not names, so the two symbols differ only if the family lists each
// name once. A family of one yields its symbol twice, an empty one two empty names.
std::pair<std::string, std::string> SecretSymbols_GM::TwoSymbols(
    const std::vector<std::string>& family) const {
    const size_t count = std::min(family.size(), kDrawnSymbols);
    if (count < 2) {
        return {AnySymbol(family), AnySymbol(family)};
    }
    const size_t first = Draw(count);
    size_t second = Draw(count);
    while (second == first) {
        second = Draw(count);
    }
    return {family[first], family[second]};
}

std::pair<size_t, size_t> SecretSymbols_GM::TwoGroups() const {
    const size_t count = std::min(obj2.size(), kDrawnGroups);
    if (count < 2) {
        return {0, 0};
    }
    const size_t first = Draw(count);
    size_t second = Draw(count);
    while (second == first) {
        second = Draw(count);
    }
    return {first, second};
}

std::string SecretSymbols_GM::GroupMember(size_t group, size_t member) const {
    // Members are drawn from 0 to 2 whatever the group's size, and TwoGroups returns 0 even for an
    // empty list; this check turns such misses into an empty name.
    if (group >= obj2.size() || member >= obj2[group].obj.size()) {
        return {};
    }
    return obj2[group].obj[member];
}

void SecretSymbols_GM::Choose(std::string common, std::string odd) {
    spawnedObject = std::move(common);
    spawnedObjectAsAnswer = std::move(odd);
}

std::vector<std::string> SecretSymbols_GM::IntLevel() {
    // Level 19 still draws from a family; level 20 already draws from the groups.
    return level < kLookAlikeFromLevel ? IntLevelLessThan20() : IntLevelGreaterThan20();
}

std::vector<std::string> SecretSymbols_GM::IntLevelLessThan20() {
    // CheckAns flips alternative on a right answer, so the families take turns; after a wrong one
    // the same family is used again.
    auto [common, odd] = TwoSymbols(alternative ? obj0 : obj1);
    Choose(common, odd);
    return {spawnedObject, spawnedObjectAsAnswer};
}

std::vector<std::string> SecretSymbols_GM::IntLevelGreaterThan20() {
    const auto [first, second] = TwoGroups();
    // One member index serves both groups, so the two symbols hold the same place in their groups.
    const size_t member = Draw(kDrawnMembers);
    Choose(GroupMember(first, member), GroupMember(second, member));
    return {spawnedObject, spawnedObjectAsAnswer};
}

void SecretSymbols_GM::Beginner() {
    const std::string group =
        obj2.empty() ? std::string() : GroupMember(Draw(obj2.size()), Draw(kDrawnMembers));
    switch (platform::Random::Range(0, 4)) {
        case 0:
            Choose(AnySymbol(obj1), group);
            break;
        case 1:
            Choose(AnySymbol(obj1), AnySymbol(obj0));
            break;
        case 2:
            Choose(AnySymbol(obj0), AnySymbol(obj1));
            break;
        default:
            Choose(AnySymbol(obj0), group);
            break;
    }
    // The layouts do not simply grow with the level: 16 returns to pos1 between the pos2 boards of
    // 11 to 15 and the nine symbols from 17 on.
    if (level <= 8) {
        PlaceBoard(pos0, 4);
    } else if (level <= 10 || level == 16) {
        PlaceBoard(pos1, 6);
    } else if (level <= 15) {
        PlaceBoard(pos2, 6);
    } else {
        PlaceBoard(pos3, 9);
    }
}

void SecretSymbols_GM::Intermediate() {
    IntLevel();
    if (level == 0) {
        PlaceBoard(pos0, 4);
    } else if (level <= 4) {
        PlaceBoard(pos2, 6);
    } else if (level <= 8) {
        PlaceBoard(pos1, 6);
    } else {
        PlaceBoard(pos3, 9);
    }
}

void SecretSymbols_GM::Advance() {
    if (level <= 5) {
        auto [common, odd] = TwoSymbols(obj1);
        Choose(common, odd);
    } else if (level == 6) {
        const auto [first, second] = TwoGroups();
        // Unlike the intermediate boards, each group gets its own member draw here.
        Choose(GroupMember(first, Draw(kDrawnMembers)), GroupMember(second, Draw(kDrawnMembers)));
    } else {
        const size_t group = obj2.empty() ? 0 : Draw(obj2.size());
        const size_t first = Draw(kDrawnMembers);
        size_t second = Draw(kDrawnMembers);
        while (second == first) {
            second = Draw(kDrawnMembers);
        }
        Choose(GroupMember(group, first), GroupMember(group, second));
    }
    if (level <= 5) {
        PlaceBoard(pos1, 6);
    } else if (level == 6 || level >= 12) {
        PlaceBoard(pos2, 6);
    } else {
        PlaceBoard(pos0, 4);
    }
}

// ---- The board ----

// Slot k holds the common symbol, the last slot the odd one; each takes a point of the layout not yet
// used, drawn at random, so the odd symbol lands anywhere.
void SecretSymbols_GM::PlaceBoard(const std::vector<platform::Ref<platform::Entity>>& layout,
                                  size_t symbols) {
    std::vector<platform::Entity*> free;
    for (const auto& point : layout) {
        if (point) {
            free.push_back(point.Get());
        }
    }
    const float scale = mainGame ? mainGame->LocalScale().x : 1.0f;
    // The odd symbol is placed last, so a layout needs at least as many live points as symbols;
    // with three points for four symbols, only common ones would appear.
    for (size_t k = 0; k < symbols && !free.empty(); ++k) {
        const size_t at = Draw(free.size());
        platform::Entity* point = free[at];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
        const std::string& symbol = k + 1 == symbols ? spawnedObjectAsAnswer : spawnedObject;
        platform::Entity* placed = platform::Instantiate(symbol, point->Position(), point->Rotation(), point);
        if (!placed) {
            // A symbol that could not be created leaves its point empty, as the point has already
            // been taken from the free list.
            continue;
        }
        placed->SetLocalScale(placed->LocalScale() * scale);
        allSpawnedObj.emplace_back(placed);
    }
}

void SecretSymbols_GM::DestoryingObj() {
    for (const auto& symbol : allSpawnedObj) {
        if (symbol) {
            platform::Destroy(symbol.Get());
        }
    }
    allSpawnedObj.clear();
}

// ---- Answers ----

void SecretSymbols_GM::CheckAns(platform::Entity* clicked) {
    if (!readyToCheck || !clicked) {
        return;
    }
    // Lowered before anything else, so one board counts one click; GenerateObject raises it again.
    readyToCheck = false;
    totalNumberClicked += 1;
    if (audioSource && selectSound) {
        audioSource->PlayOneShot(selectSound);
    }
    // The answer's tag is read from its template, so no placed symbol is needed. Without a
    // description the click counts as wrong.
    const auto answer = platform::DescribeTemplate(spawnedObjectAsAnswer);
    if (answer && clicked->Tag() == answer->tag) {
        alternative = !alternative;
        correct += 1;
        level += 1;
        RightAnswer();
        DestoryingObj();
        // The bonus is added before it grows: three right answers in a row give 52, 54 and 56, 162
        // in all.
        score += kRightPoints + add2;
        add2 += kStreakStep;
        if (_Score) {
            _Score->SetText(std::to_string(score));
        }
    } else {
        WrongAnswer();
        DestoryingObj();
        add2 = 0;
    }
    // Only the flag drops; timer keeps its value, so the next board resumes the count.
    timeToChangePos = false;
    StartRoutine("Generator", Generator());
}

void SecretSymbols_GM::RightAnswer() {
    // The lambda holds a plain this, so it must not run once the manager is gone.
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void SecretSymbols_GM::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void SecretSymbols_GM::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void SecretSymbols_GM::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
