/*
 * Opens the tweak panel on the example object and closes it again, activating the panel's entity
 * before showing and deactivating it after hiding; with a needed reference unset, the call does
 * nothing.
 */
#include "toolkit/tweaker/example/TweakableTesterComponent.h"

#include "platform/core/Entity.h"
#include "toolkit/tweaker/example/TweakValueSourceObject.h"
#include "toolkit/tweaker/ui/TweakerUI.h"

namespace Kettleforge::Tweaker::Tests {

void TweakableTesterComponent::TestTweaker() {
    if (!TestUI || !TestObject) {
        return;
    }
    TestUI->entity()->SetActive(true);
    TestUI->ShowFor(*TestObject, "");
}

void TweakableTesterComponent::CloseValueTweaker() {
    if (!TestUI) {
        return;
    }
    TestUI->Hide();
    TestUI->entity()->SetActive(false);
}

}  // namespace Kettleforge::Tweaker::Tests
