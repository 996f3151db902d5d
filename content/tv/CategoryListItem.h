#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

class EntertainmentCenterController;

// One entry of the TV's category panel. A click opens the category's list; on the header copy above
// the list, a click goes back to the categories.
class CategoryListItem : public platform::Behaviour {
public:
    // Every entry that has started and is not destroyed, in start order.
    static inline platform::PerDevice<std::vector<CategoryListItem*>> ListItems;

    // Scene-set fields.
    std::string m_AssociatedCategory;
    platform::Ref<EntertainmentCenterController> m_EntertainmentCenterController;
    // The template the entry is made from, and its label; a copy is made from the same template.
    std::string m_Template;
    platform::Ref<platform::ui::Text> m_Label;
    // Set only on the header copies the TV makes.
    bool m_ShouldReturnToCategoriesOnClick = false;

    void OnClick();
    // A copy of this entry under `parent` (same template, category and label); null without a template.
    platform::Entity* MakeCopy(platform::Entity* parent) const;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tessel
