#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace platform::ui {

class Graphic;

// A world-space canvas: the root of a tree of interface elements drawn in one plane. Canvases are
// ordered by sorting order (higher in front); a nested canvas with override sorting has its own
// order, otherwise it draws with its parent canvas.
class Canvas : public Behaviour {
public:
    int32_t SortingOrder() const;
    void SetSortingOrder(int32_t order) { m_SortingOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    bool IsRootCanvas() const;
    Canvas* RootCanvas();

    // The camera that turns screen points into rays for this canvas; it may be disabled.
    Camera* WorldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { m_WorldCamera = camera; }

    // Graphics that belong to this canvas (not to a nested one), in drawing order: the first is
    // drawn first, the last in front.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Brings the layout of every canvas of the current device up to date at once.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;

private:
    int32_t m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    Ref<Camera> m_WorldCamera;
};

}  // namespace platform::ui
