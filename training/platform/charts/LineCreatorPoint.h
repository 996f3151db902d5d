#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Mindloft::Charts::UI {

// One point of a line strip, with the two anchors that give its vertices ("AnchorTop" and
// "AnchorBottom", half the width above and below it) and the "MiddlePoint" child of inner points.
class LineCreatorPoint : public platform::Behaviour {
public:
    std::optional<glm::vec3> LastPoint;
    std::optional<glm::vec3> NextPoint;
    std::optional<glm::vec3> MiddlePoint;  // never set: the middle offset lives in its child object

    glm::vec3 Position() const;
    // From the anchor to the point, in world space.
    glm::vec3 AnchorTopPos() const;
    glm::vec3 AnchorBottomPos() const;

    void SetOffset(float offset);
    void SetMiddlePoint(glm::vec3 position);

    platform::Entity* AnchorTop() const { return _anchorTop.Get(); }
    platform::Entity* AnchorBottom() const { return _anchorBottom.Get(); }
    platform::Entity* MiddlePointObject() const { return _middlePoint.Get(); }

private:
    platform::Entity* EnsureChild(platform::Ref<platform::Entity>& child, const char* name);

    platform::Ref<platform::Entity> _anchorTop;
    platform::Ref<platform::Entity> _anchorBottom;
    platform::Ref<platform::Entity> _middlePoint;
};

}  // namespace Mindloft::Charts::UI
