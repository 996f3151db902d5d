/*
 * Writes an entity's local position, rotation and scale to a relay stream, or reads them back and
 * applies them at once. The three switches decide which values are sent and which are asked for,
 * so both ends need the same settings and the same order.
 */
#include "platform/relay/TransformSync.h"

#include "platform/core/Entity.h"

namespace platform::relay {

void TransformSync::OnSerializeView(RelayStream& stream, NetworkView& /*view*/) {
    Entity* e = entity();
    if (stream.IsWriting()) {
        if (m_SynchronizePosition) {
            stream.Send(e->LocalPosition());
        }
        if (m_SynchronizeRotation) {
            stream.Send(e->LocalRotation());
        }
        if (m_SynchronizeScale) {
            stream.Send(e->LocalScale());
        }
        return;
    }
    // Set by any read, even one that yields no value.
    m_Received = true;
    if (m_SynchronizePosition) {
        if (auto position = stream.Receive<glm::vec3>()) {
            e->SetLocalPosition(*position);
        }
    }
    if (m_SynchronizeRotation) {
        if (auto rotation = stream.Receive<glm::quat>()) {
            e->SetLocalRotation(*rotation);
        }
    }
    if (m_SynchronizeScale) {
        if (auto scale = stream.Receive<glm::vec3>()) {
            e->SetLocalScale(*scale);
        }
    }
}

}  // namespace platform::relay
