/*
 * Ties a paginator's toggles to the pages of a scroll view by position: the toggle's index in the
 * collected list is the page number.
 */
#include "toolkit/ui/PageToggles.h"

#include "platform/core/Entity.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Toggle.h"

namespace Kettleforge {

std::vector<platform::Ref<platform::ui::Toggle>> PageTogglesOf(const platform::Entity& paginator) {
    std::vector<platform::Ref<platform::ui::Toggle>> toggles;
    for (platform::Entity* child : paginator.Children()) {
        // Skipped children take up no index: after a plain label, the first toggle still stands
        // for page 0.
        if (auto* toggle = child->GetComponent<platform::ui::Toggle>()) {
            toggles.emplace_back(toggle);
        }
    }
    return toggles;
}

void FollowPageToggle(platform::ui::PageScrollView& pages,
                      const std::vector<platform::Ref<platform::ui::Toggle>>& toggles, bool turnedOn) {
    if (!turnedOn || pages.IsMoving()) {
        return;
    }
    for (size_t index = 0; index < toggles.size(); ++index) {
        const platform::ui::Toggle* toggle = toggles[index].Get();
        // The first toggle that is on decides. An empty reference is passed over but keeps its
        // index, so later toggles still match their pages.
        if (toggle && toggle->IsOn()) {
            if (static_cast<int>(index) != pages.CurrentPage()) {
                pages.GoToPage(static_cast<int>(index));
            }
            return;
        }
    }
}

}  // namespace Kettleforge
