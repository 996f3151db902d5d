#include <glm/glm.hpp>

#include "braingames/memory/SecretSymbols_GM.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace tessel {

namespace {

constexpr float kSwapSpeed = 0.5f;

// A symbol of the swap is gone once an answer cleared the board: removed, about to be, or no longer
// listed (the list is emptied at once, its symbols only at the end of the frame).
bool Gone(const platform::Ref<platform::Entity>& symbol) {
    return !symbol || symbol->IsDestroyPending();
}

}  // namespace

// The next board, half a second after the start or an answer.
platform::Routine SecretSymbols_GM::Generator() {
    co_await platform::WaitForSeconds(kNextBoardSeconds);
    GenerateObject();
}

// Two different symbols of the board cross each other on straight lines and trade places in one
// second at any frame rate. A board of fewer than two symbols has no pair to swap.
platform::Routine SecretSymbols_GM::ChangePosition() {
    platform::Log::Info("change");
    const auto count = static_cast<int32_t>(allSpawnedObj.size());
    if (count < 2) {
        co_return;
    }
    int32_t first = 0;
    int32_t second = 0;
    while (first == second) {
        first = platform::Random::Range(0, count);
        second = platform::Random::Range(0, count);
    }
    const platform::Ref<platform::Entity> a = allSpawnedObj[static_cast<size_t>(first)];
    const platform::Ref<platform::Entity> b = allSpawnedObj[static_cast<size_t>(second)];
    if (Gone(a) || Gone(b)) {
        co_return;
    }
    const glm::vec3 startPos = a->Position();
    const glm::vec3 endPos = b->Position();
    float progress = 0.0f;
    while (true) {
        a->SetPosition(glm::mix(startPos, endPos, progress));
        b->SetPosition(glm::mix(endPos, startPos, progress));
        co_await platform::EndOfFrame();
        if (Gone(a) || Gone(b) || allSpawnedObj.empty()) {
            co_return;
        }
        progress += static_cast<float>(platform::Time::DeltaTime()) * kSwapSpeed * 2.0f;
        if (progress >= 1.0f) {
            a->SetPosition(endPos);
            b->SetPosition(startPos);
            co_return;
        }
    }
}

}  // namespace tessel
