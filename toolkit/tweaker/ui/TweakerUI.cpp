/*
 * Rebuilds a tweak panel for one object and switches between its pages. Showing clears the old
 * widgets, lets a fresh factory fill PageParent, then makes a button for each page with content. A
 * click or SelectPage ends in SwitchTo, which hides every page before it shows the one named by
 * the button. Clearing or hiding widgets is what commits edits, so it comes before the target, the
 * loaded values or the visible page change.
 */
#include "toolkit/tweaker/ui/TweakerUI.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "toolkit/tweaker/TweakerSerializer.h"
#include "toolkit/tweaker/ui/TweakableUIPage.h"
#include "toolkit/tweaker/ui/TweakerUIFactory.h"
#include "toolkit/tweaker/ui/TweakerUIPageButton.h"
#include "toolkit/util/TransformExtensions.h"

namespace Kettleforge::Tweaker::UI {

using Extensions::TransformExtensions;

void TweakerUI::ClearAll() {
    if (PageParent) {
        TransformExtensions::ClearImmediate(PageParent.Get());
    }
    if (ButtonContainer) {
        TransformExtensions::ClearImmediate(ButtonContainer.Get());
    }
}

void TweakerUI::ShowFor(const platform::reflection::ObjectRef& source, const std::string& key) {
    ClearAll();
    currentObjectKey = key;
    currentTarget = source;
    TweakerUIFactory factory(PageParent.Get(), TweakerComponents);
    factory.AssembleUI(source);
    MakeButtons();
}

// The key and the target are kept, so a reset called after this loads the profile and shows the
// panel again.
void TweakerUI::Hide() {
    ClearAll();
}

void TweakerUI::MakeButtons() {
    if (!PageParent || !ButtonContainer) {
        return;
    }
    TransformExtensions::ClearImmediate(ButtonContainer.Get());
    // The first page with content is shown and its button coloured active. With A empty and B and
    // C filled, A gets no button, B shows and C waits hidden.
    bool shownOne = false;
    for (TweakableUIPage* page : PageParent->GetComponentsInChildren<TweakableUIPage>(true)) {
        page->entity()->SetActive(false);
        if (!page->HasContent()) {
            continue;
        }
        platform::Entity* instance = platform::Instantiate(ButtonPrefab, ButtonContainer.Get());
        if (auto* button = instance ? instance->GetComponent<TweakerUIPageButton>() : nullptr) {
            button->OnPageSelected = [this](TweakerUIPageButton& pressed) { SwitchTo(pressed); };
            button->SetLabel(page->pageName);
            button->pageKey = page->pageName;
            if (!shownOne) {
                button->PageSelectionChanged(true);
            }
        }
        if (!shownOne) {
            shownOne = true;
            page->entity()->SetActive(true);
        }
        page->OrderChildren();
    }
}

void TweakerUI::SwitchTo(TweakerUIPageButton& selected) {
    for (TweakerUIPageButton* button : ButtonContainer->GetComponentsInChildren<TweakerUIPageButton>(true)) {
        button->PageSelectionChanged(false);
    }
    const std::vector<TweakableUIPage*> pages = PageParent->GetComponentsInChildren<TweakableUIPage>(true);
    // Every page is hidden first, so the page left commits its edits before the chosen one shows.
    for (TweakableUIPage* page : pages) {
        page->entity()->SetActive(false);
    }
    for (TweakableUIPage* page : pages) {
        // Pages are matched by name, so pages that share a name show together.
        if (page->pageName == selected.pageKey) {
            page->entity()->SetActive(true);
        }
    }
    selected.PageSelectionChanged(true);
}

bool TweakerUI::SelectPage(const std::string& pageName) {
    if (!ButtonContainer) {
        return false;
    }
    for (TweakerUIPageButton* button : ButtonContainer->GetComponentsInChildren<TweakerUIPageButton>(true)) {
        if (button->pageKey == pageName) {
            SwitchTo(*button);
            return true;
        }
    }
    return false;
}

void TweakerUI::Reload(bool useDefaults) {
    // Pending edits must be written before the load. Were they still in the widgets, the clearing
    // inside ShowFor would write them over the loaded values.
    ClearAll();
    TweakerSerializer::LoadIntoObject(currentObjectKey, currentTarget, useDefaults);
    ShowFor(currentTarget, currentObjectKey);
}

void TweakerUI::ResetToDefaults() {
    if (currentObjectKey.empty()) {
        platform::Log::Error(
            "You can't call reset to defaults because you did not supply a key when showing");
        return;
    }
    Reload(true);
}

void TweakerUI::ResetToLatest() {
    if (currentObjectKey.empty()) {
        platform::Log::Error("You can't call reset to latest because you did not supply a key when showing");
        return;
    }
    // Without a latest profile HasLatest gives false, so Reload gets true and loads the defaults.
    Reload(!TweakerSerializer::HasLatest(currentObjectKey));
}

}  // namespace Kettleforge::Tweaker::UI
