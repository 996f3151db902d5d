/*
 * Plays the rounds of a tile-swapping picture puzzle as a chain of routines. Start calls Spawn,
 * which counts the round and lets Randomizer draw a picture; that starts CoroutineA for the
 * shuffle, builds the tiles, and starts JugglePuzzle, which runs the clock and later
 * CheckForComplete. A whole picture leads to CoroutineB, which shows the feedback, clears the
 * tiles and calls Spawn again. Update runs beside this chain and shares `Complete`, `times` and
 * `gameon` with it: it measures the time, enlarges the board after the third picture and ends the
 * game at the fifth.
 */
#include "braingames/puzzles/SwapPuzzle_GamePlayManager.h"

#include <algorithm>
#include <numeric>

#include <glm/gtc/quaternion.hpp>

#include "braingames/frame/UIManager.h"
#include "braingames/frame/ui/Feedback.h"
#include "braingames/puzzles/swappuzzle/ST_PuzzleTile.h"
#include "braingames/puzzles/swappuzzle/planeMove.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using SwapShuffleMove = SwapPuzzle_GamePlayManager::ShuffleMove;

constexpr float kSwapShuffleAt = 2.0f;
// Has to outlast the slowest shuffle move: the largest moveDelay in the tables is 1.4 s and a move
// takes 0.2 s, so the last tile lands 1.6 s after the shuffle begins, 0.4 s before tiles can be
// picked.
constexpr float kSwapPickableAfterShuffle = 2.0f;
// Counted like kSwapShuffleAt from the making of the tiles, so polling begins 1 s into the
// shuffle, when the moves with a 0.5 s delay have already landed.
constexpr float kSwapPollFrom = 3.0f;
constexpr float kSwapNextPictureAfter = 3.0f;
constexpr float kSwapGameOverAfter = 2.0f;
constexpr float kSwapSpawnPointScale = 50.0f;

// The axis must have unit length, as glm::angleAxis does not normalise it.
glm::quat SwapAboutAxis(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

// clang-format off
const std::array<std::array<SwapShuffleMove, 3>, 9>& SwapPuzzle_GamePlayManager::BeginnerShuffle() {
    // Row is the entry, column the pattern. In each pattern rows 0 to 3 only exchange places among
    // themselves, and so do rows 4 to 8, so the first four rows alone are a full shuffle of a 2 x
    // 2 board. A target used twice would put two tiles on one place. Example: entry 0 in pattern 0
    // is lifted to 0.4 after 0.2 s and sets off for the start place of entry 3 after 0.5 s.
    static const std::array<std::array<SwapShuffleMove, 3>, 9> table = {{
        {{{0.4f, 0.2f, 3, 0.5f}, {0.4f, 0.2f, 3, 0.5f}, {0.4f, 0.2f, 1, 0.5f}}},
        {{{0.2f, 0.3f, 2, 0.8f}, {0.2f, 0.3f, 2, 0.8f}, {0.2f, 0.3f, 3, 0.8f}}},
        {{{0.3f, 0.1f, 0, 1.0f}, {0.3f, 0.1f, 1, 1.0f}, {0.3f, 0.1f, 2, 1.0f}}},
        {{{0.4f, 0.4f, 1, 1.2f}, {0.4f, 0.4f, 0, 1.2f}, {0.4f, 0.4f, 0, 1.2f}}},
        {{{0.4f, 0.2f, 8, 0.5f}, {0.4f, 0.2f, 8, 0.5f}, {0.4f, 0.2f, 7, 0.5f}}},
        {{{0.2f, 0.3f, 7, 0.8f}, {0.2f, 0.3f, 6, 0.8f}, {0.2f, 0.3f, 5, 0.8f}}},
        {{{0.3f, 0.1f, 6, 1.0f}, {0.3f, 0.1f, 4, 1.0f}, {0.3f, 0.1f, 8, 1.0f}}},
        {{{0.4f, 0.4f, 5, 1.2f}, {0.4f, 0.4f, 5, 1.2f}, {0.4f, 0.4f, 6, 1.2f}}},
        {{{0.4f, 0.4f, 4, 1.2f}, {0.4f, 0.4f, 7, 1.2f}, {0.4f, 0.4f, 4, 1.2f}}},
    }};
    return table;
}

const std::array<SwapShuffleMove, 16>& SwapPuzzle_GamePlayManager::IntermediateShuffle() {
    // One fixed pattern. Rows 0 to 8 exchange places among themselves and rows 9 to 15 do the
    // same, so the first nine rows serve a 3 x 3 board and all sixteen a 4 x 4 one.
    static const std::array<SwapShuffleMove, 16> table = {{
        {0.4f, 0.2f, 8, 0.5f},  {0.2f, 0.3f, 6, 0.8f},  {0.3f, 0.1f, 4, 1.0f},  {0.4f, 0.4f, 2, 1.2f},
        {0.5f, 0.2f, 0, 0.5f},  {0.9f, 0.3f, 1, 0.8f},  {0.8f, 0.1f, 3, 1.0f},  {0.6f, 0.4f, 5, 1.2f},
        {0.7f, 0.4f, 7, 1.0f},  {0.4f, 0.2f, 15, 0.5f}, {0.2f, 0.3f, 13, 0.8f}, {0.3f, 0.1f, 11, 1.0f},
        {0.4f, 0.4f, 9, 1.2f},  {0.4f, 0.2f, 10, 0.5f}, {0.2f, 0.3f, 12, 0.8f}, {0.1f, 0.1f, 14, 1.0f},
    }};
    return table;
}

const std::array<std::array<SwapShuffleMove, 3>, 16>& SwapPuzzle_GamePlayManager::AdvancedShuffle() {
    // Each column uses the targets 0 to 15 once. An entry may keep its place: in pattern 0 entries
    // 14 and 15 are only lifted and set back.
    static const std::array<std::array<SwapShuffleMove, 3>, 16> table = {{
        {{{0.4f, 0.2f, 13, 0.5f}, {0.4f, 0.2f, 15, 0.5f}, {0.4f, 0.2f, 14, 0.5f}}},
        {{{0.2f, 0.3f, 9, 0.8f},  {0.2f, 0.3f, 14, 0.8f}, {0.2f, 0.3f, 12, 0.8f}}},
        {{{0.3f, 0.1f, 8, 1.0f},  {0.3f, 0.1f, 13, 1.0f}, {0.3f, 0.1f, 10, 1.0f}}},
        {{{0.4f, 0.4f, 7, 1.2f},  {0.4f, 0.4f, 12, 1.2f}, {0.4f, 0.4f, 8, 1.2f}}},
        {{{0.5f, 0.2f, 6, 0.5f},  {0.5f, 0.2f, 11, 0.5f}, {0.5f, 0.2f, 6, 0.5f}}},
        {{{0.9f, 0.3f, 5, 0.8f},  {0.9f, 0.3f, 10, 0.8f}, {0.9f, 0.3f, 4, 0.8f}}},
        {{{0.8f, 0.1f, 4, 1.0f},  {0.8f, 0.1f, 9, 1.0f},  {0.8f, 0.1f, 2, 1.0f}}},
        {{{0.6f, 0.4f, 3, 1.2f},  {0.6f, 0.4f, 8, 1.2f},  {0.6f, 0.4f, 0, 1.2f}}},
        {{{0.7f, 0.4f, 2, 1.0f},  {0.7f, 0.4f, 7, 1.0f},  {0.7f, 0.4f, 1, 1.0f}}},
        {{{0.4f, 0.2f, 1, 1.2f},  {0.4f, 0.2f, 6, 1.2f},  {0.4f, 0.2f, 3, 1.2f}}},
        {{{0.2f, 0.3f, 0, 1.0f},  {0.2f, 0.3f, 5, 1.0f},  {0.2f, 0.3f, 5, 1.0f}}},
        {{{0.3f, 0.1f, 11, 0.5f}, {0.3f, 0.1f, 4, 1.4f},  {0.3f, 0.1f, 7, 1.4f}}},
        {{{0.4f, 0.4f, 12, 0.5f}, {0.4f, 0.4f, 3, 1.4f},  {0.4f, 0.4f, 9, 1.4f}}},
        {{{0.5f, 0.2f, 10, 0.5f}, {0.5f, 0.2f, 2, 1.4f},  {0.5f, 0.2f, 11, 1.4f}}},
        {{{0.9f, 0.3f, 14, 0.5f}, {0.9f, 0.3f, 1, 0.5f},  {0.9f, 0.3f, 13, 0.5f}}},
        {{{0.9f, 0.3f, 15, 0.5f}, {0.9f, 0.3f, 0, 0.5f},  {0.9f, 0.3f, 15, 0.5f}}},
    }};
    return table;
}
// clang-format on

int32_t SwapPuzzle_GamePlayManager::PicturePoints() const {
    // Five whole pictures make 1340, 1560 or 1625 points.
    return Begineer ? 268 : Intermediate ? 312 : 325;
}

void SwapPuzzle_GamePlayManager::Start() {
    As = entity()->GetComponent<platform::AudioSource>();
    entity()->SetLocalPosition(PuzzlePosition);
    entity()->SetLocalScale(PuzzleScale);
    SetObjectShown(game, true);
    // The level has to be settled before Spawn, because board size, picture list, shuffle and
    // points all depend on it. A mode other than 1 or 2 plays as advanced.
    Begineer = gameMode == 1;
    Intermediate = gameMode == 2;
    Advance = !Begineer && !Intermediate;
    Spawn();
}

void SwapPuzzle_GamePlayManager::Update() {
    if (_Score) {
        _Score->SetText(std::to_string(score));
    }
    if (ttimes) {
        ttimes->SetText(std::to_string(times) + "/ 5");
    }
    if (calculateTime) {
        timeTaken += static_cast<float>(platform::Time::DeltaTime());
    } else {
        timeTaken = 0.0f;
    }
    // From the first frame of the fifth round gameon is false, so the Spawn that follows the last
    // picture returns early and no sixth round begins.
    if (times == kRounds) {
        if (!Complete) {
            gameon = false;
            return;
        }
        if (!reactions.empty()) {
            const float sum = std::accumulate(reactions.begin(), reactions.end(), 0.0f);
            totalNumberClicked = (totalNumberClicked + sum) / static_cast<float>(reactions.size());
        }
        Invoke("GameOver", kSwapGameOverAfter, [this] { GameOver(); });
        gameon = false;
    } else if (times == 3 && Complete) {
        // Complete stays up from one pass of CheckForComplete to the next, a single frame, so the
        // board grows by one row and one column and no more.
        ++Height;
        ++Width;
    }
}

void SwapPuzzle_GamePlayManager::Spawn() {
    if (pm) {
        pm->click = 0;
    }
    if (!gameon) {
        return;
    }
    ++times;
    // Sizes are set for rounds 1 and 2 only, so the growth at the end of round 3 is not
    // overwritten: intermediate boards have sides 3, 3, 3, 4, 4 and advanced ones 4, 4, 4, 5, 5. A
    // beginner board starts from the values already in Height and Width.
    if (Intermediate && times < 3) {
        Height = Width = 3;
    } else if (Advance && times < 3) {
        Height = Width = 4;
    }
    Randomizer();
}

const std::vector<std::shared_ptr<platform::Texture>>& SwapPuzzle_GamePlayManager::PicturesOfLevel() const {
    return Begineer ? begineertexture : Intermediate ? intermediatetexture : Alltexture;
}

void SwapPuzzle_GamePlayManager::Randomizer() {
    // Once nine pictures have been drawn no new number exists and the loop would never end, so
    // repeats are then accepted.
    const bool picturesLeft = Randomlistcollector.size() < static_cast<size_t>(kPictures);
    do {
        RandomInter = platform::Random::Range(0, kPictures);
        Randomstring = std::to_string(RandomInter);
    } while (picturesLeft && std::find(Randomlistcollector.begin(), Randomlistcollector.end(),
                                       Randomstring) != Randomlistcollector.end());
    Randomlistcollector.push_back(Randomstring);
    const auto& pictures = PicturesOfLevel();
    // A level with fewer than nine pictures can draw a number past its list; the tiles then get a
    // null texture.
    PuzzleImage = static_cast<size_t>(RandomInter) < pictures.size()
                      ? pictures[static_cast<size_t>(RandomInter)]
                      : nullptr;
    // Started before the tiles exist, which works because the routine waits 2 s before it looks
    // for them.
    StartRoutine("CoroutineA", CoroutineA());
    CreatePuzzleTiles();
    StartRoutine("JugglePuzzle", JugglePuzzle());
}

void SwapPuzzle_GamePlayManager::CreatePuzzleTiles() {
    if (!SpawnPoint || Width <= 0 || Height <= 0) {
        platform::Log::Error("SwapPuzzles: no place or size for the board");
        return;
    }
    // The last round left the spawn point enlarged and tilted. It is set straight first, so that
    // the tiles are laid out in plain units, and gets its scale and tilt back at the end, when the
    // tiles follow it as its children.
    SpawnPoint->SetRotation(glm::quat(1, 0, 0, 0));
    SpawnPoint->SetLocalScale(glm::vec3(1.0f));
    TileDisplayArray.assign(static_cast<size_t>(Width),
                            std::vector<platform::Ref<platform::Entity>>(static_cast<size_t>(Height)));
    const auto w = static_cast<float>(Width);
    const auto h = static_cast<float>(Height);
    Scale = {1.0f / w, 1.0f, 1.0f / h};
    const float canvasScale = canvas ? canvas->LocalScale().x : 1.0f;
    const glm::vec3 tileScale = Scale * canvasScale * 1.8f;
    const glm::vec3 parentScale = entity()->Parent() ? entity()->Parent()->LocalScale() : glm::vec3(1.0f);
    const float spacing = 10.0f + SeperationBetweenTiles;
    // The row with the highest j comes first, so names count from that row down: on 3 x 3, j = 2
    // and i = 0 give Tile0, and j = 0 and i = 2 give Tile8.
    for (int32_t j = Height - 1; j >= 0; --j) {
        for (int32_t i = 0; i < Width; ++i) {
            const auto fi = static_cast<float>(i);
            const auto fj = static_cast<float>(j);
            // Centres the board on the spawn point. With three columns and a separation of 0.5 the
            // spacing is 10.5, and the columns lie at x = -3.5, 0 and 3.5.
            Position = {((fi + 0.5f) * Scale.x - w * 0.5f * Scale.x) * spacing, 0.0f,
                        ((fj + 0.5f) * Scale.z - h * 0.5f * Scale.z) * spacing};
            DisplayPositions.push_back(Position);
            platform::Entity* copy = platform::Instantiate(
                Tile, SpawnPoint->Position(), SwapAboutAxis(180.0f, {0, 1, 0}), SpawnPoint.Get());
            // The tile's slot in TileDisplayArray stays empty, and CheckForComplete counts an
            // empty slot as not in place.
            if (!copy) {
                continue;
            }
            copy->SetName("Tile" + std::to_string((Height - 1 - j) * Width + i));
            TileDisplayArray[static_cast<size_t>(i)][static_cast<size_t>(j)] = copy;
            copy->SetLocalPosition(glm::vec3(0.0f));
            copy->SetLocalScale(tileScale * parentScale);
            if (auto* piece = copy->GetComponent<ST_PuzzleTile>()) {
                piece->ArrayLocation = piece->GridLocation = {fi, fj};
                piece->LaunchPositionCoroutine(Position);
            }
            if (auto* renderer = copy->GetComponent<platform::Renderer>()) {
                // Each tile needs a material of its own, since offset and scale cut out its part
                // of the shared picture: on 3 x 3, column 1 and row 2 start at (0.33, 0.67) and
                // cover a third each way.
                auto material = std::make_shared<platform::Material>(PuzzleShader);
                material->SetMainTexture(PuzzleImage);
                material->SetTextureOffset("_MainTex", {fi / w, fj / h});
                material->SetTextureScale("_MainTex", {1.0f / w, 1.0f / h});
                renderer->SetSharedMaterial(material);
            }
        }
    }
    SpawnPoint->SetLocalScale(glm::vec3(kSwapSpawnPointScale));
    SpawnPoint->SetLocalRotation(SwapAboutAxis(-90.0f, {1, 0, 0}));
}

// Rebuilds `gb` and notes the places the shuffle aims at. An entry's number is its position in the
// tag search, not its grid place. Pieces about to be destroyed are left out, or they would take up
// numbers meant for the new board.
void SwapPuzzle_GamePlayManager::RefreshTiles() {
    gb.clear();
    for (platform::Entity* found : platform::FindAllWithTag(kTilesTag)) {
        if (!found->IsDestroyPending()) {
            gb.emplace_back(found);
        }
    }
    for (size_t k = 0; k < tile.size() && k < gb.size(); ++k) {
        tile[k] = gb[k]->Position();
    }
}

void SwapPuzzle_GamePlayManager::MoveEntry(size_t entry, float lift, float liftDelay, int32_t target,
                                           float moveDelay, bool sound) {
    // Table rows beyond the tiles present do nothing, and a negative target is refused too, since
    // the cast makes it huge. `tile` holds 16 places, so targets in the tables have to stay below
    // 16.
    if (entry >= gb.size() || !gb[entry] || static_cast<size_t>(target) >= gb.size()) {
        return;
    }
    platform::Entity* piece = gb[entry].Get();
    platform::Tweens::LocalMoveY(piece, lift, kShuffleSeconds).SetDelay(liftDelay);
    platform::Tween move = platform::Tweens::Move(piece, tile[static_cast<size_t>(target)], kShuffleSeconds);
    move.SetDelay(moveDelay);
    if (sound) {
        // The move may end after the manager is gone; the Ref is tested at that moment, and no
        // sound is then played.
        platform::Ref<SwapPuzzle_GamePlayManager> self(this);
        move.OnComplete([self] {
            if (self) {
                self->playAudio();
            }
        });
    }
}

void SwapPuzzle_GamePlayManager::Shuffle() {
    RefreshTiles();
    const auto pattern = static_cast<size_t>(platform::Random::Range(0, 3));
    // From round 4 the board has grown, so the remaining rows of the table join in.
    const size_t used = times >= 4 ? 9 : 4;
    for (size_t entry = 0; entry < used; ++entry) {
        const SwapShuffleMove& move = BeginnerShuffle()[entry][pattern];
        // In pattern 0 entries 4 to 8 move without a sound.
        MoveEntry(entry, move.lift, move.liftDelay, move.target, move.moveDelay,
                  !(pattern == 0 && entry >= 4));
    }
}

void SwapPuzzle_GamePlayManager::Shuffle1() {
    RefreshTiles();
    const size_t used = times >= 4 ? 16 : 9;
    for (size_t entry = 0; entry < used; ++entry) {
        const SwapShuffleMove& move = IntermediateShuffle()[entry];
        MoveEntry(entry, move.lift, move.liftDelay, move.target, move.moveDelay, true);
    }
}

void SwapPuzzle_GamePlayManager::Shuffle2() {
    RefreshTiles();
    // One pattern is drawn for the whole board, because mixing columns could send two tiles to the
    // same place. Pieces past the sixteenth stay where they are.
    const auto pattern = static_cast<size_t>(platform::Random::Range(0, 3));
    for (size_t entry = 0; entry < AdvancedShuffle().size(); ++entry) {
        const SwapShuffleMove& move = AdvancedShuffle()[entry][pattern];
        MoveEntry(entry, move.lift, move.liftDelay, move.target, move.moveDelay, true);
    }
}

void SwapPuzzle_GamePlayManager::playAudio() {
    if (As && lockaudio) {
        As->PlayOneShot(lockaudio);
    }
}

// Goes by tag and not by TileDisplayArray or `gb`, so a piece that neither of them holds is
// removed as well.
void SwapPuzzle_GamePlayManager::DestroyAllObjects() {
    for (platform::Entity* found : platform::FindAllWithTag(kTilesTag)) {
        platform::Destroy(found);
    }
}

void SwapPuzzle_GamePlayManager::SetColliders(bool enabled) {
    for (platform::Entity* found : platform::FindAllWithTag(kTilesTag)) {
        if (auto* collider = found->GetComponent<platform::MeshCollider>()) {
            collider->SetEnabled(enabled);
        }
    }
}

platform::Routine SwapPuzzle_GamePlayManager::CoroutineA() {
    co_await platform::WaitForSeconds(kSwapShuffleAt);
    if (Begineer) {
        Shuffle();
    } else if (Intermediate) {
        Shuffle1();
    } else {
        Shuffle2();
    }
    // No frame has passed since the shuffle was set up and its shortest delay is 0.1 s, so this
    // still reads the start places. The loop below uses the refreshed list after the wait, hence
    // its check for pieces gone by then.
    RefreshTiles();
    co_await platform::WaitForSeconds(kSwapPickableAfterShuffle);
    for (const auto& piece : gb) {
        if (auto* collider = piece ? piece->GetComponent<platform::MeshCollider>() : nullptr) {
            collider->SetEnabled(true);
        }
    }
}

platform::Routine SwapPuzzle_GamePlayManager::JugglePuzzle() {
    // The clock starts with the round, so a picture's time includes the roughly 4 s before its
    // tiles can be picked.
    calculateTime = true;
    co_await platform::WaitForSeconds(kSwapPollFrom);
    StartRoutine("CheckForComplete", CheckForComplete());
    co_await platform::NextFrame();
}

platform::Routine SwapPuzzle_GamePlayManager::CheckForComplete() {
    while (true) {
        // A whole picture is acted on one pass after it was found. The frame between is needed: in
        // it Update sees Complete and enlarges the board or ends the game.
        if (Complete) {
            ++correct;
            score += PicturePoints();
            // Colliders go off before the feedback, so the finished picture is no longer open to
            // picking by collider.
            SetColliders(false);
            Complete = false;
            StartRoutine("CoroutineB", CoroutineB());
            platform::Log::Info("Puzzle Complete!");
            co_await platform::NextFrame();
            co_return;
        }
        // Assumes success and lets the first tile out of place refute it, which also ends both
        // loops.
        Complete = true;
        for (int32_t j = Height - 1; j >= 0 && Complete; --j) {
            for (int32_t i = 0; i < Width && Complete; ++i) {
                // A column outside the array counts as empty, so the picture is not whole. The
                // conditional yields a temporary vector, which the const reference keeps alive to
                // the end of the loop body.
                const auto& column = TileDisplayArray.size() > static_cast<size_t>(i)
                                         ? TileDisplayArray[static_cast<size_t>(i)]
                                         : std::vector<platform::Ref<platform::Entity>>{};
                const platform::Entity* piece =
                    column.size() > static_cast<size_t>(j) ? column[static_cast<size_t>(j)].Get() : nullptr;
                const auto* home = piece ? piece->GetComponent<ST_PuzzleTile>() : nullptr;
                if (!home || !home->CorrectLocation) {
                    Complete = false;
                }
            }
        }
        co_await platform::NextFrame();
    }
}

platform::Routine SwapPuzzle_GamePlayManager::CoroutineB() {
    // Must come before the clock is stopped, because Update sets timeTaken to zero while
    // calculateTime is false.
    reactions.push_back(timeTaken);
    calculateTime = false;
    RightAnswer();
    co_await platform::WaitForSeconds(kSwapNextPictureAfter);
    DestroyAllObjects();
    Spawn();
}

// Takes the same way on as a solved picture, with its time recorded and the right-answer feedback
// shown, but adds nothing to `correct` or `score`.
void SwapPuzzle_GamePlayManager::Recreate() {
    Complete = false;
    StartRoutine("CoroutineB", CoroutineB());
}

// Only raises a static flag; the board and the manager are left as they are.
void SwapPuzzle_GamePlayManager::GameOver() {
    UIManager::nonTimerGameOver = true;
}

void SwapPuzzle_GamePlayManager::RightAnswer() {
    ShowFeedback(*this, "AfterRightAns", rightImg, wrongImg, [this] { AfterRightAns(); });
}

// Mirrors RightAnswer with the two images exchanged; each passes its own callback, which hides the
// image named first.
void SwapPuzzle_GamePlayManager::WrongAnswer() {
    ShowFeedback(*this, "AfterWrongAns", wrongImg, rightImg, [this] { AfterWrongAns(); });
}

void SwapPuzzle_GamePlayManager::AfterRightAns() {
    SetObjectShown(rightImg, false);
}

void SwapPuzzle_GamePlayManager::AfterWrongAns() {
    SetObjectShown(wrongImg, false);
}

}  // namespace tessel
