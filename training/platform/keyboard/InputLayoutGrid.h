#pragma once

#include "training/platform/keyboard/InputLayoutChars.h"

namespace Mindloft::UI {

// The candidates in a grid of as many columns as the container's width holds.
class InputLayoutGrid : public InputLayoutChars {
public:
    static constexpr float kContainerPadding = 40;

protected:
    void Start() override;
};

}  // namespace Mindloft::UI
