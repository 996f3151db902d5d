/*
 * Finds the network view of the current experience once, on Awake, and then matches the target to
 * its ownership in each Update. A missing view counts as not owned, so the target is hidden.
 */
#include "pet/ui/SetVisibleBasedOnOwnership.h"

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"

namespace tessel {

void SetVisibleBasedOnOwnership::Awake() {
    platform::Component* experience = Seam<ThirdPartyExperienceView>::Get().CurrentThirdPartyExperience();
    experienceView = experience ? experience->GetComponent<platform::relay::NetworkView>() : nullptr;
}

void SetVisibleBasedOnOwnership::Update() {
    platform::Entity* shown = target.Get();
    if (!shown) {
        return;
    }
    const platform::relay::NetworkView* view = experienceView.Get();
    const bool owned = view && view->IsMine();
    // Compared every frame, so a change of owner is followed, but the target is touched only when
    // its state differs.
    if (shown->ActiveSelf() != owned) {
        shown->SetActive(owned);
    }
}

}  // namespace tessel
