#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// The pager of a category canvas's game logos: next and back step through the pages, wrapping.
class NextBackBtn : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Ref<NextBackBtn>> instance;
    std::vector<platform::Ref<platform::Entity>> logosGroup;
    platform::Ref<platform::Entity> nextBtn;
    platform::Ref<platform::Entity> backBtn;
    int32_t currentIndex = 0;

    void NextBtnClick();
    void BackBtnClick();

protected:
    void Start() override { instance = platform::Ref<NextBackBtn>(this); }

private:
    void ShowCurrent();
};

}  // namespace tessel
