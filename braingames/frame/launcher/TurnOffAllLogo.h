#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

class UiDisabler;

// The logo pages of one category canvas: the first page with the pager, or none of them.
class TurnOffAllLogo : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Entity>> logoGroup;
    platform::Ref<platform::Entity> nextBackBtnGroup;
    platform::Ref<UiDisabler> BrainUIController;

    void TurnOnLogos();
    void TurnOffLogos();

protected:
    void Start() override { TurnOnLogos(); }
};

}  // namespace tessel
