#pragma once

#include <cstdint>

#include "platform/ui/Dropdown.h"

namespace Kettleforge::Extensions {

// Numbers read from the selected option of a dropdown; 0 when there is no dropdown, no option, or
// the text is not a number.
struct DropdownExtensions {
    static float FloatValue(const platform::ui::Dropdown* dropdown);
    static int32_t IntValue(const platform::ui::Dropdown* dropdown);
    // The selected number divided by 100 ("50" gives 0.5).
    static float AsFloatPercent(const platform::ui::Dropdown* dropdown);
};

}  // namespace Kettleforge::Extensions
