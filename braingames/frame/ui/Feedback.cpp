/*
 * Swaps one answer mark for the other and books the hiding as a delayed call on the owner. Both
 * marks go through SetObjectShown, so a missing one is skipped and the call is still booked.
 */
#include "braingames/frame/ui/Feedback.h"

#include "platform/core/Entity.h"

namespace tessel {

void SetObjectShown(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void ShowFeedback(platform::Behaviour& owner, const std::string& name,
                  const platform::Ref<platform::Entity>& shown, const platform::Ref<platform::Entity>& other,
                  std::function<void()> hideAgain, float seconds) {
    SetObjectShown(other, false);
    SetObjectShown(shown, true);
    owner.Invoke(name, seconds, std::move(hideAgain));
}

}  // namespace tessel
