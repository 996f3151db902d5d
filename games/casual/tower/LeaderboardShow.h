#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/ui/Text.h"

namespace tessel {

// Asks the platform for the tower's top five when it starts and logs the best entry.
class LeaderboardShow : public platform::Behaviour {
public:
    static constexpr const char* leadboard = "towergod";
    static constexpr int32_t kTop = 5;

    platform::Ref<platform::ui::Text> scoreText;

    // Logs an answer's entries between two rules (nothing asks for it).
    void GetEntriesCallback(
        const platform::headsetplatform::Message<platform::headsetplatform::LeaderboardPage>& answer);

protected:
    void Start() override;
};

}  // namespace tessel
