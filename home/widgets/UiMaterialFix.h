#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Image;
}

namespace tessel {

// Puts the main texture of an image's material back to no offset and no scaling, after a panel has
// scrolled or stretched it.
class UiMaterialFix : public platform::Behaviour {
public:
    // Scene-set.
    platform::Ref<platform::ui::Image> m_MaterialFixImage;

    void FixMaterial();
};

}  // namespace tessel
