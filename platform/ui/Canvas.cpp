/*
 * Answers which canvas an element belongs to and in what order things are drawn, by walking the
 * entity tree: down for graphics, up for the root canvas and sorting order. Nothing is cached, so
 * each call reflects the current hierarchy.
 */
#include "platform/ui/Canvas.h"

#include <utility>

#include "platform/core/Entity.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform::ui {
namespace {
// Parents come before children and siblings keep their order, so a child is drawn over its parent.
// An inactive entity drops its whole subtree.
void CollectGraphics(const Entity* entity, const Canvas* canvas, std::vector<Graphic*>& out) {
    if (!entity->ActiveInHierarchy()) {
        return;
    }
    Canvas* own = entity->GetComponent<Canvas>();
    if (own && own != canvas) {
        return;  // a nested canvas draws its own graphics
    }
    for (Graphic* g : entity->GetComponents<Graphic>()) {
        out.push_back(g);
    }
    for (const Entity* child : entity->Children()) {
        CollectGraphics(child, canvas, out);
    }
}
}  // namespace

// The climb stops at the first canvas that overrides sorting or is the root: under a root of order
// 5, a nested canvas set to 9 reports 5 unless it overrides.
int32_t Canvas::SortingOrder() const {
    if (m_OverrideSorting || IsRootCanvas()) {
        return m_SortingOrder;
    }
    Entity* parent = entity()->Parent();
    Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->SortingOrder() : m_SortingOrder;
}

bool Canvas::IsRootCanvas() const {
    Entity* parent = entity()->Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
    // as_const picks the const overload; without it this would call itself forever.
    return const_cast<Canvas*>(std::as_const(*this).RootCanvas());
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Entity* e = entity()->Parent(); e; e = e->Parent()) {
        if (const Canvas* c = e->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

Canvas::RenderMode Canvas::GetRenderMode() const {
    return RootCanvas()->m_RenderMode;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    CollectGraphics(entity(), this, graphics);
    return graphics;
}

void Canvas::ForceUpdateCanvases() {
    LayoutRebuilder::RebuildAllCanvases();
}

void Canvas::Awake() {
    LayoutRebuilder::EnsureFrameUpdates();
    CanvasRenderer::EnsureRegistered();
}

}  // namespace platform::ui
