/*
 * Drives one card of a matching board: the opening look at the faces, the flips on clicks, the
 * judging of two turned cards and the clearing of the finished board. A click starts RotateCard,
 * which queues the card and, once the flip ends with two cards queued, calls CheckResults. That
 * either hides the pair or starts RotateBack on both cards. Because runAllowed, sequence and
 * pairsFound are static, one card's flip holds back clicks on the others.
 */
#include "braingames/memory/Card.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"

namespace tessel {

namespace {

constexpr int kLastAngle = 180;
constexpr int kAngleStep = 10;

}  // namespace

void Card::Start() {
    man = platform::FindFirst<MJ_GamePlayManager>();
    faceUp = false;
    runAllowed = false;
    locked = false;
    StartRoutine("StartRotate", StartRotate());
    sequence->clear();
    pairsFound = 0;
}

void Card::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    if (locked || !runAllowed) {
        return;
    }
    StartRoutine("RotateCard", RotateCard());
}

void Card::Turn(float angle) {
    entity()->SetLocalEulerAngles({0.0f, angle, 0.0f});
}

platform::Routine Card::StartRotate() {
    co_await platform::WaitForSeconds(rottime);
    if (auto* collider = GetComponent<platform::BoxCollider>()) {
        collider->SetEnabled(true);
    }
    // Both ends are included, so a half turn takes 19 poses: 0, 10, up to 180.
    for (int angle = 0; angle <= kLastAngle; angle += kAngleStep) {
        Turn(static_cast<float>(angle));
        co_await platform::WaitForSeconds(kStepSeconds);
    }
    // Clicks and the round clock wait until the faces are hidden again.
    runAllowed = true;
    if (man) {
        man->calculateTime = true;
    }
}

// Turning a face-up card back down also forgets every pending selection, its own included.
platform::Routine Card::RotateCard() {
    runAllowed = false;
    sequence->emplace_back(this);
    // Read once, since faceUp changes only after the turn. Turning down runs from 0 to 180,
    // turning up from 180 to 0.
    const bool down = faceUp;
    for (int step = 0; step <= kLastAngle / kAngleStep; ++step) {
        // The click has queued this card a second time. Were the queue kept, its size would be 2
        // and the card would be paired with itself.
        if (down && step > 0) {
            sequence->clear();
        }
        Turn(static_cast<float>(down ? step * kAngleStep : kLastAngle - step * kAngleStep));
        co_await platform::WaitForSeconds(kStepSeconds);
    }
    runAllowed = true;
    faceUp = !faceUp;
    if (sequence->size() == 2) {
        CheckResults();
    }
}

// "Sun1" and "Sun2" both give "Sun" and so form a pair; an empty name stays empty.
std::string Card::PairName(const Card& card) {
    const std::string& name = card.entity()->Name();
    return name.empty() ? name : name.substr(0, name.size() - 1);
}

// The card's face may be a picture of its own under the card: it goes with the card.
void Card::Show(bool shown) {
    for (auto* renderer : entity()->GetComponentsInChildren<platform::Renderer>(true)) {
        renderer->SetEnabled(shown);
    }
    if (auto* collider = GetComponent<platform::BoxCollider>()) {
        collider->SetEnabled(shown);
    }
}

void Card::CheckResults() {
    firstInPair = sequence->front();
    sequence->pop_front();
    secondInPair = sequence->front();
    sequence->pop_front();
    if (!firstInPair || !secondInPair || !man) {
        return;
    }
    firstInPairName = PairName(*firstInPair);
    secondInPairName = PairName(*secondInPair);
    if (firstInPairName == secondInPairName) {
        man->correct += 1;
        man->score += kPairPoints;
        if (man->audioSource && man->selectSound) {
            man->audioSource->PlayOneShot(man->selectSound);
        }
        for (Card* card : {firstInPair.Get(), secondInPair.Get()}) {
            // Found cards are hidden, not destroyed, so they remain until the whole board is
            // cleared.
            card->locked = true;
            card->Show(false);
        }
        pairsFound = pairsFound + 1;
    } else {
        firstInPair->StartRoutine("RotateBack", firstInPair->RotateBack());
        secondInPair->StartRoutine("RotateBack", secondInPair->RotateBack());
    }
    // Six tiles make three pairs, so the third pair found ends the board.
    if (pairsFound == static_cast<int32_t>(man->Objects.size() / 2)) {
        man->reactions.push_back(man->timeTaken);
        man->calculateTime = false;
        man->score += kBoardPoints;
        // DestroyAllObjects searches by tag, so the finishing card has to carry it too.
        entity()->SetTag(kTilesTag);
        StartRoutine("Destroyer", Destroyer());
    }
    if (man->_Score) {
        man->_Score->SetText(std::to_string(man->score));
    }
}

// A wrong pair turns back down one step per frame, after a moment face up.
platform::Routine Card::RotateBack() {
    // RotateCard has just allowed flips again, so they are closed for the wait and the turn back.
    runAllowed = false;
    co_await platform::WaitForSeconds(kBackDelaySeconds);
    for (int step = 0; step <= kLastAngle / kAngleStep; ++step) {
        if (step > 0) {
            sequence->clear();
        }
        Turn(static_cast<float>(step * kAngleStep));
        co_await platform::NextFrame();
    }
    faceUp = false;
    runAllowed = true;
}

platform::Routine Card::Destroyer() {
    co_await platform::WaitForSeconds(kClearDelaySeconds);
    DestroyAllObjects();
}

void Card::DestroyAllObjects() {
    gb.clear();
    for (platform::Entity* tile : platform::FindAllWithTag(kTilesTag)) {
        gb.emplace_back(tile);
        platform::Destroy(tile);
    }
}

}  // namespace tessel
