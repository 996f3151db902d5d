#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Toggle.h"
#include "training/platform/ui/SelectableItem.h"

namespace tessel {

// A list of choices made from a template, one selected at a time, under a linear or a grid layout.
// The items list is the truth: items cleared away leave the layout at once, even though their objects
// are destroyed only at the end of the frame.
class SelectionLayout : public platform::Behaviour {
public:
    using OnSelectionChanged =
        std::function<void(SelectionLayout* layout, SelectableItem* item, bool selected)>;

    // Set in the scene: the linear layout is the items' parent when set, else the grid.
    platform::Ref<platform::ui::HorizontalOrVerticalLayoutGroup> _layoutLinear;
    platform::Ref<platform::ui::GridLayoutGroup> _layoutGrid;
    std::string _prefab;
    platform::Ref<platform::ui::ToggleGroup> _toggleGroup;

    // Single handler: setting one replaces the previous one.
    OnSelectionChanged SelectionChanged;

    // A new item at the end.
    SelectableItem* GetInstance();
    // The item at the index, else a new one.
    SelectableItem* GetInstance(size_t index);
    void Clear();
    // Shares the grid's height among the rows that `count` items fill; the cell width stays.
    void FitGridRows(int count);

    // The items in order; none when empty.
    const std::optional<std::vector<platform::Ref<SelectableItem>>>& Items() const { return _items; }

protected:
    void OnDestroy() override;

private:
    platform::Entity* ItemsParent() const;
    void OnItemChanged(SelectableItem* item, bool selected);

    std::optional<std::vector<platform::Ref<SelectableItem>>> _items;
};

}  // namespace tessel
