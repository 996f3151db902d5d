#include "braingames/memory/SS_CheckAns.h"

#include "platform/core/World.h"

namespace tessel {

void SS_CheckAns::Start() {
    ss = platform::FindFirst<SecretSymbols_GM>();
}

// A click can come before the symbol's start, in the frame its board was built.
void SS_CheckAns::Check() {
    if (!ss) {
        ss = platform::FindFirst<SecretSymbols_GM>();
    }
    if (ss) {
        ss->CheckAns(entity());
    }
}

}  // namespace tessel
