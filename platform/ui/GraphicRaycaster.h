#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/EntityPose.h"
#include "platform/events/BaseRaycaster.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class Canvas;

// Hits the graphics of the canvas on its own entity, front-most (highest drawing depth) first.
// Graphics seen from behind are skipped unless ignoreReversedGraphics is off.
//
// Where each graphic lies in the world is kept from one cast to the next until the canvas's
// hierarchy version changes (anything under the canvas, or above it, moved, changed its rectangle,
// parent, activity or components). Each entity of the canvas keeps a box around everything drawn at
// or under it, children outside their parent's rectangle included, so a ray that misses the box
// skips the whole group without changing which graphics are hit.
class GraphicRaycaster : public events::BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;

    void Raycast(events::PointerEventData& eventData, std::vector<events::RaycastResult>& results) override;
    Camera* GetEventCamera() const override;
    bool HitsOneCanvas() const override { return true; }
    Canvas* GetCanvas() const;

private:
    struct Candidate {
        Graphic* graphic;
        Graphic::Hit hit;
        int depth;
    };
    // A world-space box, grown a little beyond its contents so that rounding never loses a hit.
    struct Box {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        bool empty = true;

        void Add(const glm::vec3& point);
        void Add(const Box& other);
        void Pad();
        bool MetBy(const Ray& ray, float tolerance) const;
    };
    struct CachedGraphic {
        Graphic* graphic;
        std::optional<Graphic::Placement> placement;  // none: nothing to hit
    };
    // One entity of the canvas, in drawing order (parents before children). Its own graphics are
    // [firstGraphic, ownEnd), those of its whole subtree [firstGraphic, subtreeGraphicEnd), and the
    // entity after its subtree is at subtreeEnd.
    struct Node {
        uint32_t firstGraphic = 0;
        uint32_t ownEnd = 0;
        uint32_t subtreeGraphicEnd = 0;
        uint32_t subtreeEnd = 0;
        Box bounds;
    };

    void RefreshPlacements(const Canvas& canvas);
    uint32_t AddNode(const Entity& entity, const Canvas& canvas, const EntityPose& pose);
    void CollectHits(const Ray& ray);

    std::vector<Candidate> m_Hits;  // kept between casts so that a frame allocates nothing for it
    std::vector<CachedGraphic> m_Graphics;
    std::vector<Node> m_Nodes;
    const Canvas* m_CachedCanvas = nullptr;
    uint64_t m_CachedVersion = 0;
};

}  // namespace platform::ui
