/*
 * Shows or hides the item by switching its whole entity.
 */
#include "training/platform/keyboard/InputLayoutItem.h"

#include "platform/core/Entity.h"

namespace Mindloft::UI {

void InputLayoutItem::Enable(bool enable) {
    entity()->SetActive(enable);
}

}  // namespace Mindloft::UI
