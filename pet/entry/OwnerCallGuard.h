#pragma once

#include <string>

namespace platform::relay {
class NetworkView;
struct CallInfo;
}  // namespace platform::relay

namespace tessel {

// Remote calls that change an object are honoured only from the player who owns its view: any peer
// can send a call by name, so without this check one user could switch another user's objects.
struct OwnerCallGuard {
    // True for the owner's calls and for objects that are not shared; otherwise logs
    // "Dropped "<call>" for <what> from player <sender>, who does not own it" and gives false.
    static bool SentByOwner(const platform::relay::NetworkView* view, const platform::relay::CallInfo& info,
                            const char* callName, const std::string& what);
};

}  // namespace tessel
