/*
 * Deals one wall after another. Starter picks the mode's routine, which takes the size for the
 * level, builds the wall, hides random blocks and starts the wait after which they show again and
 * readyToCheck opens the wall to clicks. Check judges each click; a wrong block or the last gap
 * closes the wall, clears it and schedules Starter again. The numbers in b are indexes into blck,
 * so the two are filled and emptied together, and count must be back at zero before a wall is
 * built.
 */
#include "braingames/puzzles/UB_GamePlayManager.h"

#include <algorithm>
#include <span>

#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/ui/Feedback.h"
#include "braingames/puzzles/UB_GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

constexpr float kUnblockedFirstWallDelay = 0.5f;
constexpr float kUnblockedNextWallDelay = 0.5f;

// clang-format off
//                                          from level, rows, blocks, gaps, colours
constexpr std::array<UB_GamePlayManager::WallSize, 9> kUnblockedBeginner{{{0, 3, 9, 1, 3},    {1, 3, 9, 2, 3},    {4, 4, 12, 3, 3},
                                             {8, 5, 15, 3, 3},   {9, 5, 15, 3, 2},   {10, 5, 15, 4, 2},
                                             {16, 7, 20, 5, 2},  {24, 7, 20, 6, 2},  {30, 9, 25, 7, 2}}};
// The rows have to hold at least the blocks, three and two in turn, because BuildWall stops at
// whichever runs out first: five rows hold 13, so 11 blocks fit and the fifth row gets one.
constexpr std::array<UB_GamePlayManager::WallSize, 12> kUnblockedIntermediate{{{0, 5, 11, 3, 3},  {1, 5, 11, 4, 3},  {2, 6, 14, 4, 3},
                                                  {9, 7, 18, 4, 2},  {10, 7, 18, 5, 2}, {15, 7, 18, 6, 2},
                                                  {17, 9, 21, 6, 2}, {20, 9, 21, 6, 1}, {25, 9, 21, 7, 1},
                                                  {29, 10, 24, 7, 1}, {30, 10, 24, 7, 2}, {35, 10, 24, 8, 2}}};
// BuildWall sizes the advanced wall as rows times five and does not read the blocks column, so
// both must change together.
constexpr std::array<UB_GamePlayManager::WallSize, 10> kUnblockedAdvanced{{{0, 2, 10, 4, 3},  {2, 3, 15, 4, 3},  {4, 3, 15, 5, 3},
                                              {6, 4, 20, 5, 3},  {9, 4, 20, 5, 2},  {10, 4, 20, 6, 3},
                                              {16, 5, 25, 6, 2}, {19, 5, 25, 7, 2}, {20, 5, 25, 7, 1},
                                              {29, 5, 25, 8, 1}}};
// clang-format on

std::span<const UB_GamePlayManager::WallSize> UnblockedTableOf(int32_t mode) {
    if (mode == 1) {
        return kUnblockedBeginner;
    }
    if (mode == 2) {
        return kUnblockedIntermediate;
    }
    // A mode other than 1 or 2 gets the advanced table, the same fallback Starter uses.
    return kUnblockedAdvanced;
}

}  // namespace

// Keeps the last row whose fromLevel is not above the level, so each table must be in rising
// order. Intermediate level 16 passes the row from 15 and fails the one from 17, which gives 18
// blocks and 6 gaps. A level past the table stays on its last row, a negative one on its first.
UB_GamePlayManager::WallSize UB_GamePlayManager::SizeAt(int32_t mode, int32_t level) {
    const std::span<const WallSize> table = UnblockedTableOf(mode);
    WallSize size = table.front();
    for (const WallSize& row : table) {
        if (level >= row.fromLevel) {
            size = row;
        }
    }
    return size;
}

glm::vec2 UB_GamePlayManager::LayoutPlace(int32_t mode, int32_t index) {
    if (mode == 1) {
        return {170.0f * static_cast<float>(index % 3), 170.0f * static_cast<float>(index / 3)};
    }
    if (mode == 2) {
        // Rows of three and two alternate: five blocks to every two rows.
        const int32_t pair = index / 5;
        // Places 0 to 2 are the row of three; 3 and 4 are the row of two, set 50 to the right.
        // Index 8 gives pair 1 and within 3, so rowIndex 3 and the place (50, 270).
        const int32_t within = index % 5;
        const int32_t rowIndex = 2 * pair + (within < 3 ? 0 : 1);
        const float dx = within < 3 ? 160.0f * static_cast<float>(within)
                                    : 50.0f + 160.0f * static_cast<float>(within - 3);
        return {dx, 90.0f * static_cast<float>(rowIndex)};
    }
    const int32_t column = index % 5;
    const int32_t rowIndex = index / 5;
    // Odd columns stand 50 higher than even ones: index 6 is column 1 of row 1, at (210, 210).
    return {50.0f + 160.0f * static_cast<float>(column),
            160.0f * static_cast<float>(rowIndex) + (column % 2 == 1 ? 50.0f : 0.0f)};
}

void UB_GamePlayManager::Start() {
    audioSource = entity()->GetComponent<platform::AudioSource>();
    SetObjectShown(game, true);
    Invoke("Starter", kUnblockedFirstWallDelay, [this] { Starter(); });
}

void UB_GamePlayManager::Starter() {
    if (gameMode == 2) {
        Intermediate();
    } else if (gameMode == 1) {
        Beginner();
    } else {
        Advance();
    }
}

// Copies the table row into the fields that building, hiding and scoring read until the next wall.
void UB_GamePlayManager::TakeSize(int32_t mode, float delay) {
    const WallSize size = SizeAt(mode, level);
    row = size.rows;
    _numberOfBlocks = size.blocks;
    _numberOfHoles = size.gaps;
    _numberOfColors = size.colours;
    _delay = delay;
}

void UB_GamePlayManager::Beginner() {
    // The order is fixed: TakeSize sets the limits the wall is built by, and HideBlock draws from
    // the blocks the build left in blck.
    TakeSize(1, kShortDelay);
    GenerateBegBlocks();
    HideBlock();
}

void UB_GamePlayManager::Intermediate() {
    TakeSize(2, kShortDelay);
    GenerateIntBlocks();
    HideBlock();
}

void UB_GamePlayManager::Advance() {
    TakeSize(3, kLongDelay);
    GenerateAdvBlocks();
    HideBlock();
}

void UB_GamePlayManager::GenerateBegBlocks() {
    BuildWall(1, begPos, blockType0, 3);
}

void UB_GamePlayManager::GenerateIntBlocks() {
    counter = 0;
    BuildWall(2, intPos, blockType1, 0);
}

void UB_GamePlayManager::GenerateAdvBlocks() {
    BuildWall(3, advPos, blockType2, 5);
}

// Rows from the bottom up, left to right; in the beginner and intermediate walls the last row ends
// once the wall holds its blocks, the advanced wall's rows are always full.
void UB_GamePlayManager::BuildWall(int32_t mode, const platform::Ref<platform::Entity>& anchor,
                                   const std::vector<std::string>& colours, int32_t perRow) {
    // The loops run on count, which is not reset here; it is zero at the first wall and Cleaner
    // zeroes it for the others. Mode 2 ignores perRow and takes its row length from counter.
    const int32_t limit = mode == 3 ? row * perRow : _numberOfBlocks;
    for (counter = 0; counter < row && count < limit; ++counter) {
        const int32_t inRow = mode == 2 ? (counter % 2 == 0 ? 3 : 2) : perRow;
        for (int32_t i = 0; i < inRow && count < limit; ++i) {
            CreateBlock(mode, anchor, colours);
        }
    }
}

// A block that cannot be made still uses up its number, which keeps BuildWall's loops moving to
// their end. It adds nothing to blck, so after a failure the index in blck no longer equals
// myNumber.
void UB_GamePlayManager::CreateBlock(int32_t mode, const platform::Ref<platform::Entity>& anchor,
                                     const std::vector<std::string>& colours) {
    // Caps the wall's colours at the templates the list holds, so the random index stays inside
    // it.
    const int32_t available = std::min(_numberOfColors, static_cast<int32_t>(colours.size()));
    if (!anchor || available <= 0) {
        platform::Log::Error("Unblocked: no anchor or block colours for a wall of mode " +
                             std::to_string(mode));
        ++count;
        return;
    }
    const std::string& colour = colours[static_cast<size_t>(platform::Random::Range(0, available))];
    platform::Entity* block =
        platform::Instantiate(colour, anchor->Position(), glm::quat(1, 0, 0, 0), nullptr);
    if (!block) {
        ++count;
        return;
    }
    block->SetName("Block" + std::to_string(count));
    const glm::vec3 created = block->Position();
    // Read before the parent changes and written back afterwards, so the size depends on the
    // template and mainGame alone: a template 150 wide under a mainGame scale of 2 becomes 300.
    const glm::vec3 templateScale = block->LocalScale();
    block->SetParent(anchor.Get(), true);
    const float scale = mainGame ? mainGame->LocalScale().x : 1.0f;
    block->SetLocalScale(templateScale * scale);
    block->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto* piece = block->GetComponent<UB_GameObject>();
    if (piece) {
        piece->myNumber = count;
    }
    // The name, myNumber and the place all use the same count, so it may go up only after this.
    const glm::vec2 place = LayoutPlace(mode, count);
    ++count;
    block->SetLocalPosition({created.x + place.x, created.y + place.y, 0.0f});
    blck.emplace_back(piece);
}

// Draws distinct blocks until b holds the wanted gaps. The number is capped at the blocks in the
// wall, because with more gaps than blocks the redraw of repeated indexes would never end.
void UB_GamePlayManager::HideBlock() {
    const auto blocks = static_cast<int32_t>(blck.size());
    const int32_t gaps = std::min(_numberOfHoles, blocks);
    while (static_cast<int32_t>(b.size()) < gaps) {
        const int32_t index = platform::Random::Range(0, blocks);
        if (std::find(b.begin(), b.end(), index) != b.end()) {
            continue;
        }
        b.push_back(index);
        if (UB_GameObject* gap = blck[static_cast<size_t>(index)].Get()) {
            gap->ans = true;
            gap->entity()->SetActive(false);
        }
    }
    StartRoutine("ShowHiddenBlock", ShowHiddenBlock(_delay));
}

// Brings the gaps back before it opens the wall to clicks. Check stays shut during the wait, so it
// cannot clear blck and b while their indexes are still needed.
platform::Routine UB_GamePlayManager::ShowHiddenBlock(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    for (int32_t index : b) {
        if (UB_GameObject* gap = blck[static_cast<size_t>(index)].Get()) {
            gap->entity()->SetActive(true);
        }
    }
    readyToCheck = true;
}

// Clicks that come while the gaps are open leave before the counter. With three gaps, the first
// two right clicks go to PartialScore and leave the wall standing; the third scores the wall and
// raises the level.
void UB_GamePlayManager::Check(platform::Entity* block) {
    if (!readyToCheck || !block) {
        return;
    }
    ++totalNumberClicked;
    // With gameMode 0 the cast turns -1 into a huge index, which the size check below rejects, so
    // no sound plays.
    const size_t clip = static_cast<size_t>(gameMode - 1);
    if (audioSource && clip < audioClips.size() && audioClips[clip]) {
        audioSource->PlayOneShot(audioClips[clip]);
    }
    const auto* piece = block->GetComponent<UB_GameObject>();
    if (piece && piece->ans) {
        ++ansCount;
        ++correct;
        if (ansCount < _numberOfHoles) {
            PartialScore();
            platform::Destroy(block);
            return;
        }
        platform::Destroy(block);
        ScoreCalculation();
        readyToCheck = false;
        ++level;
        RightAnswer();
    } else {
        // A wrong block ends only the streak: the score and the level stay, so the next wall has
        // the same size.
        addX = 0;
        readyToCheck = false;
        WrongAnswer();
    }
    // The wall must be cleared before Starter runs, as the next build continues from whatever
    // count, blck and b hold.
    Cleaner();
    Invoke("Starter", kUnblockedNextWallDelay, [this] { Starter(); });
}

// Raises the streak by the mode's step and then adds the entire streak, so in mode 2 the clicks
// give 10, 20, 30. The streak carries over into the next wall until a wrong block.
void UB_GamePlayManager::PartialScore() {
    addX += gameMode == 1 ? 5 : gameMode == 2 ? 10 : 15;
    score += addX;
    ShowScore();
}

// Pays for the last gap by the wall's colours, not its mode. One colour also adds the streak: six
// gaps with addX at 50 give 72 + 50 = 122.
void UB_GamePlayManager::ScoreCalculation() {
    if (_numberOfColors == 3) {
        score += 5 * _numberOfHoles;
    } else if (_numberOfColors == 2) {
        score += 8 * _numberOfHoles;
    } else {
        score += 12 * _numberOfHoles + addX;
    }
    ShowScore();
}

void UB_GamePlayManager::ShowScore() {
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
}

void UB_GamePlayManager::RightAnswer() {
    ShowFeedback(*this, "AfterRightAns", rightImg, wrongImg, [this] { AfterRightAns(); });
}

void UB_GamePlayManager::WrongAnswer() {
    ShowFeedback(*this, "AfterWrongAns", wrongImg, rightImg, [this] { AfterWrongAns(); });
}

void UB_GamePlayManager::AfterRightAns() {
    SetObjectShown(rightImg, false);
}

void UB_GamePlayManager::AfterWrongAns() {
    SetObjectShown(wrongImg, false);
}

// Resets what belongs to one wall and leaves score, level and addX alone. If count stayed at 9,
// the next wall of nine blocks would already be at its limit and get none.
void UB_GamePlayManager::Cleaner() {
    for (const auto& block : blck) {
        if (block) {
            platform::Destroy(block->entity());
        }
    }
    blck.clear();
    b.clear();
    ansCount = 0;
    count = 0;
}

}  // namespace tessel
