/*
 * Deals boards of paired tiles and averages the board times at the end. Each frame Update looks up
 * the tagged tiles, and once none is left and time is not up, it calls the spawn method for
 * gameMode; a value outside 1 to 3 deals nothing. The spawn methods take points from a copy of
 * their list, so each board starts from the full set, and draw templates by index through Template
 * and Place. Tiles that come later are placed by the routines Delayspawn and AfterOneSec. Once the
 * timer is up, dealing stops and the mean of reactions goes into totalNumberClicked.
 */
#include "braingames/memory/MJ_GamePlayManager.h"

#include <numeric>

#include "braingames/frame/Timer.h"
#include "braingames/frame/ui/AnswerMarks.h"
#include "braingames/memory/Card.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

namespace {

// Template ranges of the beginner cards: the regular pairs, the pair above 500 and the one above 1000.
constexpr int32_t kRegularPairs = 6;
// The upper ends are exclusive, so the third pair comes from templates 6 to 10 and the fourth from
// 11 to 14. Neither range overlaps the regular 0 to 5, so an extra pair cannot repeat a regular
// template index.
constexpr int32_t kThirdPairFrom = 6;
constexpr int32_t kThirdPairTo = 11;
constexpr int32_t kFourthPairTo = 15;
constexpr int32_t kAdvancedPairs = 4;
constexpr float kLatePairSeconds = 1.0f;
constexpr float kSplitPartnerSeconds = 1.5f;

}  // namespace

void MJ_GamePlayManager::Start() {
    audioSource = GetComponent<platform::AudioSource>();
    timer = entity()->GetComponentInParent<Timer>();
    if (!timer) {
        timer = platform::FindFirst<Timer>();
    }
    if (game) {
        game->SetActive(true);
    }
}

void MJ_GamePlayManager::Update() {
    if (!game || !game->ActiveInHierarchy()) {
        return;
    }
    // With calculateTime off the clock drops to zero on the next frame, so a board's time has to
    // be read before then.
    timeTaken = calculateTime ? timeTaken + static_cast<float>(platform::Time::DeltaTime()) : 0.0f;
    Objects.clear();
    for (platform::Entity* tile : platform::FindAllWithTag(Card::kTilesTag)) {
        Objects.emplace_back(tile);
    }
    const bool timeUp = timer && timer->timeUp;
    if (Objects.empty() && !timeUp) {
        if (gameMode == 1) {
            Spawn();
        } else if (gameMode == 2) {
            Spawn2();
        } else if (gameMode == 3) {
            Spawn3();
        }
    } else if (timeUp && !reactions.empty()) {
        // Recomputed from the full list each frame, so repeats give the same mean: 12.5 and 17.5
        // give 15. With no entry the branch is skipped, which avoids dividing by zero.
        totalNumberClicked =
            std::accumulate(reactions.begin(), reactions.end(), 0.0f) / static_cast<float>(reactions.size());
    }
}

// ---- Dealing ----

const std::string& MJ_GamePlayManager::Template(const std::vector<std::string>& templates, int32_t index) {
    // Returned by reference, so the empty name has to outlive the call. Place creates nothing for
    // it, so an index past the list costs a tile.
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < templates.size() ? templates[static_cast<size_t>(index)]
                                                                       : none;
}

platform::Ref<platform::Entity> MJ_GamePlayManager::TakeAny(Points& points) {
    if (points.empty()) {
        return nullptr;
    }
    const auto at = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(points.size())));
    platform::Ref<platform::Entity> point = points[at];
    // Erasing from the caller's list keeps two tiles of a deal off one entry. The order of the
    // rest is kept, which Spawn2 relies on.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
    return point;
}

platform::Entity* MJ_GamePlayManager::Place(const std::string& tile,
                                            const platform::Ref<platform::Entity>& point) {
    if (!point || tile.empty()) {
        return nullptr;
    }
    return platform::Instantiate(tile, point->Position(), point->Rotation(), point.Get());
}

// A tile dealt after its board shows its face for a second only.
void MJ_GamePlayManager::PlaceLate(const std::string& tile, const platform::Ref<platform::Entity>& point) {
    if (platform::Entity* placed = Place(tile, point)) {
        if (auto* card = placed->GetComponent<Card>()) {
            card->rottime = kLateFaceSeconds;
        }
    }
}

void MJ_GamePlayManager::Spawn() {
    Points free = spawnPoints;
    for (int32_t pair = 0; pair < Level1pair; ++pair) {
        // Drawn anew for each pair, so two pairs can share a template and leave four matching
        // tiles.
        const int32_t index = platform::Random::Range(0, kRegularPairs);
        // Running out of points ends the whole deal, extra pairs included.
        if (free.size() < 2) {
            return;
        }
        const auto first = TakeAny(free);
        const auto second = TakeAny(free);
        Place(Template(beginnercards, index), first);
        Place(Template(beginnercards, index), second);
    }
    if (score > kThirdPairAbove && spawnPoints2.size() >= 2) {
        const std::string& third =
            Template(beginnercards, platform::Random::Range(kThirdPairFrom, kThirdPairTo));
        Place(third, spawnPoints2[0]);
        Place(third, spawnPoints2[1]);
    }
    if (score > kFourthPairAbove && spawnPoints3.size() >= 2) {
        const std::string& fourth =
            Template(beginnercards, platform::Random::Range(kThirdPairTo, kFourthPairTo));
        Place(fourth, spawnPoints3[0]);
        Place(fourth, spawnPoints3[1]);
    }
}

// The second tile of a pair goes to one of the first `spawnIndexscontroller` points still free.
void MJ_GamePlayManager::Spawn2() {
    Points free = spawnPoints;
    for (int32_t pair = 0; pair < level2pair; ++pair) {
        if (free.size() < 2) {
            return;
        }
        const int32_t index = platform::Random::Range(0, kRegularPairs);
        const auto first = TakeAny(free);
        // With spawnIndexscontroller 3 and seven points left, this draws 0, 1 or 2; the default of
        // 1 takes the first free point. The minimum keeps the index inside a shorter list.
        const auto near = static_cast<size_t>(
            platform::Random::Range(0, std::min(spawnIndexscontroller, static_cast<int32_t>(free.size()))));
        const platform::Ref<platform::Entity> second = free[near];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(near));
        Place(Template(beginnercards, index), first);
        Place(Template(beginnercards, index), second);
    }
    if (score > kThirdPairAbove) {
        StartRoutine("Delayspawn", Delayspawn());
    }
}

platform::Routine MJ_GamePlayManager::Delayspawn() {
    co_await platform::WaitForSeconds(kLatePairSeconds);
    if (intermediatespawnpoints.size() < 4) {
        co_return;
    }
    const std::string& tile = Template(intermediatecards, platform::Random::Range(0, kRegularPairs));
    // One point comes from the first two entries and one from the next two, so the tiles cannot
    // draw the same entry.
    PlaceLate(tile, intermediatespawnpoints[static_cast<size_t>(platform::Random::Range(0, 2))]);
    PlaceLate(tile, intermediatespawnpoints[static_cast<size_t>(platform::Random::Range(2, 4))]);
}

// Pairs on every slot but the last, which holds one tile of a pair split in time: its partner comes
// 1.5 s later on a fixed point, with the late extra pair above 300.
void MJ_GamePlayManager::Spawn3() {
    Points free = advancespawnpoints;
    for (int32_t slot = 1; slot <= level3pair; ++slot) {
        const int32_t index = platform::Random::Range(0, kRegularPairs);
        if (free.empty()) {
            return;
        }
        if (slot == level3pair) {
            // Kept in the member because AfterOneSec needs the same template 1.5 s later; drawing
            // z again before then would break the pair. With level3pair 3 the board opens with two
            // pairs and this tile, five in all.
            z = platform::Random::Range(0, kAdvancedPairs);
            Place(Template(advancecards3, z), TakeAny(free));
            continue;
        }
        platform::Ref<platform::Entity> first;
        if (slot == 1) {
            first = free.front();
            free.erase(free.begin());
        } else {
            first = TakeAny(free);
        }
        const auto second = TakeAny(free);
        Place(Template(advancecards, index), first);
        Place(Template(advancecards, index), second);
    }
    if (!spawnPoints4.empty()) {
        StartRoutine("AfterOneSec", AfterOneSec(spawnPoints4[0], kSplitPartnerSeconds));
    }
}

// The point is taken by value, so the coroutine holds its own copy across the wait.
platform::Routine MJ_GamePlayManager::AfterOneSec(platform::Ref<platform::Entity> point, float delaySeconds) {
    co_await platform::WaitForSeconds(delaySeconds);
    PlaceLate(Template(advancecards3, z), point);
    // The score is read after the wait here, whereas Spawn2 checks it before starting its routine,
    // so points won in between count.
    if (score > kLateExtraPairAbove && spawnPoints4.size() >= 3) {
        const std::string& extra = Template(advancecards2, platform::Random::Range(0, kAdvancedPairs));
        PlaceLate(extra, spawnPoints4[1]);
        PlaceLate(extra, spawnPoints4[2]);
    }
}

// ---- Marks (nothing in the game shows them) ----

void MJ_GamePlayManager::RightAnswer() {
    ShowAnswerMark(*this, rightImg, wrongImg, "AfterRightAns", [this] { AfterRightAns(); });
}

void MJ_GamePlayManager::WrongAnswer() {
    ShowAnswerMark(*this, wrongImg, rightImg, "AfterWrongAns", [this] { AfterWrongAns(); });
}

void MJ_GamePlayManager::AfterRightAns() {
    HideAnswerMark(rightImg);
}

void MJ_GamePlayManager::AfterWrongAns() {
    HideAnswerMark(wrongImg);
}

}  // namespace tessel
