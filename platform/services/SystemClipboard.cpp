/*
 * A pause request does nothing beyond writing one info line.
 */
#include "platform/services/SystemClipboard.h"

#include "platform/log/Log.h"

namespace platform::services {

void Debugger::RequestPause() {
    Log::Info(kPauseRequestedLine);
}

}  // namespace platform::services
