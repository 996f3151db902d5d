/*
 * Shows the meshed area beside the required one in a text label, redrawn on each area event while
 * the component is enabled.
 */
#include "navmesh/ui/ARMeshInfoDisplay.h"

#include "navmesh/ar/MeshAreaMonitor.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"

namespace Brightwarp::UI {

void ARMeshInfoDisplay::OnEnable() {
    // The label starts at zero until the first event; with RequiredArea 12.5 it reads 0.00 sq
    // meters of 12.50.
    UpdateDisplay(0.0f);
    MeshAreaMonitor::OnMeshAreaChanged->Add(this, &ARMeshInfoDisplay::UpdateDisplay);
}

void ARMeshInfoDisplay::OnDisable() {
    MeshAreaMonitor::OnMeshAreaChanged->Remove(this, &ARMeshInfoDisplay::UpdateDisplay);
}

void ARMeshInfoDisplay::UpdateDisplay(float currentArea) {
    if (Display) {
        Display->SetText(platform::text::Format("Meshed Area: {0} sq meters of {1}",
                                                platform::text::FormatNumber(currentArea, "0.00"),
                                                platform::text::FormatNumber(RequiredArea, "0.00")));
    }
}

}  // namespace Brightwarp::UI
