/*
 * Tints the object and then compares its local y exactly with the row height, so an object at
 * 38.01 is kept.
 */
#include "braingames/frame/ui/Childobjectsdestroyer.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace tessel {

void Childobjectsdestroyer::Start() {
    if (auto* image = entity()->GetComponent<platform::ui::Image>()) {
        image->SetColor(kLetterColor.ToColor());
    }
    if (entity()->LocalPosition().y == kRowHeight) {
        platform::Destroy(entity());
    }
}

}  // namespace tessel
