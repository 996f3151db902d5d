/*
 * Keeps the tabs' looks and the pages in step with selectedTab. Pointer events first return the
 * unselected tabs to idle, and entering or selecting then paints the tab concerned, so no hover
 * look stays behind on a neighbour.
 */
#include "braingames/frame/ui/TabGroup.h"

#include "braingames/frame/ui/TabButton.h"

namespace tessel {
namespace {

void ShowMaterial(TabButton* button, const std::shared_ptr<platform::Material>& material) {
    if (button && button->backgroundMat) {
        button->backgroundMat->SetSharedMaterial(material);
    }
}

}  // namespace

void TabGroup::Subscribe(TabButton* button) {
    tabButtons.emplace_back(button);
}

void TabGroup::OnTabEnter(TabButton* button) {
    ResetTabs();
    if (!selectedTab || selectedTab.Get() != button) {
        ShowMaterial(button, tabHoverMat);
    }
}

void TabGroup::OnTabExit(TabButton*) {
    ResetTabs();
}

void TabGroup::OnTabSelected(TabButton* button) {
    // Has to come before ResetTabs, which skips the selected tab: the previous selection now
    // counts as unselected and returns to idle.
    selectedTab = button;
    ResetTabs();
    ShowMaterial(button, tabActiveMat);
    // The tab at sibling index 1 shows objectToSwap[1] and hides the other pages, so tabs and
    // pages must keep the same order. An index past the list hides them all.
    const int page = button->entity()->SiblingIndex();
    for (size_t i = 0; i < objectToSwap.size(); ++i) {
        if (objectToSwap[i]) {
            objectToSwap[i]->SetActive(static_cast<int>(i) == page);
        }
    }
}

void TabGroup::ResetTabs() {
    for (const auto& tab : tabButtons) {
        if (tab && tab != selectedTab) {
            ShowMaterial(tab.Get(), tabIdelMat);
        }
    }
}

}  // namespace tessel
