#include "training/platform/rig/GrabbableObject.h"

#include <memory>

#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

// Answers from the object's own component; it keeps nothing, so any grabbable object may install it
// and it stays right after they are all gone.
class GrabbableView final : public GrabbableObjectView {
public:
    platform::Entity* OriginalPositionOf(const platform::Entity& object) const override {
        const GrabbableObject* grabbable = object.GetComponent<GrabbableObject>();
        return grabbable ? grabbable->originalPosition.Get() : nullptr;
    }
};

}  // namespace

void GrabbableObject::Awake() {
    Seam<GrabbableObjectView>::Set(std::make_shared<GrabbableView>());
}

}  // namespace tessel
