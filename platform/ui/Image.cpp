#include "platform/ui/Image.h"

#include <algorithm>

namespace platform::ui {

void Image::SetSprite(SpritePtr sprite) {
    m_Sprite = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(Type type) {
    m_Type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    m_FillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

glm::vec2 Image::NativeSize() const {
    if (!m_Sprite || m_Sprite->pixelsPerUnit <= 0) {
        return glm::vec2(0);
    }
    return m_Sprite->pixelSize * (100.0f / m_Sprite->pixelsPerUnit);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !m_Sprite) {
        return;
    }
    glm::vec2 size = NativeSize();
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(size);
}

void RawImage::SetTexture(UiTexturePtr texture) {
    m_Texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !m_Texture) {
        return;
    }
    glm::vec2 size(static_cast<float>(m_Texture->width) * m_UvRect.z,
                   static_cast<float>(m_Texture->height) * m_UvRect.w);
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(size);
}

}  // namespace platform::ui
