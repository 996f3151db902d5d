#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Box.h"
#include "toolkit/tweaker/TweakableValue.h"

namespace platform::ui {
class Text;
}

namespace Kettleforge::Tweaker::UI {

// A widget that shows one tweakable field and turns what the user set back into a value of the
// field's type. The panel's factory hands it the field, labels and orders it and calls Setup once;
// every time the widget is disabled (its page hidden, the panel cleared, the widget destroyed) it
// writes NewValue into the field. On removal it writes as the removal starts, while the controls
// below it still hold what the user set.
class AbstractTweakableFieldTweaker : public platform::Behaviour {
public:
    const std::optional<TweakableValue>& SourceValue() const { return sourceValue; }
    void SetSourceValue(TweakableValue value) { sourceValue = std::move(value); }

    std::string LabelString() const;
    void SetLabelString(const std::string& text);

    int32_t Order() const { return order; }
    void SetOrder(int32_t value) { order = value; }

    // The value the widget stands for, in the field's type (empty: write nothing).
    virtual platform::reflection::Box NewValue() = 0;
    // Fills the controls from the field's current value.
    virtual void Setup() = 0;

    platform::Ref<platform::ui::Text> Label;

protected:
    void Awake() override;
    void OnDisable() override;

    // Runs `onClick` on each click of the first button among the widget's objects (listening once);
    // logs `missingButton` when there is none.
    void ListenToButton(const std::string& missingButton, std::function<void()> onClick);

    std::optional<TweakableValue> sourceValue;
    int32_t order = std::numeric_limits<int32_t>::max();

private:
    void Commit();

    // Set once the widget's object starts being removed: its controls go before its own disable.
    bool m_BeingRemoved = false;
    bool m_ListeningToButton = false;
};

}  // namespace Kettleforge::Tweaker::UI
