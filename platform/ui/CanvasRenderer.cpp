#include "platform/ui/CanvasRenderer.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/PerDevice.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/ScreenCanvases.h"

namespace platform::ui {
namespace {

PerDevice<bool> gRegistered;
// Graphics already named for having no canvas above them: each is named once.
PerDevice<std::set<int64_t>> gWarnedWithoutCanvas;

// A graphic outside every canvas is never drawn; templates often make graphics first and put them
// under a canvas afterwards, so this is judged when a picture is drawn rather than at creation.
void WarnOfGraphicsWithoutCanvas() {
    for (const Graphic* graphic : FindAll<Graphic>(false)) {
        if (!graphic->IsActiveAndEnabled() || graphic->GetCanvas() ||
            !gWarnedWithoutCanvas->insert(graphic->InstanceId()).second) {
            continue;
        }
        Log::Warning("[UI] " + std::string(CanvasRenderer::kGraphicWithoutCanvas) + " \"" +
                     graphic->entity()->Path() + "\": it is not drawn");
    }
}

// A canvas that draws its own batch: a root canvas, or a nested one with its own sorting order.
bool DrawsOwnBatch(const Canvas& canvas) {
    return canvas.IsRootCanvas() || canvas.OverrideSorting();
}

// Shown when it and every canvas above it are enabled on an active entity.
bool IsShown(const Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled()) {
        return false;
    }
    for (const Entity* e = canvas.entity()->Parent(); e; e = e->Parent()) {
        if (const Canvas* above = e->GetComponent<Canvas>(); above && !above->Enabled()) {
            return false;
        }
    }
    return true;
}

// The graphics of a batch in drawing order: depth first in hierarchy order, through nested canvases
// that draw with it, past those that draw their own batch.
void PaintSubtree(const Entity& entity, const Canvas& batch, CanvasPainter& painter) {
    if (!entity.ActiveInHierarchy()) {
        return;
    }
    if (const Canvas* own = entity.GetComponent<Canvas>(); own && own != &batch) {
        if (DrawsOwnBatch(*own) || !own->Enabled()) {
            return;
        }
    }
    const RectClip* clip = entity.GetComponent<RectClip>();
    if (clip) {
        painter.PushClip(*clip);
    }
    for (const Graphic* graphic : entity.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) {
            graphic->Paint(painter);
        }
    }
    for (const Entity* child : entity.Children()) {
        PaintSubtree(*child, batch, painter);
    }
    if (clip) {
        painter.PopClip();
    }
}

void DrawCanvases(Rasterizer& rasterizer, Canvas::RenderMode mode) {
    const Camera& camera = rasterizer.GetCamera();
    glm::vec3 eye = camera.entity()->Position();
    struct Batch {
        Canvas* canvas;
        int32_t order;
        float distance;
    };
    std::vector<Batch> batches;
    for (Canvas* canvas : FindAll<Canvas>(false)) {
        if (!DrawsOwnBatch(*canvas) || canvas->GetRenderMode() != mode || !IsShown(*canvas)) {
            continue;
        }
        if (mode == Canvas::RenderMode::WorldSpace &&
            !(camera.cullingMask & (1 << canvas->entity()->Layer()))) {
            continue;
        }
        batches.push_back({canvas, canvas->SortingOrder(), glm::length(canvas->entity()->Position() - eye)});
    }
    std::stable_sort(batches.begin(), batches.end(), [mode](const Batch& a, const Batch& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return mode == Canvas::RenderMode::WorldSpace && a.distance > b.distance;
    });
    for (const Batch& batch : batches) {
        CanvasPainter painter(rasterizer, *batch.canvas->RootCanvas());
        PaintSubtree(*batch.canvas->entity(), *batch.canvas, painter);
    }
}

}  // namespace

void CanvasRenderer::EnsureRegistered() {
    if (gRegistered.Get()) {
        return;
    }
    gRegistered = true;
    Rasterizer::AddDrawer(DrawWorldCanvases, Rasterizer::Stage::World);
    Rasterizer::AddDrawer(DrawOverlayCanvases, Rasterizer::Stage::Overlay);
    Screen::OnSizeChanged().Add(FitScreenCanvasesToScreen);
}

void CanvasRenderer::DrawWorldCanvases(Rasterizer& rasterizer) {
    WarnOfGraphicsWithoutCanvas();
    DrawCanvases(rasterizer, Canvas::RenderMode::WorldSpace);
}

void CanvasRenderer::DrawOverlayCanvases(Rasterizer& rasterizer) {
    if (rasterizer.DrawsToScreen()) {
        DrawCanvases(rasterizer, Canvas::RenderMode::ScreenSpaceOverlay);
    }
}

}  // namespace platform::ui
