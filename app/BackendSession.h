#pragma once

#include "platform/core/Event.h"

namespace tessel {

// What the app foundation sees of the backend session: whether it is open, and the event raised each
// time a session start is accepted. The backend controller of the home scene implements it.
class IBackendSession {
public:
    virtual ~IBackendSession() = default;
    virtual bool IsSessionInitialized() const = 0;
    virtual platform::Event<>& SessionInitializedEvent() = 0;
};

}  // namespace tessel
