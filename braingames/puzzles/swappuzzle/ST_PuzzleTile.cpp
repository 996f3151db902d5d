/*
 * Moves a tile towards TargetPosition in a routine, while Update compares its place with
 * winposition each frame. That home is recorded once, after a wait, so the tile must be standing
 * on its right place by then.
 */
#include "braingames/puzzles/swappuzzle/ST_PuzzleTile.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "braingames/frame/GameLookup.h"
#include "braingames/puzzles/SwapPuzzle_GamePlayManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

bool ST_PuzzleTile::SamePlace(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b) < 0.00001f;
}

void ST_PuzzleTile::Awake() {
    sp = FindForGame<SwapPuzzle_GamePlayManager>(entity());
    StartRoutine(UpdatePosition());
}

void ST_PuzzleTile::Start() {
    StartRoutine(CoroutineA());
}

void ST_PuzzleTile::Update() {
    CorrectLocation = SamePlace(entity()->LocalPosition(), winposition);
}

platform::Routine ST_PuzzleTile::CoroutineA() {
    co_await platform::WaitForSeconds(kHomeRecordedAfter);
    winposition = entity()->LocalPosition();
    if (sp) {
        sp->calculateTime = true;
    }
}

void ST_PuzzleTile::LaunchPositionCoroutine(const glm::vec3& position) {
    TargetPosition = position;
    StartRoutine(UpdatePosition());
}

// Covers a share of the remaining way each frame, about 0.14 at 72 frames a second, and the cap at
// 1 keeps a long frame from overshooting. TargetPosition is read afresh each time, so a running
// glide turns to a new target.
platform::Routine ST_PuzzleTile::UpdatePosition() {
    while (!SamePlace(TargetPosition, entity()->LocalPosition())) {
        const float fraction = std::min(static_cast<float>(platform::Time::DeltaTime()) * 10.0f, 1.0f);
        const glm::vec3 at = entity()->LocalPosition();
        entity()->SetLocalPosition(at + (TargetPosition - at) * fraction);
        co_await platform::NextFrame();
    }
    CorrectLocation = ArrayLocation == GridLocation;
    co_await platform::NextFrame();
}

}  // namespace tessel
