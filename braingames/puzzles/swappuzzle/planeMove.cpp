/*
 * Each frame a trigger press casts the pointer's ray, and a hit on an entity tagged as a tile goes
 * to Pick. Picks alternate between two slots: the first fills targetTile and the positionTile1
 * fields, the second fills originalTile and the positionTile2 fields. Once both slots are filled,
 * Swap sends each tile to the other's saved position and rearms the flags for the next pair.
 */
#include "braingames/puzzles/swappuzzle/planeMove.h"

#include "app/input/RaycastHelper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void planeMove::Start() {
    middleEyeGameobject = platform::FindEntity("Laser");
    As = entity()->GetComponent<platform::AudioSource>();
}

void planeMove::Update() {
    if (PressedThisFrame()) {
        PickAlongRay();
    }
}

bool planeMove::PressedThisFrame() const {
    platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Current();
    if (headset.GetDown(platform::Button::SecondaryIndexTrigger) ||
        headset.GetDown(platform::Button::PrimaryIndexTrigger, platform::ControllerKind::RightTouch)) {
        return true;
    }
    // The mouse button counts as a press only in the editor; on a headset the triggers above
    // decide alone.
    return GetDevice() && GetDevice()->Application().isEditor && headset.GetMouseButtonDown(0);
}

void planeMove::PickAlongRay() {
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(RaycastHelper::GetRay(), &hit) || !hit.collider) {
        return;
    }
    platform::Entity* hitObject = hit.collider->entity();
    if (hitObject && hitObject->CompareTag(kTilesTag)) {
        Pick(hitObject);
    }
}

void planeMove::Pick(platform::Entity* tile) {
    if (!tile) {
        return;
    }
    // Read before the lift tween starts, so a resting tile at y 0 that rises to 0.5 is saved as 0
    // and its partner lands at 0.
    const glm::vec3 at = tile->LocalPosition();
    // click1 tells which pick comes next: 1 goes to 2 here, and the second pick sets it back to 1.
    if (click1 == 1) {
        targetTile = tile;
        click1 = 2;
        t2 = false;
        ++click;
        positionTile1x = at.x;
        positionTile1y = at.y;
        positionTile1z = at.z;
        Play(select);
        platform::Tweens::LocalMoveY(tile, positionTile1y + kLift, kLiftSeconds);
    } else if (click1 == 2) {
        originalTile = tile;
        click1 = 1;
        t1 = false;
        ++click;
        positionTile2x = at.x;
        positionTile2y = at.y;
        positionTile2z = at.z;
        platform::Tweens::LocalMoveY(tile, positionTile2y + kLift, kLiftSeconds);
    }
    // A false flag means its slot is filled. After the first pick only t2 is false, so the swap
    // waits for the second pick to clear t1.
    if (!t1 && !t2) {
        Swap();
    }
}

// Started after the second lift, these tweens decide where both tiles end: a tile picked twice
// ends where it stood before its first lift.
void planeMove::Swap() {
    Play(swap);
    if (targetTile) {
        platform::Tweens::LocalMoveX(targetTile.Get(), positionTile2x, kSwapSeconds);
        platform::Tweens::LocalMoveY(targetTile.Get(), positionTile2y, kSwapSeconds);
        platform::Tweens::LocalMoveZ(targetTile.Get(), positionTile2z, kSwapSeconds);
    }
    if (originalTile) {
        platform::Tweens::LocalMoveX(originalTile.Get(), positionTile1x, kSwapSeconds);
        platform::Tweens::LocalMoveY(originalTile.Get(), positionTile1y, kSwapSeconds);
        platform::Tweens::LocalMoveZ(originalTile.Get(), positionTile1z, kSwapSeconds);
    }
    t1 = true;
    t2 = true;
}

void planeMove::Play(const std::shared_ptr<platform::AudioClip>& clip) {
    if (As && clip) {
        As->PlayOneShot(clip);
    }
}

}  // namespace tessel
