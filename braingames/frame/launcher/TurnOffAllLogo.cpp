#include "braingames/frame/launcher/TurnOffAllLogo.h"

#include "braingames/frame/launcher/NextBackBtn.h"
#include "braingames/frame/launcher/UiDisabler.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

void RewindPager() {
    if (NextBackBtn* pager = NextBackBtn::instance->Get()) {
        pager->currentIndex = 0;
    }
}

}  // namespace

void TurnOffAllLogo::TurnOnLogos() {
    RewindPager();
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
    RewindPager();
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
