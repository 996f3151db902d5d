/*
 * Keeps one point of a line and its helper children. The anchors are placed in the point's local
 * space, so turning the point swings them across the line, and their world positions then give
 * LineCreator the vertex offsets.
 */
#include "training/platform/charts/LineCreatorPoint.h"

#include "platform/core/Entity.h"

namespace Mindloft::Charts::UI {

glm::vec3 LineCreatorPoint::Position() const {
    return entity()->Position();
}

glm::vec3 LineCreatorPoint::AnchorTopPos() const {
    return _anchorTop ? Position() - _anchorTop->Position() : glm::vec3(0);
}

glm::vec3 LineCreatorPoint::AnchorBottomPos() const {
    return _anchorBottom ? Position() - _anchorBottom->Position() : glm::vec3(0);
}

void LineCreatorPoint::SetOffset(float offset) {
    EnsureChild(_anchorTop, "AnchorTop")->SetLocalPosition({0, offset, 0});
    EnsureChild(_anchorBottom, "AnchorBottom")->SetLocalPosition({0, -offset, 0});
}

void LineCreatorPoint::SetMiddlePoint(glm::vec3 position) {
    EnsureChild(_middlePoint, "MiddlePoint")->SetLocalPosition(position);
}

// Creates the child on first use and stores it in the given member, so later calls move the same
// object.
platform::Entity* LineCreatorPoint::EnsureChild(platform::Ref<platform::Entity>& child, const char* name) {
    if (!child) {
        child = platform::Entity::Create(name, entity());
    }
    return child.Get();
}

}  // namespace Mindloft::Charts::UI
