#pragma once

#include "content/catalogue/AppContent.h"
#include "content/catalogue/ThirdPartyExperienceData.h"

namespace tessel {

// A partner experience offered at the experience table: the members of an app, and the experience
// host's own record of the experience (never part of JSON).
class InteractiveContent : public AppContent {
public:
    // Set by the experience host to the experience's record.
    ThirdPartyExperienceData ExperienceData;

    static InteractiveContent FromJson(const platform::json::Json& json);
};

}  // namespace tessel
