/*
 * Decides whether a remote call may act by comparing its sender with the owner of the view.
 */
#include "pet/entry/OwnerCallGuard.h"

#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"

namespace tessel {

bool OwnerCallGuard::SentByOwner(const platform::relay::NetworkView* view,
                                 const platform::relay::CallInfo& info, const char* callName,
                                 const std::string& what) {
    // The null test must come first; a view id of 0 counts as not shared. With owner 2, a call
    // from player 3 is logged and refused.
    if (!view || view->ViewId() == 0 || info.sender == view->OwnerActor()) {
        return true;
    }
    platform::Log::Warning(std::string("Dropped \"") + callName + "\" for " + what + " from player " +
                           std::to_string(info.sender) + ", who does not own it");
    return false;
}

}  // namespace tessel
