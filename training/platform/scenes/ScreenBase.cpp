/*
 * Shows or hides a screen through its entity; IsShown also needs every parent entity to be active.
 */
#include "training/platform/scenes/ScreenBase.h"

#include "platform/core/Entity.h"

namespace Mindloft::Tessel {

void ScreenBase::Enable(bool enable) {
    entity()->SetActive(enable);
}

bool ScreenBase::IsShown() const {
    return entity()->ActiveInHierarchy();
}

}  // namespace Mindloft::Tessel
