#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Image;
}

namespace tessel {

// The bar that shows how far a tutorial has come (bound to its stages).
class TutorialProgressBarController : public platform::Behaviour {
public:
    // 0 to 1.
    void SetFill(float fraction);

protected:
    void Awake() override;

private:
    platform::Ref<platform::ui::Image> _uiFill;
};

}  // namespace tessel
