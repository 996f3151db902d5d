/*
 * Empties a layout by walking its children backwards, so that a removal cannot shift the indices
 * still to visit.
 */
#include "training/platform/ui/GenericLayout.h"

namespace Mindloft::UI {

void GenericLayout::Clear() {
    platform::Entity* layout = LayoutEntity();
    if (!layout) {
        return;
    }
    const int first = _templateIsChildOfLayout ? 1 : 0;
    for (int i = layout->ChildCount() - 1; i >= first; --i) {
        platform::Destroy(layout->GetChild(i));
    }
}

}  // namespace Mindloft::UI
