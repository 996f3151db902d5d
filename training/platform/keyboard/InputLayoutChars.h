#pragma once

#include <string>
#include <vector>

#include "training/platform/keyboard/InputLayout.h"

namespace Mindloft::UI {

class InputChar;

// One candidate button per character, in the list's order.
class InputLayoutChars : public InputLayout {
public:
    void SetChars(const std::vector<ZhChar>& chars) override;

private:
    void OnItemSelected(InputChar* item, std::string character);
};

}  // namespace Mindloft::UI
