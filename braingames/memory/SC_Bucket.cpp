/*
 * Moves a bucket with the pointer and turns each shape that enters it into a catch or a penalty. A
 * press sets the catching flag, drags place the bucket, and each frame without the flag puts it
 * back in the middle. Catches go to the game's manager, which in turn hands over the target's
 * picture through the shared instance.
 */
#include "braingames/memory/SC_Bucket.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void SC_Bucket::Awake() {
    // Known from waking, so that the manager's start can hand over the target's picture.
    sc_Instance = platform::Ref<SC_Bucket>(this);
}

void SC_Bucket::Start() {
    rectTransform = GetComponent<platform::ui::RectTransform>();
    sc_Instance = platform::Ref<SC_Bucket>(this);
    man = platform::FindFirst<SC_GamePlayManager>();
    audioSource = GetComponent<platform::AudioSource>();
}

void SC_Bucket::ShowTarget(platform::SpritePtr picture) {
    sprite = std::move(picture);
    if (!bucket) {
        return;
    }
    if (auto* renderer = bucket->GetComponentInChildren<platform::SpriteRenderer>(true)) {
        renderer->SetSprite(sprite);
    }
}

void SC_Bucket::PlayOnce(const std::shared_ptr<platform::AudioClip>& clip) {
    if (audioSource && clip) {
        audioSource->PlayOneShot(clip);
    }
}

void SC_Bucket::OnPointerDown(platform::events::PointerEventData& /*eventData*/) {
    PlayOnce(grabbed);
    isCatching = true;
}

void SC_Bucket::OnPointerUp(platform::events::PointerEventData& /*eventData*/) {
    isCatching = false;
}

// The pointer's hit point, taken as a point on a screen without a camera, into the parent's rectangle.
void SC_Bucket::OnDrag(platform::events::PointerEventData& eventData) {
    // This tests the position the previous drag left. If that was 1100, the hold ends here and the
    // next update recentres the bucket; later drags can't keep it away from the middle until a new
    // press sets the flag again.
    const float x = entity()->LocalPosition().x;
    if (x < -kReach || x > kReach) {
        isCatching = false;
        return;
    }
    platform::ui::RectTransform* parent = rectTransform ? rectTransform->ParentRect() : nullptr;
    if (!parent) {
        return;
    }
    const glm::vec3 hit = eventData.pointerCurrentRaycast.worldPosition;
    glm::vec2 local{0};
    if (platform::ui::ScreenPointToLocalPointInRectangle(*parent, {hit.x, hit.y}, local)) {
        rectTransform->SetAnchoredPosition({local.x, 0.0f});
    }
}

void SC_Bucket::Update() {
    if (!isCatching) {
        entity()->SetLocalPosition(glm::vec3(0.0f));
    }
}

void SC_Bucket::OnTriggerEnter(platform::Collider* other) {
    if (!other || !man) {
        return;
    }
    // Switched off first, so that a caught shape can't trigger again while it shrinks.
    other->SetEnabled(false);
    platform::Entity* shape = other->entity();
    man->totalNumberClicked += 1;
    // With the target's object named "Star", only a shape named "Star (Clone)" counts as right.
    if (shape->Name() == man->objName + " (Clone)") {
        man->Score();
        man->correct += 1;
        PlayOnce(correct);
        platform::Tweens::Scale(shape, glm::vec3(kCaughtScale), kShrinkSeconds);
    } else {
        man->DecreaseScore();
        PlayOnce(incorrect);
        platform::Destroy(shape);
    }
}

}  // namespace tessel
