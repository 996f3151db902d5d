#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/tweaker/ui/AbstractTweakableFieldTweaker.h"

namespace platform::ui {
class Dropdown;
}

namespace Kettleforge::Tweaker::UI {

// A choice among fixed texts: the field's choice list, "True"/"False" for a boolean, or an
// enumeration's member names by value.
class TweakableFieldDropdown : public AbstractTweakableFieldTweaker {
public:
    const std::vector<std::string>& ValueChoices();
    void SetValueChoices(std::vector<std::string> choices) { valueChoices = std::move(choices); }

    platform::reflection::Box NewValue() override;
    void Setup() override;

private:
    platform::ui::Dropdown* Choices();
    std::string SelectedText();

    platform::Ref<platform::ui::Dropdown> choices;
    std::optional<std::vector<std::string>> valueChoices;
};

}  // namespace Kettleforge::Tweaker::UI
