/*
 * Runs a matching game as a chain of deals. Start finds the board's entities by name and calls
 * Randomizer, which sets the deal's size, builds a matching pair and j further cards, and scatters
 * them over nine slots. Above the beginner level, routines raise animate every few seconds and
 * Update then slides two cards into each other's places. CheckAnswer, called by a card once two
 * are selected, stops those routines, scores the pair and raises restartLevel. WaitForRandomize
 * lowers the flag and deals again; in between, the old cards remove themselves.
 */
#include "braingames/memory/SomethingSimilar_GamePlayManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/ui/Feedback.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr float kCardsFirstSwapDelay = 0.5f;
constexpr float kCardsSwapPeriod = 4.0f;
constexpr float kCardsNextDealDelay = 0.4f;
constexpr int32_t kCardSlots = 9;
constexpr const char* kMaterialInstanceSuffix = " (Instance)";

bool CardReached(const glm::vec3& position, const glm::vec3& target) {
    const glm::vec3 d = position - target;
    return glm::dot(d, d) < 1e-10f;
}

// Cuts at the first underscore, so "Stripes_Red" gives "Stripes" and "Red". Without one the second
// part is empty, so surfaces need the underscore for CheckAnswer to tell their second parts apart.
std::pair<std::string, std::string> SplitSurfaceName(const std::string& name) {
    const size_t at = name.find('_');
    if (at == std::string::npos) {
        return {name, ""};
    }
    return {name.substr(0, at), name.substr(at + 1)};
}

}  // namespace

std::string SomethingSimilar_GamePlayManager::AssignedName(const platform::Material& material) {
    std::string name = material.name;
    const std::string suffix = kMaterialInstanceSuffix;
    while (name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
    }
    return name;
}

// Works from names and not pointers, as a clicked card's renderer holds its own copy of the
// material. A missing mesh or material leaves its strings empty.
SomethingSimilar_GamePlayManager::Looks SomethingSimilar_GamePlayManager::LooksOf(
    const platform::Entity& card) {
    Looks looks;
    if (const auto* filter = card.GetComponent<platform::MeshFilter>(); filter && filter->SharedMesh()) {
        looks.shape = filter->SharedMesh()->name;
    }
    if (const auto* renderer = card.GetComponent<platform::MeshRenderer>();
        renderer && renderer->SharedMaterial()) {
        std::tie(looks.part0, looks.part1) = SplitSurfaceName(AssignedName(*renderer->SharedMaterial()));
    }
    return looks;
}

// Searches depth-first below the root; the first match in that order wins, and nullptr means there
// is none.
platform::Entity* SomethingSimilar_GamePlayManager::FindInGame(const std::string& name) const {
    platform::Entity* found = nullptr;
    const auto visit = [&](auto&& self, platform::Entity* e) -> void {
        for (platform::Entity* child : e->Children()) {
            if (found) {
                return;
            }
            if (child->Name() == name) {
                found = child;
                return;
            }
            self(self, child);
        }
    };
    visit(visit, entity()->Root());
    return found;
}

void SomethingSimilar_GamePlayManager::Start() {
    SetObjectShown(game, true);
    // Any mode other than 1 or 2, 0 included, plays as advanced.
    difficultyLevel = gameMode == 1 ? 0 : gameMode == 2 ? 1 : 2;
    for (int32_t i = 0; i < kCardSlots; ++i) {
        holder[static_cast<size_t>(i)] = FindInGame(std::to_string(i + 1));
    }
    ColorArray.fill(0);
    Spawner = FindInGame("spawner");
    unselectedCards = FindInGame("UnselectedCards");
    selectedCards = FindInGame("SelectedCards");
    Randomizer();
}

// The order counts: the level's method sets j, card is sized from j, and the spawners then write
// into card by index. With j at 3 there are five entries, the pair in 0 and 1 and the rest in 2 to
// 4.
void SomethingSimilar_GamePlayManager::Randomizer() {
    layer = 0;
    if (difficultyLevel == 0) {
        // The upper bound is left out, so this draws 1 or 2, and the advanced level 1 to 3.
        pattern = platform::Random::Range(1, 3);
        Beginer();
    } else if (difficultyLevel == 1) {
        pattern = platform::Random::Range(1, 3);
        Intermediate();
    } else {
        pattern = platform::Random::Range(1, 4);
        Advanced();
    }
    card.assign(static_cast<size_t>(j + 2), {});
    CorrectSpawner();
    for (int32_t i = 0; i < j; ++i) {
        IncorrectSpawner();
    }
    // Named by deal order, so the built pair reads "Card1" and "Card2" wherever it lies.
    for (size_t k = 0; k < card.size(); ++k) {
        if (card[k]) {
            card[k]->SetName("Card" + std::to_string(k + 1));
        }
    }
    PositionRandomizer();
    if (difficultyLevel > 0) {
        co = StartRoutine(FirstAnimCall());
    }
}

// Four right picks in a row lead from one extra card to two, and six more lead to three. The
// counter restarts at each stage; a wrong pick clears it too but leaves the stage reached.
void SomethingSimilar_GamePlayManager::Beginer() {
    if (subdifficulty == 0) {
        if (comboCounter == 4) {
            subdifficulty = 1;
            comboCounter = 0;
        }
        j = subdifficulty == 0 ? 1 : 2;
    } else if (subdifficulty == 1) {
        if (comboCounter == 6) {
            subdifficulty = 2;
            comboCounter = 0;
        }
        j = subdifficulty == 1 ? 2 : 3;
    } else {
        j = 3;
    }
}

void SomethingSimilar_GamePlayManager::Intermediate() {
    if (subdifficulty == 0) {
        if (comboCounter == 4) {
            subdifficulty = 1;
            comboCounter = 0;
            // Lasts for one deal only: the next call finds subdifficulty at 1 and gives 4.
            j = 3;
        } else {
            j = 2;
        }
    } else if (subdifficulty == 1) {
        if (comboCounter == 6) {
            subdifficulty = 2;
            comboCounter = 0;
        }
        j = 4;
    } else {
        j = comboCounter <= 3 ? 4 : 5;
    }
}

void SomethingSimilar_GamePlayManager::Advanced() {
    const int32_t c = comboCounter;
    // CheckAnswer keeps comboCounter after a wrong pick at this level, so deals never get smaller.
    // Counts 0 to 7 give 1, 2, 3, 3, 4, 4, 4, 5.
    j = c == 0 ? 1 : c == 1 ? 2 : c <= 3 ? 3 : c <= 6 ? 4 : 5;
}

platform::Entity* SomethingSimilar_GamePlayManager::MakeCard() {
    platform::Entity* made = platform::Instantiate(prefabCard2, glm::vec3(0), glm::quat(1, 0, 0, 0));
    if (!made) {
        return nullptr;
    }
    if (platform::Entity* parent = entity()->Parent()) {
        made->SetLocalScale(made->LocalScale() * parent->LocalScale());
    }
    made->SetParent(Spawner.Get(), true);
    made->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    return made;
}

void SomethingSimilar_GamePlayManager::Dress(platform::Entity* made,
                                             const std::shared_ptr<platform::Mesh>& shape,
                                             const std::shared_ptr<platform::Material>& surface) {
    if (!made) {
        return;
    }
    if (auto* filter = made->GetComponent<platform::MeshFilter>()) {
        filter->SetSharedMesh(shape);
    }
    if (auto* renderer = made->GetComponent<platform::MeshRenderer>()) {
        renderer->SetSharedMaterial(surface);
    }
}

std::shared_ptr<platform::Material> SomethingSimilar_GamePlayManager::AnySurface() {
    const auto& surfaces = difficultyLevel == 2 ? patternMaterail : solidMaterail;
    return surfaces[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(surfaces.size())))];
}

void SomethingSimilar_GamePlayManager::CorrectSpawner() {
    CorrectCard1 = MakeCard();
    CorrectCard2 = MakeCard();
    CorrectLayering();
    Changer();
}

void SomethingSimilar_GamePlayManager::CorrectLayering() {
    card[0] = CorrectCard1;
    card[1] = CorrectCard2;
    layer = 2;
}

void SomethingSimilar_GamePlayManager::Changer() {
    const auto shapeOf = [this](int32_t end) {
        return shapeMesh[static_cast<size_t>(platform::Random::Range(0, end))];
    };
    if (pattern == 1) {
        shape2 = shapeOf(12);
        Dress(CorrectCard1.Get(), shape2, AnySurface());
        Dress(CorrectCard2.Get(), shape2, AnySurface());
        return;
    }
    if (difficultyLevel < 2) {
        color2 = solidMaterail[static_cast<size_t>(platform::Random::Range(0, 6))];
        Dress(CorrectCard1.Get(), shapeOf(6), color2);
        Dress(CorrectCard2.Get(), shapeOf(6), color2);
        return;
    }
    // Surfaces lie in rows of six. For m = 14, pattern 2 lists 2, 8, 14, 20, 26, 32 and pattern 3
    // lists 12 to 17. The list holds m itself, so both cards can get the same surface.
    const int32_t m = platform::Random::Range(0, 36);
    for (int32_t k = 0; k < 6; ++k) {
        // Pattern 2 keeps the column of m, pattern 3 its row.
        ColorArray[static_cast<size_t>(k)] = pattern == 2 ? m % 6 + 6 * k : 6 * (m / 6) + k;
    }
    Dress(CorrectCard1.Get(), shapeOf(6), patternMaterail[static_cast<size_t>(m)]);
    const int32_t second = ColorArray[static_cast<size_t>(platform::Random::Range(0, 6))];
    Dress(CorrectCard2.Get(), shapeOf(6), patternMaterail[static_cast<size_t>(second)]);
}

// The look is drawn freely, so this card may match another by chance. Such a pick counts as right,
// because CheckAnswer compares looks and not which cards were built as the pair.
void SomethingSimilar_GamePlayManager::IncorrectSpawner() {
    platform::Entity* made = MakeCard();
    if (layer < static_cast<int32_t>(card.size())) {
        card[static_cast<size_t>(layer)] = made;
    }
    ++layer;
    Dress(made, shapeMesh[static_cast<size_t>(platform::Random::Range(0, 12))], AnySurface());
}

void SomethingSimilar_GamePlayManager::PositionRandomizer() {
    if (!Spawner) {
        return;
    }
    const auto free = [this] {
        int32_t count = 0;
        for (const auto& slot : holder) {
            count += slot && slot->ChildCount() == 0 ? 1 : 0;
        }
        return count;
    };
    // Each move takes the first child away from Spawner, so GetChild(0) is a new card each time.
    // The inner loop redraws until it hits an empty slot, and it can end only because free() is
    // above zero.
    while (Spawner->ChildCount() > 0 && free() > 0) {
        int32_t slot = 0;
        do {
            slot = platform::Random::Range(0, kCardSlots);
        } while (!holder[static_cast<size_t>(slot)] || holder[static_cast<size_t>(slot)]->ChildCount() > 0);
        Spawner->GetChild(0)->SetParent(holder[static_cast<size_t>(slot)].Get(), true);
    }
}

void SomethingSimilar_GamePlayManager::PickSwapPair() {
    const auto count = static_cast<int32_t>(card.size());
    if (count < 2) {
        return;
    }
    // Stops at count - 2 so that the neighbour exists: with four cards the pairs are 0 and 1, 1
    // and 2, or 2 and 3. Neighbours in deal order can lie anywhere on the board.
    animCardOne = platform::Random::Range(0, count - 1);
    animCardTwo = animCardOne + 1;
    const auto& one = card[static_cast<size_t>(animCardOne)];
    const auto& two = card[static_cast<size_t>(animCardTwo)];
    if (one && two) {
        targetOne = one->Position();
        targetTwo = two->Position();
    }
}

platform::Routine SomethingSimilar_GamePlayManager::FirstAnimCall() {
    // By the end of this wait the cards' Start has put them on their slots, so PickSwapPair reads
    // their real places.
    co_await platform::WaitForSeconds(kCardsFirstSwapDelay);
    PickSwapPair();
    StartRoutine(AnimateCard());
}

platform::Routine SomethingSimilar_GamePlayManager::AnimateCard() {
    co_await platform::WaitForSeconds(kCardsSwapPeriod);
    animate = true;
    // Starts its successor, so swaps go on every four seconds until CheckAnswer stops all
    // routines.
    StartRoutine(AnimateCard());
}

void SomethingSimilar_GamePlayManager::Update() {
    if (!animate || restartLevel || animCardTwo >= static_cast<int32_t>(card.size())) {
        return;
    }
    platform::Entity* one = card[static_cast<size_t>(animCardOne)].Get();
    platform::Entity* two = card[static_cast<size_t>(animCardTwo)].Get();
    if (!one || !two) {
        return;
    }
    // Both travel the same distance at the same speed, so one arrival ends the swap for both. The
    // next pair is chosen now but waits for AnimateCard to raise animate.
    if (CardReached(one->Position(), targetTwo) || CardReached(two->Position(), targetOne)) {
        animate = false;
        PickSwapPair();
        return;
    }
    const float step = kSwapSpeed * static_cast<float>(platform::Time::DeltaTime());
    one->SetPosition(platform::math::MoveTowards(one->Position(), targetTwo, step));
    two->SetPosition(platform::math::MoveTowards(two->Position(), targetOne, step));
}

void SomethingSimilar_GamePlayManager::CheckAnswer() {
    animate = false;
    // Has to come before WaitForRandomize is started below, or it would stop the next deal too.
    StopAllRoutines();
    if (!selectedCards || selectedCards->ChildCount() < 2) {
        return;
    }
    firstSelectedCard = selectedCards->GetChild(0);
    secondSelectedCard = selectedCards->GetChild(1);
    const Looks first = LooksOf(*firstSelectedCard);
    const Looks second = LooksOf(*secondSelectedCard);
    bool right = first.shape == second.shape || first.part1 == second.part1;
    // Below the advanced level the first part is left out: plain surfaces may all share it, as
    // "Plain" in the tests, and then any two cards would match.
    if (difficultyLevel == 2) {
        right = right || first.part0 == second.part0;
    }
    ++totalNumberClicked;
    if (right) {
        ++correct;
        ++comboCounter;
        ++totalCombos;
        RightAnswer();
        // Already counts this pick, so the first of a run has n = 1: 115 points for a beginner,
        // 135 at intermediate, 160 at advanced.
        const int32_t n = totalCombos;
        score += difficultyLevel == 0 ? 110 + 5 * n : difficultyLevel == 1 ? 125 + 10 * n : 140 + 20 * n;
        if (_Score) {
            _Score->SetText(" " + std::to_string(score));
        }
    } else {
        if (difficultyLevel < 2) {
            comboCounter = 0;
        }
        totalCombos = 0;
        WrongAnswer();
    }
    restartLevel = true;
    StartRoutine(WaitForRandomize());
}

platform::Routine SomethingSimilar_GamePlayManager::WaitForRandomize() {
    co_await platform::WaitForSeconds(kCardsNextDealDelay);
    // The flag must have been up long enough for the old cards' Update to see it, which also frees
    // the slots, and be down before the new cards' Update runs, or those would go as well.
    restartLevel = false;
    Randomizer();
}

void SomethingSimilar_GamePlayManager::DestroyCards() {
    for (const auto& parent : {unselectedCards, selectedCards}) {
        if (!parent) {
            continue;
        }
        for (platform::Entity* child : parent->Children()) {
            platform::Destroy(child);
        }
    }
}

platform::Routine SomethingSimilar_GamePlayManager::AnswerSprite(platform::Ref<platform::Entity> shown) {
    co_await platform::WaitForSeconds(0.4);
    SetObjectShown(shown, false);
}

void SomethingSimilar_GamePlayManager::RightAnswer() {
    ShowFeedback(*this, "AfterRightAns", rightImg, wrongImg, [this] { AfterRightAns(); });
}

void SomethingSimilar_GamePlayManager::WrongAnswer() {
    ShowFeedback(*this, "AfterWrongAns", wrongImg, rightImg, [this] { AfterWrongAns(); });
}

void SomethingSimilar_GamePlayManager::AfterRightAns() {
    SetObjectShown(rightImg, false);
}

void SomethingSimilar_GamePlayManager::AfterWrongAns() {
    SetObjectShown(wrongImg, false);
}

}  // namespace tessel
