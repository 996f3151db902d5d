/*
 * Fills the landing list with items for the backend's languages and keeps the mark on the current
 * locale. SetLocales builds the items and subscribes to them; a press comes back through
 * OnItemSelected, which changes the shared locale and then has the mark worked out again from
 * LocaleManager, not from the pressed item.
 */
#include "training/platform/localization/LanguageSelector.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocaleSettings.h"

namespace Mindloft::UI {

using Localization::LocaleManager;
using Localization::LocaleSettings;

void LanguageSelector::SetLocales(const std::vector<REST::Data::Language>& languages) {
    // Only a list that holds items blocks a rebuild; when no language gave an item, the next call
    // tries again.
    if (!_items.empty()) {
        return;
    }
    for (const auto& language : languages) {
        Localization::LocaleConfig* locale = LocaleSettings::GetLocale(language);
        if (locale == nullptr) {
            platform::Log::Warning("Language selector: no locale for \"" + language.locale + "\"");
            continue;
        }
        platform::Entity* entity = platform::Instantiate(_prefab, _layout.Get());
        auto* item = entity ? entity->GetComponentInChildren<LanguageSelectorItem>(true) : nullptr;
        if (item == nullptr) {
            platform::Log::Error("Language selector: template \"" + _prefab + "\" has no item");
            // The copy already sits in the layout, so without an item it is removed at once and
            // leaves no blank row.
            if (entity) {
                platform::DestroyImmediate(entity);
            }
            continue;
        }
        entity->SetLocalPosition(glm::vec3(0));
        entity->SetLocalScale(glm::vec3(1));
        item->Locale = locale->ReferenceType;
        item->SetLabel(locale->Language.Name);
        item->Selected.Add(this, &LanguageSelector::OnItemSelected);
        item->Enable(true);
        _items.emplace_back(item);
    }
    UpdateToSelectedLanguage();
}

void LanguageSelector::UpdateToSelectedLanguage() {
    if (_items.empty()) {
        return;
    }
    // The index is -1 before the first marking or when nothing matched, and the reference is empty
    // if its item is gone.
    if (_selectedIndex >= 0 && _selectedIndex < static_cast<int32_t>(_items.size())) {
        if (auto* previous = _items[static_cast<size_t>(_selectedIndex)].Get()) {
            previous->SetSelected(false);
        }
    }
    // Items are matched to the current locale by their locale, so a list in any order marks the right one.
    _selectedIndex = -1;
    // When no item has the current locale, the index stays at -1 and nothing is marked.
    Localization::Locale current = LocaleManager::Current().ReferenceType;
    for (size_t i = 0; i < _items.size(); ++i) {
        if (auto* item = _items[i].Get(); item && item->Locale == current) {
            _selectedIndex = static_cast<int32_t>(i);
            item->SetSelected(true);
            break;
        }
    }
}

void LanguageSelector::OnItemSelected(LanguageSelectorItem* /*item*/, Localization::Locale locale) {
    LocaleManager::SetLocale(locale);
    UpdateToSelectedLanguage();
}

// Unsubscribes so that an item outliving the selector does not call into it.
void LanguageSelector::OnDestroy() {
    for (auto& ref : _items) {
        if (auto* item = ref.Get()) {
            item->Selected.Remove(this, &LanguageSelector::OnItemSelected);
        }
    }
}

}  // namespace Mindloft::UI
