/*
 * Switches a list of views on or off together, once at wake and again at each change of the debug
 * flags, until the object is destroyed.
 */
#include "navmesh/ui/NavMeshDebugViews.h"

#include "navmesh/Utils.h"

namespace Brightwarp::Navigation {

void NavMeshDebugViews::Awake() {
    Utils::OnDebugFlagsChanged->Add(this, &NavMeshDebugViews::Apply);
    Apply();
}

void NavMeshDebugViews::OnDestroy() {
    Utils::OnDebugFlagsChanged->Remove(this, &NavMeshDebugViews::Apply);
}

void NavMeshDebugViews::Apply() {
    const bool on = Utils::IsDebugEnabled(Utils::DebugArea::DebugNavigation);
    for (const auto& view : Views) {
        if (view) {
            view->SetEnabled(on);
        }
    }
}

}  // namespace Brightwarp::Navigation
