/*
 * Registers and unregisters one listener with the event manager; a flag makes a repeated start or
 * stop do nothing.
 */
#include "toolkit/events/KFEventConsumerWrapper.h"

#include "toolkit/events/KFEventManager.h"

namespace Kettleforge::Events {

void KFEventConsumerWrapper::StartListening() {
    if (!isListening) {
        isListening = true;
        KFEventManager::StartListening(eventId, action);
    }
}

void KFEventConsumerWrapper::StopListening() {
    if (isListening) {
        isListening = false;
        KFEventManager::StopListening(eventId, action);
    }
}

}  // namespace Kettleforge::Events
