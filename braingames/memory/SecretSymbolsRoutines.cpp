#include "braingames/memory/SecretSymbols_GM.h"
#include "platform/log/Log.h"

namespace tessel {

// The next board, half a second after the start or an answer.
platform::Routine SecretSymbols_GM::Generator() {
    co_await platform::WaitForSeconds(kNextBoardSeconds);
    GenerateObject();
}

// For now a swap only says that it was due; the symbols stay where they are.
platform::Routine SecretSymbols_GM::ChangePosition() {
    platform::Log::Info("change");
    co_return;
}

}  // namespace tessel
