#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class TweakValueSourceObject;

namespace Kettleforge::Tweaker::UI {
class TweakerUI;
}

namespace Kettleforge::Tweaker::Tests {

// Opens the example's tweak panel (with no profile key) and closes it; both can be bound to buttons.
class TweakableTesterComponent : public platform::Behaviour {
public:
    void TestTweaker();
    void CloseValueTweaker();

    platform::Ref<TweakValueSourceObject> TestObject;
    platform::Ref<UI::TweakerUI> TestUI;
};

}  // namespace Kettleforge::Tweaker::Tests
