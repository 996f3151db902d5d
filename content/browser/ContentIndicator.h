#pragma once

#include <optional>
#include <vector>

#include "content/catalogue/ApiVideo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"

namespace platform {
class Entity;
class Renderer;
}  // namespace platform

namespace tessel {

// The 3D marker over someone in a shared room who watches a VR video: the video's thumbnail. A click
// joins them in the video.
class ContentIndicator : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    static inline platform::PerDevice<std::vector<platform::Entity*>> Indicators;

    // The marker's surface (the renderer on the same object when not set).
    platform::Ref<platform::Renderer> m_Renderer;

    const std::optional<ApiVideo>& Video() const { return _Video; }
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<ApiVideo> _Video;
};

}  // namespace tessel
