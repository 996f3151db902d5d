/*
 * Keeps each started entry in ListItems, which the TV searches for the entry to copy as its list
 * header, and turns a click into calls on the TV.
 */
#include "content/tv/CategoryListItem.h"

#include <algorithm>

#include "content/tv/EntertainmentCenterController.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Text.h"

namespace tessel {

void CategoryListItem::Start() {
    ListItems->push_back(this);
}

void CategoryListItem::OnDestroy() {
    // Erases nothing if Start never ran.
    std::erase(*ListItems, this);
}

void CategoryListItem::OnClick() {
    EntertainmentCenterController* tv = m_EntertainmentCenterController.Get();
    if (!tv) {
        return;
    }
    if (m_ShouldReturnToCategoriesOnClick) {
        tv->ShowCategoryPanel();
        return;
    }
    // An unchanged category keeps its buttons; the header is rebuilt and the list shown either
    // way.
    if (m_AssociatedCategory != tv->m_CurrentCategoryString) {
        tv->SetCategory(m_AssociatedCategory);
    }
    tv->SetupListHeaderForCategory(m_AssociatedCategory);
    tv->ShowVideosPanel();
}

platform::Entity* CategoryListItem::MakeCopy(platform::Entity* parent) const {
    if (m_Template.empty()) {
        return nullptr;
    }
    platform::Entity* copy = platform::Instantiate(m_Template, parent, false);
    if (!copy) {
        return nullptr;
    }
    copy->SetName(entity()->Name());
    // The return flag is not copied: the TV sets it on the copy, so a plain copy still opens its
    // category.
    if (auto* item = copy->GetComponent<CategoryListItem>()) {
        item->m_AssociatedCategory = m_AssociatedCategory;
        item->m_EntertainmentCenterController = m_EntertainmentCenterController;
        item->m_Template = m_Template;
        if (item->m_Label && m_Label) {
            item->m_Label->SetText(m_Label->GetText());
        }
    }
    return copy;
}

}  // namespace tessel
