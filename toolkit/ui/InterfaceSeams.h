#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/math/Color.h"

namespace Kettleforge::UI {

// What the toolkit needs of the interface model and of sprite drawing, as small interfaces that
// components on the same entity provide.

// A clickable button: its click notification.
class IButtonClicks {
public:
    virtual ~IButtonClicks() = default;
    virtual platform::Event<>& Clicked() = 0;
};

// A dropdown: the text of the selected option, none when it has no options.
class IDropdownSelection {
public:
    virtual ~IDropdownSelection() = default;
    virtual std::optional<std::string> SelectedOptionText() const = 0;
};

// A text label.
class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual void SetText(const std::string& text) = 0;
};

// Something drawn with a tint colour (a sprite).
class ITintable {
public:
    virtual ~ITintable() = default;
    virtual void SetColor(const platform::Color& color) = 0;
};

}  // namespace Kettleforge::UI
