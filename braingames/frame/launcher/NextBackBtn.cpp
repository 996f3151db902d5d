/*
 * Steps currentIndex through the logo pages and shows only the page it names.
 */
#include "braingames/frame/launcher/NextBackBtn.h"

#include "braingames/frame/hub/BrainSoundManager.h"
#include "platform/core/Entity.h"

namespace tessel {

void NextBackBtn::NextBtnClick() {
    BrainSoundManager::Click();
    const auto pages = static_cast<int32_t>(logosGroup.size());
    if (pages == 0) {
        return;
    }
    // With three pages, index 2 goes to 0. The empty list was ruled out above, so index 0 exists.
    currentIndex = currentIndex + 1 >= pages ? 0 : currentIndex + 1;
    ShowCurrent();
}

void NextBackBtn::BackBtnClick() {
    BrainSoundManager::Click();
    const auto pages = static_cast<int32_t>(logosGroup.size());
    if (pages == 0) {
        return;
    }
    // With three pages, index 0 goes to 2.
    currentIndex = currentIndex <= 0 ? pages - 1 : currentIndex - 1;
    ShowCurrent();
}

void NextBackBtn::ShowCurrent() {
    for (size_t page = 0; page < logosGroup.size(); ++page) {
        if (logosGroup[page]) {
            logosGroup[page]->SetActive(static_cast<int32_t>(page) == currentIndex);
        }
    }
}

}  // namespace tessel
