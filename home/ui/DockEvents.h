#pragma once

#include <string>

#include "app/AnalyticsController.h"

namespace tessel {

// The analytics detail of a dock button: its object's name with every "Btn" taken out.
std::string DockButtonDetails(const std::string& objectName);
void WriteDockEvent(AnalyticsController::EventType type, const std::string& details);

}  // namespace tessel
