/*
 * Turns a picture by writing an angle, and on quarter turns a width-to-height ratio, into its
 * material. OnEnable finds the picture and takes over the angle its material already has, so
 * RotateImage goes on from there; without a picture RotateImage returns at once.
 */
#include "content/portal/PhotoMaterialHandler.h"

#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel {

void PhotoMaterialHandler::OnEnable() {
    m_RawImage = platform::Ref<platform::ui::RawImage>(GetComponent<platform::ui::RawImage>());
    m_Rect = platform::Ref<platform::ui::RectTransform>(GetComponent<platform::ui::RectTransform>());
    if (m_RawImage && m_RawImage->GetMaterial()) {
        rotationValue = static_cast<int32_t>(m_RawImage->GetMaterial()->GetFloat(kRotationProperty));
    }
}

void PhotoMaterialHandler::RotateImage(int32_t value) {
    if (!m_RawImage) {
        return;
    }
    std::shared_ptr<platform::Material> material = m_RawImage->GetMaterial();
    if (!material) {
        material = std::make_shared<platform::Material>("UI/RotatedPhoto");
    }
    if (value != 0) {
        rotationValue = value;
    } else {
        // A full turn is stored as 360 and becomes 0 only on the next step, which then gives 90.
        if (rotationValue >= 360) {
            rotationValue = 0;
        }
        // The ratio follows the angle before the step: an 800 x 400 picture at 0 gets ratio 2 with
        // angle 90, and at 90 it gets ratio 1 with angle 180.
        float ratio = 1.0f;
        if (rotationValue != 90 && rotationValue != 270 && m_Rect) {
            glm::vec2 size = m_Rect->SizeDelta();
            ratio = size.y != 0.0f ? size.x / size.y : 1.0f;
        }
        material->SetVector(kRatioOffsetProperty, {ratio, 1.0f, 0.0f, 0.0f});
        rotationValue += 90;
    }
    material->SetFloat(kRotationProperty, static_cast<float>(rotationValue));
    m_RawImage->SetMaterial(material);
}

}  // namespace tessel
