#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace platform::ui {

class Graphic;

// The root of a tree of interface elements drawn in one plane. A world-space canvas stands in the
// scene where its entity is; a screen-space overlay canvas is drawn over the whole view, its
// rectangle stretched to the screen. Canvases are ordered by sorting order (higher in front; among
// world-space canvases of one order the farther first); a nested canvas with override sorting has
// its own order, otherwise it draws with its parent canvas. A nested canvas takes its root's mode.
class Canvas : public Behaviour {
public:
    enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, WorldSpace = 2 };

    // The root canvas's mode.
    RenderMode GetRenderMode() const;
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }

    int32_t SortingOrder() const;
    void SetSortingOrder(int32_t order) { m_SortingOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;

    // How many screen units one canvas unit covers, as a canvas scaler sets it; 1 unless set. World
    // positions divided by it are in the canvas's reference units.
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor) { m_ScaleFactor = factor; }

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
    RenderMode m_RenderMode = RenderMode::WorldSpace;
    int32_t m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_ScaleFactor = 1;
    Ref<Camera> m_WorldCamera;
};

}  // namespace platform::ui
