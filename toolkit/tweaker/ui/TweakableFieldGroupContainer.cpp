/*
 * Gives access to a group's header text and puts the group's widgets in order behind that header.
 * Without a header the text reads as empty and setting it does nothing.
 */
#include "toolkit/tweaker/ui/TweakableFieldGroupContainer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/ui/Text.h"
#include "toolkit/tweaker/ui/AbstractTweakableFieldTweaker.h"

namespace Kettleforge::Tweaker::UI {

std::string TweakableFieldGroupContainer::HeaderLabel() const {
    return Header ? Header->GetText() : std::string();
}

void TweakableFieldGroupContainer::SetHeaderLabel(const std::string& text) {
    if (Header) {
        Header->SetText(text);
    }
}

void TweakableFieldGroupContainer::OrderChildren() {
    std::vector<AbstractTweakableFieldTweaker*> widgets;
    for (platform::Entity* child : entity()->Children()) {
        if (auto* widget = child->GetComponent<AbstractTweakableFieldTweaker>()) {
            widgets.push_back(widget);
        }
    }
    // Orders 0, 2, 1 become 0, 1, 2. A widget that was given no order holds the largest int32_t
    // and goes last.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const auto* a, const auto* b) { return a->Order() < b->Order(); });
    // Starts at 1 because index 0 belongs to the header.
    int index = 1;
    for (AbstractTweakableFieldTweaker* widget : widgets) {
        widget->entity()->SetSiblingIndex(index++);
    }
}

}  // namespace Kettleforge::Tweaker::UI
