/*
 * Both switches invert each object's own active flag and skip empty references. The two sets are
 * inverted independently, so they alternate only if they start out opposite; if both start active,
 * both vanish.
 */
#include "home/devtools/TestMenu.h"

#include "platform/core/Entity.h"

namespace tessel {
namespace {

void ToggleEach(std::vector<platform::Ref<platform::Entity>>& objects) {
    for (auto& object : objects) {
        if (platform::Entity* shown = object.Get()) {
            shown->SetActive(!shown->ActiveSelf());
        }
    }
}

}  // namespace

void TestMenu::SwitchShader() {
    ToggleEach(opaqueSet);
    ToggleEach(shadowOnlySet);
}

void TestMenu::ToggleTestCard() {
    if (platform::Entity* card = testCard.Get()) {
        card->SetActive(!card->ActiveSelf());
    }
}

}  // namespace tessel
