#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "braingames/memory/MJ_GamePlayManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/routines/Routine.h"

namespace platform {
class Entity;
}

namespace tessel {

// A MahjongMatch card. A board's cards show their faces for `rottime` seconds, turn face down, and
// then turn face up two at a time on clicks: two cards whose object names agree without their last
// character are a pair and vanish; two others turn back down. When half the board's tiles are pairs
// found, the board is cleared. The cards of one board coordinate through the static queue of turned
// cards, the pair count and the flag that lets a flip start; they start together, so each board begins
// with fresh values.
//
// Face shown at 0 degrees about the card's vertical axis, face down at 180.
class Card : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    platform::Ref<MJ_GamePlayManager> man;
    bool faceUp = false;
    bool locked = false;
    static inline platform::PerDevice<bool> runAllowed{false};
    std::vector<platform::Ref<platform::Entity>> gb;
    platform::Ref<Card> firstInPair;
    platform::Ref<Card> secondInPair;
    std::string firstInPairName;
    std::string secondInPairName;
    float rottime = 0.0f;
    static inline platform::PerDevice<std::deque<platform::Ref<Card>>> sequence;
    static inline platform::PerDevice<int32_t> pairsFound{0};

    static constexpr int32_t kPairPoints = 20;
    static constexpr int32_t kBoardPoints = 130;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kBackDelaySeconds = 0.2f;
    static constexpr float kClearDelaySeconds = 0.2f;
    static constexpr const char* kTilesTag = "Tiles";

    void OnPointerClick(platform::events::PointerEventData& eventData) override;

    platform::Routine StartRotate();
    platform::Routine RotateCard();
    platform::Routine RotateBack();
    platform::Routine Destroyer();
    void CheckResults();
    void DestroyAllObjects();
    // What two cards of a pair share: the object's name without its last character.
    static std::string PairName(const Card& card);

protected:
    void Start() override;

private:
    void Show(bool shown);
    void Turn(float angle);
};

}  // namespace tessel
