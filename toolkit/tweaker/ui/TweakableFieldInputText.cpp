/*
 * Shows a field's value as editable text and parses that text back when the widget commits.
 * NewValue picks the parser by the type of the value the field holds at that moment, and falls
 * back to that same value whenever the text can't be used.
 */
#include "toolkit/tweaker/ui/TweakableFieldInputText.h"

#include <cstdint>

#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/InputField.h"

namespace Kettleforge::Tweaker::UI {

using platform::reflection::Box;
using platform::reflection::TypeOf;

void TweakableFieldInputText::Setup() {
    if (ValueField && sourceValue) {
        ValueField->SetText(sourceValue->Value().ToText());
    }
}

Box TweakableFieldInputText::NewValue() {
    if (!sourceValue) {
        return {};
    }
    Box current = sourceValue->Value();
    if (!ValueField) {
        return current;
    }
    const std::string& text = ValueField->GetText();
    const platform::reflection::TypeInfo* type = current.Type();
    // Returning the current value makes the commit harmless: with "abc" typed for an integer field
    // holding 123, the error is logged and 123 is written back.
    auto parseFailed = [&](const char* kind) {
        platform::Log::Error("Failed to parse Input field value! \"" + text + "\" is not " + kind + ".");
        return current;
    };
    if (type == &TypeOf<int32_t>()) {
        std::optional<int32_t> number = platform::text::TryParseInt32(text);
        return number ? Box::Of<int32_t>(*number) : parseFailed("a whole number");
    }
    if (type == &TypeOf<float>()) {
        std::optional<float> number = platform::text::TryParseFloat(text);
        return number ? Box::Of<float>(*number) : parseFailed("a number");
    }
    // Strings need no parsing, so an empty text is a valid value here.
    if (type == &TypeOf<std::string>()) {
        return Box::Of<std::string>(text);
    }
    platform::Log::Error("Using InputField for tweaker value type we can't handle: " +
                         sourceValue->BaseFieldName() + " => " + (type ? type->Name() : std::string()));
    return current;
}

}  // namespace Kettleforge::Tweaker::UI
