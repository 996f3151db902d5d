#include "braingames/frame/launcher/TurnOffAllLogo.h"

#include "braingames/frame/launcher/NextBackBtn.h"
#include "braingames/frame/launcher/UiDisabler.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

// The pager that flips these pages: the one on the pager buttons, else the scene's. Each category
// canvas has a pager of its own, and rewinding another canvas's would leave this one's page count
// where it was.
void RewindPager(const platform::Ref<platform::Entity>& buttons) {
    NextBackBtn* pager = buttons ? buttons->GetComponent<NextBackBtn>() : nullptr;
    if (!pager) {
        pager = NextBackBtn::instance->Get();
    }
    if (pager) {
        pager->currentIndex = 0;
    }
}

}  // namespace

void TurnOffAllLogo::TurnOnLogos() {
    RewindPager(nextBackBtnGroup);
    for (size_t page = 0; page < logoGroup.size(); ++page) {
        if (logoGroup[page]) {
            logoGroup[page]->SetActive(page == 0);
        }
    }
    if (nextBackBtnGroup) {
        nextBackBtnGroup->SetActive(true);
    }
}

void TurnOffAllLogo::TurnOffLogos() {
    RewindPager(nextBackBtnGroup);
    for (const auto& page : logoGroup) {
        if (page) {
            page->SetActive(false);
        }
    }
    if (nextBackBtnGroup) {
        nextBackBtnGroup->SetActive(false);
    }
    if (BrainUIController) {
        BrainUIController->DisableCategoryUi();
    }
}

}  // namespace tessel
