#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class RawImage;
class RectTransform;
}  // namespace platform::ui

namespace tessel {

// Turns an interface picture through its material ("_Rotation" in degrees, "_RatioOffset" the
// picture's shape for the shader).
class PhotoMaterialHandler : public platform::Behaviour {
public:
    static inline const std::string kRotationProperty = "_Rotation";
    static inline const std::string kRatioOffsetProperty = "_RatioOffset";

    int32_t rotationValue = 0;

    // A non-zero value is the new rotation; 0 turns a quarter further.
    void RotateImage(int32_t value);

protected:
    void OnEnable() override;

private:
    platform::Ref<platform::ui::RawImage> m_RawImage;
    platform::Ref<platform::ui::RectTransform> m_Rect;
};

}  // namespace tessel
