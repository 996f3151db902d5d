#include "pet/ui/RingPulse.h"

#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace tessel {

void PulseRing(platform::ui::Graphic& ring, float fromScale, float seconds, const platform::Color& color) {
    platform::Entity* object = ring.entity();
    // A pulse that has not quite ended must not hide the new one.
    platform::Tweens::Kill(static_cast<const platform::Object*>(object));
    object->SetLocalScale(glm::vec3(fromScale));
    ring.SetColor(color);
    object->SetActive(true);
    platform::Ref<platform::Entity> shown(object);
    platform::Tweens::Scale(object, 1.0f, seconds).OnComplete([shown] {
        if (platform::Entity* live = shown.Get()) {
            live->SetActive(false);
        }
    });
}

}  // namespace tessel
