/*
 * Replaces two steps of the platform's dropdown: which raycaster its canvases get, and how a
 * closed list is removed.
 */
#include "home/widgets/TesselDropdown.h"

#include "app/input/DropdownMonitor.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace tessel {

void TesselDropdown::AddRaycaster(platform::Entity* canvasEntity) {
    if (canvasEntity) {
        UseKitRaycaster(*canvasEntity);
    }
}

void TesselDropdown::DestroyDropdownList(platform::Entity* list) {
    TvPanelView& tv = Seam<TvPanelView>::Get();
    if (tv.Exists()) {
        tv.BlockForDuration(kTvPanelsBlockSeconds);
    }
    // A weak handle, since the list may be destroyed by something else before the delay ends.
    platform::Ref<platform::Entity> closed(list);
    // The last argument makes the delay run on real time, so the list also goes while the game is
    // paused.
    platform::Tweens::DelayedCall(
        kListLingerSeconds,
        [closed] {
            if (platform::Entity* gone = closed.Get()) {
                platform::Destroy(gone);
            }
        },
        true);
}

}  // namespace tessel
