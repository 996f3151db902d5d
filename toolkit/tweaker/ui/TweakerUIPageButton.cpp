/*
 * Turns a click on a page button into a call of OnPageSelected with the button itself, and shows
 * the page's label and selected state. A click does not change the colour here; that waits for
 * PageSelectionChanged from the owner.
 */
#include "toolkit/tweaker/ui/TweakerUIPageButton.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

std::string TweakerUIPageButton::Label() const {
    auto* text = entity()->GetComponentInChildren<platform::ui::Text>(true);
    return text ? text->GetText() : std::string();
}

void TweakerUIPageButton::SetLabel(const std::string& text) {
    if (auto* words = entity()->GetComponentInChildren<platform::ui::Text>(true)) {
        words->SetText(text);
    }
}

void TweakerUIPageButton::PageSelectionChanged(bool selected) {
    if (auto* image = entity()->GetComponent<platform::ui::Image>()) {
        image->SetColor(selected ? ActivePageColor : DeactivePageColor);
    }
}

void TweakerUIPageButton::OnEnable() {
    // Enabling can happen repeatedly; the flag keeps a single listener, so one click gives one
    // report.
    if (registered) {
        return;
    }
    if (auto* button = entity()->GetComponent<platform::ui::Button>()) {
        button->onClick.Add(this, &TweakerUIPageButton::OnClicked);
        registered = true;
    }
}

void TweakerUIPageButton::OnDestroy() {
    // Removes the listener only if OnEnable had added it.
    if (auto* button = entity()->GetComponent<platform::ui::Button>(); button && registered) {
        button->onClick.Remove(this, &TweakerUIPageButton::OnClicked);
    }
    OnPageSelected = nullptr;
}

void TweakerUIPageButton::OnClicked() {
    if (OnPageSelected) {
        OnPageSelected(*this);
    }
}
