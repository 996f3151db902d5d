#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

class GB_LevelManager;

// On every block of a GravityBlocks stack: a press on the block hides it and judges what is left.
class GB_ObjectAction : public platform::Behaviour, public platform::events::PointerDownHandler {
public:
    static constexpr float kJudgeDelay = 0.5f;

    platform::Ref<GB_LevelManager> levelManager;
    int32_t incorrectCounter = 0;
    std::vector<platform::Ref<GB_ObjectAction>> col;

    void Press();
    void OnPointerDown(platform::events::PointerEventData& eventData) override;

private:
    int32_t CountObligations(const platform::Entity& stack) const;
    void Solve(platform::Entity& stack);
    void Fail();
};

}  // namespace tessel
