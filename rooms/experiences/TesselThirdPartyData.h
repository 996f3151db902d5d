#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// The experiences on offer, as the scene sets them up: one inactive root per experience, built by
// the experience's object template and never woken, each carrying a TesselThirdPartyExperience
// whose m_Data describes it.
struct TesselThirdPartyData {
    std::vector<platform::Ref<platform::Entity>> ThirdPartyExperiences;
};

}  // namespace tessel
