/*
 * Finds an object by name and offers the message to each of its components that can receive one,
 * with the object's device made current meanwhile.
 */
#include "platform/services/NamedMessages.h"

#include "platform/core/World.h"

namespace platform::services {

bool SendMessageToObject(const std::string& objectName, const std::string& method,
                         const std::string& argument) {
    Entity* target = FindEntity(objectName);
    if (!target) {
        return false;
    }
    DeviceScope scope(target->GetDevice());
    bool delivered = false;
    for (Component* component : target->GetComponents<Component>()) {
        if (auto* receiver = dynamic_cast<MessageReceiver*>(component)) {
            // The call stands left of || so that later receivers still get the message after one
            // has taken it.
            delivered = receiver->ReceiveMessage(method, argument) || delivered;
        }
    }
    return delivered;
}

}  // namespace platform::services
