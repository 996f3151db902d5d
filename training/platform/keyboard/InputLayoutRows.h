#pragma once

#include <vector>

#include "training/platform/keyboard/InputLayout.h"

namespace Mindloft::UI {

// The candidates in rows by stroke count, fewest strokes first, each row headed with its count.
class InputLayoutRows : public InputLayout {
public:
    void SetChars(const std::vector<ZhChar>& chars) override;
};

}  // namespace Mindloft::UI
