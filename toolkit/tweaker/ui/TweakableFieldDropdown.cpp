/*
 * Offers a field's possible values as texts in a dropdown and turns the selected text back into
 * the field's type. Setup fills the options from ValueChoices and selects the one equal to the
 * current value's text; NewValue goes the other way, choosing the conversion by the field's type.
 * The choice list and the dropdown are both looked up once and then kept.
 */
#include "toolkit/tweaker/ui/TweakableFieldDropdown.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/Dropdown.h"
#include "toolkit/util/DropdownExtensions.h"

namespace Kettleforge::Tweaker::UI {

using platform::reflection::Box;
using platform::reflection::TypeOf;

// Choices handed in through SetValueChoices win over those derived from the type. Otherwise the
// list is built on the first call and kept, the "Missing Values" entry included, so the error is
// logged once. The returned reference points into the member, so replacing the choices changes
// what it refers to.
const std::vector<std::string>& TweakableFieldDropdown::ValueChoices() {
    if (valueChoices) {
        return *valueChoices;
    }
    const platform::reflection::TypeInfo* type = sourceValue ? sourceValue->ValueType() : nullptr;
    if (type == &TypeOf<bool>()) {
        valueChoices = std::vector<std::string>{"True", "False"};
    } else if (type && type->IsEnum()) {
        valueChoices = type->EnumMemberNames();
    } else {
        const std::string name = sourceValue ? sourceValue->BaseFieldName() : std::string();
        platform::Log::Error("TweakableDropdoan is missing list of string values, and is not an enum! " +
                             name + " " + "The type " + (type ? type->Name() : std::string("of no value")) +
                             " is not an enumeration.");
        valueChoices = std::vector<std::string>{"Missing Values"};
    }
    return *valueChoices;
}

platform::ui::Dropdown* TweakableFieldDropdown::Choices() {
    if (!choices) {
        choices = entity()->GetComponentInChildren<platform::ui::Dropdown>(true);
    }
    return choices.Get();
}

std::string TweakableFieldDropdown::SelectedText() {
    platform::ui::Dropdown* dropdown = Choices();
    // The index is checked against the options because it may point at none, for example in an
    // empty list; the result is then an empty text.
    if (!dropdown || dropdown->Value() < 0 ||
        dropdown->Value() >= static_cast<int>(dropdown->Options().size())) {
        return {};
    }
    return dropdown->Options()[dropdown->Value()].text;
}

void TweakableFieldDropdown::Setup() {
    platform::ui::Dropdown* dropdown = Choices();
    if (!dropdown || !sourceValue) {
        return;
    }
    // Without clearing first, a repeated Setup would append the same choices again.
    dropdown->ClearOptions();
    const std::vector<std::string>& texts = ValueChoices();
    dropdown->AddOptions(texts);
    const std::string current = sourceValue->Value().ToText();
    // The comparison is exact, including case. With the choices "1", "5", "10" and the text "5",
    // the match is at position 1, which becomes the index; without a match, an error is logged and
    // index 0 is selected.
    auto found = std::find(texts.begin(), texts.end(), current);
    int index = 0;
    if (found == texts.end()) {
        platform::Log::Error("Current Value not found for " + sourceValue->BaseFieldName());
    } else {
        index = static_cast<int>(found - texts.begin());
    }
    // Selecting without notification keeps this fill from looking like a choice by the user.
    dropdown->SetValueWithoutNotify(index);
    dropdown->RefreshShownValue();
}

Box TweakableFieldDropdown::NewValue() {
    if (!sourceValue) {
        return {};
    }
    const platform::reflection::TypeInfo* type = sourceValue->ValueType();
    const std::string text = SelectedText();
    if (type == &TypeOf<int32_t>()) {
        return Box::Of<int32_t>(Extensions::DropdownExtensions::IntValue(Choices()));
    }
    if (type == &TypeOf<float>()) {
        return Box::Of<float>(Extensions::DropdownExtensions::FloatValue(Choices()));
    }
    if (type == &TypeOf<std::string>()) {
        return Box::Of<std::string>(text);
    }
    // Only the two known texts get in, so a failed comparison with "True" inside can only mean
    // "False". Other text on a boolean skips the enumeration branch too and ends in the error
    // below.
    if (type == &TypeOf<bool>() &&
        (platform::text::EqualsIgnoreCase(text, "True") || platform::text::EqualsIgnoreCase(text, "False"))) {
        return Box::Of<bool>(platform::text::EqualsIgnoreCase(text, "True"));
    }
    if (type && type != &TypeOf<bool>()) {
        if (std::optional<Box> member = type->ParseEnum(text)) {
            return *member;
        }
    }
    platform::Log::Error("Could not parse value for field " + sourceValue->BaseFieldName() + " " + "\"" +
                         text + "\" is not a value of " +
                         (type ? type->Name() : std::string("an unknown type")) + ".");
    return {};
}

}  // namespace Kettleforge::Tweaker::UI
