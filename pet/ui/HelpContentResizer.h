#pragma once

#include <vector>

#include "pet/ui/OrientationLayoutAdjuster.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class GridLayoutGroup;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace tessel {

// Lays the help texts out side by side, one grid cell each, over the container's width: only the
// texts that say something take a cell, a lone one centred, two or more from the left. The texts
// are hidden while the grid settles and shown again a few frames later.
class HelpContentResizer : public OrientationLayoutAdjuster {
public:
    // The texts get their words a frame or two after the layout asks; this waits that long.
    static constexpr double kFramesBeforeShowing = 3.0;

    std::vector<platform::Ref<platform::ui::Text>> TextFlows;
    platform::Ref<platform::ui::GridLayoutGroup> ContainerGridLayout;
    platform::Ref<platform::ui::RectTransform> ContainerRectTransform;

    // The grid laid out for `count` cells side by side (at least one).
    void LayOutCells(int count);

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void AdjustLayoutForAspect(ScreenAspect aspect) override;

private:
    void SetTextsShown(bool shown);
    void ShowTheTextsThatSaySomething();

    platform::Tween m_Settle;
};

}  // namespace tessel
