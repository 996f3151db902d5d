/*
 * Builds selectable items from a template under one layout, joins them to a toggle group and
 * passes their value changes on to a single handler. GetInstance subscribes to each item it makes;
 * Clear and OnDestroy undo that. The items list stays unset until the first item is made and is
 * unset again by Clear.
 */
#include "training/platform/screens/SelectionLayout.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace tessel {

platform::Entity* SelectionLayout::ItemsParent() const {
    if (_layoutLinear) {
        return _layoutLinear->entity();
    }
    return _layoutGrid ? _layoutGrid->entity() : nullptr;
}

SelectableItem* SelectionLayout::GetInstance() {
    platform::Entity* object = platform::Instantiate(_prefab, ItemsParent());
    auto* item = object ? object->GetComponent<SelectableItem>() : nullptr;
    if (!item) {
        platform::Log::Error("Selection layout: template \"" + _prefab + "\" makes no selectable item");
        if (object) {
            platform::Destroy(object);
        }
        return nullptr;
    }
    object->SetLocalPosition(glm::vec3(0.0f));
    object->SetLocalScale(glm::vec3(1.0f));
    if (_toggleGroup && item->Component()) {
        item->Component()->SetGroup(_toggleGroup.Get());
    }
    item->ValueChanged.Add(this, &SelectionLayout::OnItemChanged);
    object->SetActive(true);
    if (!_items) {
        _items.emplace();
    }
    _items->emplace_back(item);
    return item;
}

// Past the end, or where the item at the index is gone, the new item goes to the end of the list,
// not to the index asked for.
SelectableItem* SelectionLayout::GetInstance(size_t index) {
    if (_items && index < _items->size() && (*_items)[index]) {
        return (*_items)[index].Get();
    }
    return GetInstance();
}

void SelectionLayout::Clear() {
    if (!_items) {
        return;
    }
    for (auto& item : *_items) {
        if (!item) {
            continue;
        }
        item->ValueChanged.Remove(this, &SelectionLayout::OnItemChanged);
        if (_toggleGroup && item->Component()) {
            item->Component()->SetGroup(nullptr);
        }
        // Out of the layout now: items built in the same frame must not share the cells with it.
        item->entity()->SetParent(nullptr);
        platform::Destroy(item->entity());
    }
    _items.reset();
}

// Rounds the rows up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and a grid 300 high with
// spacing 10 gets cells of 300 / 3 - 10 = 90. One spacing is taken off per row, so those rows and
// their two gaps fill 290.
void SelectionLayout::FitGridRows(int count) {
    if (!_layoutGrid || count <= 0) {
        return;
    }
    const int columns = std::max(1, _layoutGrid->constraintCount);
    const int rows = (count + columns - 1) / columns;
    auto* rect = _layoutGrid->GetComponent<platform::ui::RectTransform>();
    const float height = rect ? rect->Size().y : 0.0f;
    _layoutGrid->cellSize.y = height / static_cast<float>(rows) - _layoutGrid->spacing.y;
}

void SelectionLayout::OnItemChanged(SelectableItem* item, bool selected) {
    if (SelectionChanged) {
        SelectionChanged(this, item, selected);
    }
}

// Items still alive after this layout must not call back into it.
void SelectionLayout::OnDestroy() {
    if (!_items) {
        return;
    }
    for (auto& item : *_items) {
        if (item) {
            item->ValueChanged.Remove(this, &SelectionLayout::OnItemChanged);
        }
    }
}

}  // namespace tessel
