#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace tessel {

// Hosts one instance of an experience's template and restarts it on request: the old instance goes
// at once and a new one exists 0.2 s later.
class ReloadHandler : public platform::Behaviour {
public:
    static constexpr float kRecreateDelaySeconds = 0.2f;

    std::string _ExperienceToReload;  // template name
    std::string AnalyticsName;
    platform::Ref<platform::Entity> _ActiveSession;

    void ReloadExperience();

protected:
    void Start() override;

private:
    platform::Routine Reload();
};

}  // namespace tessel
