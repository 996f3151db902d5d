#pragma once

#include <memory>

#include "home/EnvironmentController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/math/Color.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/tween/Tween.h"

namespace platform {
class Renderer;
class Texture;
}  // namespace platform

namespace tessel {

// A backdrop button in the room: a preview of its backdrop that grows and lights its rim while
// pointed at, and picks its backdrop when clicked. Both wait while a tutorial plays.
class EnvironmentButton : public platform::Behaviour,
                          public platform::events::PointerEnterHandler,
                          public platform::events::PointerExitHandler,
                          public platform::events::PointerClickHandler {
public:
    static constexpr float TweenDuration = 0.4f;
    static constexpr float kHoverScale = 1.1f;
    static inline const std::string kTextureProperty = "_Texture";
    static inline const std::string kRimColorProperty = "_RimColor";
    static inline const std::string kCubeBrightnessProperty = "_CubeBrightness";

    platform::Color SelectedColor = platform::Color::Cyan();
    platform::Color32 DeselectedColor{38, 48, 75, 255};
    // Scene-set.
    EnvironmentController::EnvironmentType m_EnvType = EnvironmentController::EnvironmentType::Meadow;
    std::shared_ptr<platform::Texture> m_EnvironmentTexture;
    float m_TextureBrightness = 1.0f;
    platform::Sequence ButtonSequence;
    platform::Ref<platform::Renderer> Renderer;
    platform::MaterialPropertyBlock PropertyBlock;

    void SetRimColor(float value);
    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyPropertyBlock();
};

}  // namespace tessel
