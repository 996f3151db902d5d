#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
class Renderer;
}  // namespace platform

namespace tessel {

class CairnController;

// The paged guide beside the cairn: a small book of pages with next and previous buttons, opened
// and closed by a click, glowing while pointed at. Opening or closing it ends guided breathing.
class MirtGuideController : public platform::Behaviour,
                            public platform::events::PointerEnterHandler,
                            public platform::events::PointerExitHandler,
                            public platform::events::PointerClickHandler {
public:
    static constexpr const char* kGlowName = "Glow";

    bool IsSelected = false;
    platform::Tween m_GlowFadeTween;
    platform::Ease m_EaseType = platform::Ease::Linear;
    float m_Duration = 0.5f;
    // The renderer of the child "Glow", found at start.
    platform::Ref<platform::Renderer> m_GlowRenderer;
    int32_t m_CurrentIndex = 0;
    platform::Ref<platform::Entity> m_FadingPanel;
    // Scene-set.
    std::vector<platform::Ref<platform::Entity>> m_Pages;
    platform::Ref<platform::Entity> m_GuideCanvasObj;
    platform::Ref<platform::Entity> m_NextPageObj;
    platform::Ref<platform::Entity> m_PrevPageObj;
    platform::Ref<CairnController> m_Cairn;

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;
    void SetNext();
    void SetPrevious();
    // The remainder of x by m, never negative.
    static int32_t mod(int32_t x, int32_t m);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HidePages();
    void ShowPage(int32_t index);
    void ShowGlow(bool shown);
    static void SetShown(const platform::Ref<platform::Entity>& object, bool shown);
};

}  // namespace tessel
