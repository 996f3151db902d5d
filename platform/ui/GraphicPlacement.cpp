/*
 * Joins a pose with a graphic's local rectangle, inverting the matrix once so that repeated hit
 * tests on a kept placement need not.
 */
#include "platform/ui/GraphicPlacement.h"

namespace platform::ui {

std::optional<Graphic::Placement> PlaceGraphic(const Graphic& graphic, const EntityPose& pose) {
    const RectTransform* rect = graphic.GetRectTransform();
    if (!rect) {
        return std::nullopt;
    }
    return Graphic::Placement{pose.position, pose.rotation * glm::vec3(0, 0, 1), pose.localToWorld,
                              glm::inverse(pose.localToWorld), rect->Rect()};
}

}  // namespace platform::ui
