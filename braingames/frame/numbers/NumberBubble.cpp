/*
 * Floats number bubbles upwards while the game runs and turns a click into filling or emptying an
 * answer slot. Start looks up the label, the manager and the home that a bubble later returns to;
 * Update moves the bubble, and a click reparents it. Lying in a slot is not stored: it is read
 * from the current parent, so reparenting is the change of state, and the manager's SumValue must
 * be adjusted along with it.
 */
#include "braingames/frame/numbers/NumberBubble.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace tessel {

void NumberBubble::Start() {
    btnPressed = false;
    speed = 0.05f;
    if (entity()->ChildCount() > 0) {
        AnswerText = entity()->GetChild(0)->GetComponent<platform::TextMesh>();
    }
    // The manager above the bubble wins; the search through the world is only a fallback.
    manager = entity()->GetComponentInParent<MB_GamePlayManager>();
    if (!manager) {
        manager = platform::FindFirst<MB_GamePlayManager>();
    }
    ShowValue();
    if (IsHint()) {
        entity()->SetLocalPosition({static_cast<float>(platform::Random::Range(-320, 320)), kBottom, 0});
        entity()->SetActive(false);
        parent = entity();
    } else {
        parent = entity()->Parent();
    }
}

bool NumberBubble::IsHint() const {
    return entity()->Name() == kHintName;
}

bool NumberBubble::InSlot() const {
    return manager && manager->IsSlot(entity()->Parent());
}

void NumberBubble::ShowValue() {
    if (AnswerText) {
        AnswerText->SetText(std::to_string(BubbleValue));
    }
}

void NumberBubble::Update() {
    if (manager && manager->game && manager->startTranslate) {
        Float();
    }
}

void NumberBubble::Float() {
    if (IsHint() && InSlot()) {
        return;
    }
    // Because the holder moves, it keeps floating while its bubble lies in a slot, and the bubble
    // later returns to wherever the holder then is.
    platform::Entity* moved = IsHint() ? entity() : parent.Get();
    if (!moved) {
        return;
    }
    moved->Translate(moved->Up() * speed * static_cast<float>(platform::Time::DeltaTime()),
                     platform::Space::World);
    if (moved->LocalPosition().y >= kTop) {
        Wrap(*moved);
    }
}

// Back to the bottom; a free ordinary bubble comes up with a new number, except the two the target
// was made from.
void NumberBubble::Wrap(platform::Entity& moved) {
    moved.SetLocalPosition({moved.LocalPosition().x, kBottom, 0});
    // The manager is used unchecked: Update lets Float, and so Wrap, run only when it is set.
    const bool spared = (manager->AnswerBubbleOne && manager->AnswerBubbleOne->Tag() == entity()->Tag()) ||
                        (manager->AnswerBubbleTwo && manager->AnswerBubbleTwo->Tag() == entity()->Tag());
    // A bubble in a slot keeps its number because SumValue already counts it; taking it out must
    // subtract the same amount.
    if (!spared && !IsHint() && !InSlot()) {
        BubbleValue = manager->DrawBubbleValue();
    }
    ShowValue();
}

void NumberBubble::BubbleValueInput() {
    if (!manager) {
        return;
    }
    if (InSlot()) {
        ReturnHome();
        manager->SumValue -= BubbleValue;
        btnPressed = false;
        return;
    }
    platform::Entity* slot = manager->FirstEmptySlot();
    if (!slot) {
        return;
    }
    btnPressed = true;
    entity()->SetParent(slot);
    entity()->SetLocalPosition(glm::vec3(0));
    manager->SumValue += BubbleValue;
}

void NumberBubble::ReturnHome() {
    // The hint has to leave here: its `parent` is itself, so the code below would make it its own
    // child.
    if (IsHint()) {
        PlaceHintAtBottom(kHintBottom);
        return;
    }
    if (parent) {
        entity()->SetParent(parent.Get());
        entity()->SetLocalPosition(glm::vec3(0));
    }
}

void NumberBubble::PlaceHintAtBottom(float bottom) {
    if (manager && manager->AnswerBubbleHolder) {
        entity()->SetParent(manager->AnswerBubbleHolder.Get());
    }
    entity()->SetLocalPosition({static_cast<float>(platform::Random::Range(-500, 550)), bottom, 0});
}

}  // namespace tessel
