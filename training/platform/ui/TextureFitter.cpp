/*
 * Sizes a raw image for a texture and shows or hides it. SetTexture measures the frame, asks
 * FittedSize for the size, and only then hands over the texture and activates the image.
 */
#include "training/platform/ui/TextureFitter.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace Mindloft::UI {

glm::vec2 TextureFitter::FittedSize(glm::vec2 texture, glm::vec2 frame, ScaleMode mode) {
    // Both texture sides must be non-zero, since the height divides here and the ratio divides
    // below.
    const float ratio = texture.x / texture.y;
    const float dw = frame.x - texture.x;
    const float dh = frame.y - texture.y;
    // A 400 by 200 texture in a 200 by 200 frame has margins -200 and 0, so width is the smaller:
    // ScaleToFit gives 200 by 100, ScaleAndCrop 400 by 200.
    const bool widthMarginIsSmaller = std::min(dw, dh) == dw;
    const glm::vec2 fitHeight(frame.y * ratio, frame.y);
    const glm::vec2 fitWidth(frame.x, frame.x / ratio);
    switch (mode) {
        case ScaleMode::StretchToFill:
            return texture;
        case ScaleMode::ScaleAndCrop:
            return widthMarginIsSmaller ? fitHeight : fitWidth;
        case ScaleMode::ScaleToFit:
            return widthMarginIsSmaller ? fitWidth : fitHeight;
    }
    return texture;
}

void TextureFitter::SetTexture(std::shared_ptr<platform::Texture> texture, ScaleMode mode) {
    platform::ui::RawImage* image = _rawImage.Get();
    if (!texture || !image) {
        return;
    }
    auto* rect = image->GetComponent<platform::ui::RectTransform>();
    platform::ui::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    // The parent's size is preferred because the image's own rect is resized below; measuring that
    // would feed one fit into the next.
    const glm::vec2 frame = parent ? parent->Size() : (rect ? rect->Size() : glm::vec2(0.0f));
    const glm::vec2 size = FittedSize(
        glm::vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height())), frame, mode);
    if (rect) {
        rect->SetSizeDelta(size);
    }
    image->SetTexture(std::move(texture));
    image->entity()->SetActive(true);
}

void TextureFitter::Clear() {
    if (platform::ui::RawImage* image = _rawImage.Get()) {
        image->SetTexture(nullptr);
        image->entity()->SetActive(false);
    }
}

}  // namespace Mindloft::UI
