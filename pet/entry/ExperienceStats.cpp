/*
 * Builds the parameter list of a usage event and hands it to the stats reporter. The location is
 * looked up anew at each report, so an event carries the id of that moment.
 */
#include "pet/entry/ExperienceStats.h"

#include "navmesh/ar/ARCloudFacade.h"
#include "toolkit/data/StatsReporter.h"

namespace tessel {

std::string ExperienceStats::LocationIdText() {
    Brightwarp::ARCloudFacade* facade = Brightwarp::ARCloudFacade::Instance();
    return facade && facade->LocationID ? *facade->LocationID : std::string();
}

void ExperienceStats::Report(const std::string& eventName, platform::AnalyticsParameters extra) {
    platform::AnalyticsParameters parameters{{"LocationID", LocationIdText()}};
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    Kettleforge::StatsReporter::CustomEvent(eventName, parameters);
}

}  // namespace tessel
