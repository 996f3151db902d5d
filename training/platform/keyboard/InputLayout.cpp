/*
 * Keeps a pool of list items that is reused from the front. Reset hides them all and marks them
 * available, and each GetInstance call then hands out the next one, making a new item only when
 * none is left.
 */
#include "training/platform/keyboard/InputLayout.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace Mindloft::UI {

void InputLayout::Enable(bool enable) {
    platform::Entity* view = _scrollRect ? _scrollRect->entity() : entity();
    view->SetActive(enable);
    if (enable && _scrollRect) {
        _scrollRect->SetNormalizedPosition({0.0f, 1.0f});
    }
}

bool InputLayout::IsShown() const {
    const platform::Entity* view = _scrollRect ? _scrollRect->entity() : entity();
    return view->ActiveInHierarchy();
}

void InputLayout::Reset() {
    for (const auto& item : _items) {
        if (item) {
            item->Enable(false);
        }
    }
    _availableChars = static_cast<int32_t>(_items.size());
}

InputLayoutItem* InputLayout::GetInstance() {
    if (_availableChars > 0) {
        // Items in use come first: with 5 items and 3 available, index 2 is next.
        InputLayoutItem* item = _items[_items.size() - static_cast<size_t>(_availableChars)].Get();
        --_availableChars;
        item->Enable(true);
        return item;
    }
    platform::Entity* parent = _layout ? _layout.Get() : entity();
    platform::Entity* object = platform::Resources::InstantiateTemplate(_prefab, parent);
    InputLayoutItem* item = object ? object->GetComponent<InputLayoutItem>() : nullptr;
    if (!item) {
        platform::Log::Error("InputLayout: the template '" + _prefab + "' makes no list item");
        return nullptr;
    }
    object->SetLocalScale(glm::vec3(1.0f));
    item->Enable(true);
    // The new item is appended without raising _availableChars, so it counts as in use at once.
    _items.emplace_back(item);
    return item;
}

}  // namespace Mindloft::UI
