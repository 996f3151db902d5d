/*
 * Plays rounds of comparing two sums of money. `Starter` fills the left box, then the right, and
 * opens the gate `checkAns`; a touch passes through `Judge` to `Right` or `Wrong`, which empty the
 * boxes and schedule the next `Starter`. The left box has to come first, because its first coin
 * limits the right box's first. The box totals are only added to while filling, so `Clear` must
 * run between two pairs.
 */
#include "braingames/frame/numbers/CS_GamePlayManager.h"

#include <algorithm>
#include <charconv>

#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/ui/AnswerMarks.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

// Coins lie turned a quarter back about the vertical axis, their faces to the player.
const glm::quat kCoinTurn = glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 1, 0));

}  // namespace

// `addx` is worked out once, here, so a mode written later changes the coin counts but not the
// points.
void CS_GamePlayManager::Start() {
    audioSource = GetComponent<platform::AudioSource>();
    if (game) {
        game->SetActive(true);
    }
    addx = gameMode == 1 ? 40 : gameMode == 2 ? 45 : 50;
    Invoke("Starter", kFirstPairSeconds, [this] { Starter(); });
}

// The whole tag has to parse: "5p" stops before its end and gives 0, as does a number too large
// for 32 bits. A leading minus is accepted.
int32_t CS_GamePlayManager::CoinValue(const std::string& tag) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
    return error == std::errc() && end == tag.data() + tag.size() ? value : 0;
}

// ---- Boxes ----

CS_GamePlayManager::Counts CS_GamePlayManager::ModeCounts() const {
    // The upper bound is left out of the draw, so {2, 3} means exactly two coins and {3, 8} three
    // to seven. `level` rises only on a right answer, so a beginner stays at two coins until the
    // first one.
    if (gameMode == 1) {
        return level == 0 ? Counts{2, 3} : Counts{3, 8};
    }
    return gameMode == 2 ? Counts{4, 13} : Counts{8, 17};
}

void CS_GamePlayManager::Starter() {
    checkAns = false;
    const Counts counts = ModeCounts();
    LeftBoxObsGen(counts.from, counts.to);
    RightBoxObsGen(counts.from, counts.to);
    checkAns = true;
}

int32_t CS_GamePlayManager::DrawKind(bool avoidLeftFirstKind) {
    const auto kinds = static_cast<int32_t>(coins.size());
    int32_t kind = platform::Random::Range(0, kinds);
    // Without the `kinds > 1` test a single coin kind would be drawn again forever.
    while (avoidLeftFirstKind && kinds > 1 && kind == duplicateNumber) {
        kind = platform::Random::Range(0, kinds);
    }
    return kind;
}

// A coin on its place, as the place's child at the game's scale; gives its value.
int32_t CS_GamePlayManager::PlaceCoin(int32_t kind, const platform::Ref<platform::Entity>& place,
                                      std::vector<platform::Ref<platform::Entity>>& placed) {
    // A coin that can't be placed is worth 0 and isn't listed, so the box total stays the sum of
    // the coins lying there.
    if (!place || kind < 0 || kind >= static_cast<int32_t>(coins.size())) {
        return 0;
    }
    platform::Entity* coin = platform::Instantiate(coins[static_cast<size_t>(kind)]);
    if (!coin) {
        return 0;
    }
    coin->SetPosition(place->Position());
    coin->SetParent(place.Get());
    // Parenting keeps the coin's size in the room, so a coin of 0.5 under a root of scale 2 has a
    // local scale of 0.25; multiplying by the game's 2 makes it 0.5 again.
    coin->SetLocalScale(coin->LocalScale() * (mainGame ? mainGame->LocalScale().x : 1.0f));
    coin->SetLocalRotation(kCoinTurn);
    placed.emplace_back(coin);
    return CoinValue(coin->Tag());
}

void CS_GamePlayManager::LeftBoxObsGen(int32_t from, int32_t to) {
    const int32_t count =
        std::min(platform::Random::Range(from, to), static_cast<int32_t>(leftBoxPos.size()));
    for (int32_t i = 0; i < count && !coins.empty(); ++i) {
        const int32_t kind = DrawKind(false);
        if (i == 0) {
            // Kept for the right box, whose first draw must differ from it; later coins may repeat
            // it.
            duplicateNumber = kind;
        }
        lAns = PlaceCoin(kind, leftBoxPos[static_cast<size_t>(i)], leftObj);
        leftBoxAns += lAns;
    }
}

void CS_GamePlayManager::RightBoxObsGen(int32_t from, int32_t to) {
    const int32_t count =
        std::min(platform::Random::Range(from, to), static_cast<int32_t>(rightBoxPos.size()));
    for (int32_t i = 0; i < count && !coins.empty(); ++i) {
        rAns = PlaceCoin(DrawKind(i == 0), rightBoxPos[static_cast<size_t>(i)], rightObj);
        rightBoxAns += rAns;
    }
}

void CS_GamePlayManager::ObjGenerator(int32_t from, int32_t to) {
    LeftBoxObsGen(from, to);
    RightBoxObsGen(from, to);
    checkAns = true;
}

void CS_GamePlayManager::Beginner() {
    const Counts counts = level == 0 ? Counts{2, 3} : Counts{3, 8};
    ObjGenerator(counts.from, counts.to);
}

void CS_GamePlayManager::Intermediate() {
    ObjGenerator(4, 13);
}

void CS_GamePlayManager::Advance() {
    ObjGenerator(8, 17);
}

void CS_GamePlayManager::Clear() {
    for (auto* box : {&leftObj, &rightObj}) {
        for (const auto& coin : *box) {
            if (coin) {
                platform::Destroy(coin.Get());
            }
        }
        box->clear();
    }
    leftBoxAns = 0;
    rightBoxAns = 0;
}

// ---- Answers ----

void CS_GamePlayManager::LeftBoxAns() {
    Judge(leftBoxAns > rightBoxAns);
}

void CS_GamePlayManager::RightBoxAns() {
    Judge(rightBoxAns > leftBoxAns);
}

// Only the first touch on a pair counts; equal money is wrong for either box.
void CS_GamePlayManager::Judge(bool clickedHoldsMore) {
    if (!checkAns) {
        return;
    }
    // The gate stays shut until the next `Starter` has filled both boxes, so touches during the
    // one-second pause are ignored.
    checkAns = false;
    totalNumberClicked += 1;
    if (clickedHoldsMore) {
        Right();
    } else {
        Wrong();
    }
}

void CS_GamePlayManager::Right() {
    level += 1;
    // The streak points are added before they grow: a beginner earns 40 + 25 = 65, then 40 + 30 =
    // 70, then 75.
    score += addx + rightAns;
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
    rightAns += kStreakStep;
    RightAnswer();
    Clear();
    Invoke("Starter", kNextPairSeconds, [this] { Starter(); });
}

void CS_GamePlayManager::Wrong() {
    // Only the streak is lost; `score` and `level` stay as they are.
    rightAns = kFirstStreakPoints;
    WrongAnswer();
    Clear();
    Invoke("Starter", kNextPairSeconds, [this] { Starter(); });
}

void CS_GamePlayManager::RightAnswer() {
    correct += 1;
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void CS_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void CS_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void CS_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
