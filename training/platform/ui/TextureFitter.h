#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace Mindloft::UI {

// How a picture fills its frame.
enum class ScaleMode : int32_t { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

// Fits a downloaded picture into the frame of its raw image.
class TextureFitter : public platform::Behaviour {
public:
    platform::Ref<platform::ui::RawImage> _rawImage;

    // Sizes the raw image for the texture by the mode, gives it the texture and shows it; nothing for
    // no texture.
    void SetTexture(std::shared_ptr<platform::Texture> texture, ScaleMode mode);
    // Takes the texture away and hides the raw image.
    void Clear();

    // The size a texture of `texture` pixels gets in a frame of `frame` by the mode.
    static glm::vec2 FittedSize(glm::vec2 texture, glm::vec2 frame, ScaleMode mode);
};

}  // namespace Mindloft::UI
