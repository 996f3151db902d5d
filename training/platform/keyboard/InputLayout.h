#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "training/platform/keyboard/InputLayoutItem.h"
#include "training/platform/keyboard/ZhChar.h"

namespace platform {
class Entity;
}

namespace Mindloft::UI {

// A list of candidates in a scroll view. Items are made from a template inside the container when
// more are needed than were made before, and are kept and reused in order, never destroyed.
class InputLayout : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Ref<platform::ui::ScrollRect> _scrollRect;
    platform::Ref<platform::Entity> _layout;
    std::string _prefab;

    // (layout, the chosen character)
    platform::Event<InputLayout*, std::string> CharSelected;

    // Shows the scroll view, scrolled to its start, or hides it.
    void Enable(bool enable);
    bool IsShown() const;
    virtual void SetChars(const std::vector<ZhChar>& chars) { (void)chars; }
    // Hides every item; all count as available again.
    void Reset();
    // The next item: a hidden one made before, or a new one.
    InputLayoutItem* GetInstance();

    const std::vector<platform::Ref<InputLayoutItem>>& Items() const { return _items; }
    // The items shown now.
    size_t ItemsInUse() const { return _items.size() - static_cast<size_t>(_availableChars); }

protected:
    std::vector<platform::Ref<InputLayoutItem>> _items;
    int32_t _availableChars = 0;
};

}  // namespace Mindloft::UI
