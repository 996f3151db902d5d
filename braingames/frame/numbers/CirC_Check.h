#pragma once

#include "braingames/frame/numbers/CirC_GamePlayManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

// On each CircleCount circle: hands the circle's clicks (its interactable's click event) to the
// scene's manager, found when the circle starts.
class CirC_Check : public platform::Behaviour {
public:
    platform::Ref<CirC_GamePlayManager> cir;

    void Check();

protected:
    void Start() override;
};

}  // namespace tessel
