#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/backend/Language.h"
#include "training/platform/localization/LanguageSelectorItem.h"

namespace platform {
class Entity;
}

namespace Mindloft::UI {

// The landing screen's list of languages. Choosing one makes its locale current.
class LanguageSelector : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> _layout;  // where the items go
    std::string _prefab;                      // template of one item (holds a LanguageSelectorItem)

    // Builds one item per backend language, once; later calls change nothing. A language whose tag
    // names no locale of the programme gets no item.
    void SetLocales(const std::vector<REST::Data::Language>& languages);
    // Marks the item of the current locale.
    void UpdateToSelectedLanguage();

    const std::vector<platform::Ref<LanguageSelectorItem>>& Items() const { return _items; }
    int32_t SelectedIndex() const { return _selectedIndex; }

protected:
    void OnDestroy() override;

private:
    void OnItemSelected(LanguageSelectorItem* item, Localization::Locale locale);

    std::vector<platform::Ref<LanguageSelectorItem>> _items;
    int32_t _selectedIndex = -1;
};

}  // namespace Mindloft::UI
