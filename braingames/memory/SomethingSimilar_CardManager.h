#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class SomethingSimilar_GamePlayManager;

// On every card of SomethingSimilar: a click selects or deselects it, and the card goes when the
// manager clears the deal.
class SomethingSimilar_CardManager : public platform::Behaviour,
                                     public platform::events::PointerClickHandler {
public:
    platform::Ref<SomethingSimilar_GamePlayManager> playManager;

    void Clicked();
    void CheckIfTwoChild();
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace tessel
