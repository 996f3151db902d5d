/*
 * Turns object names into analytics details and writes dock events under the name of their enum
 * value.
 */
#include "home/ui/DockEvents.h"

#include <optional>

#include "app/seams/AppSeams.h"
#include "platform/text/EnumNames.h"

namespace tessel {

std::string DockButtonDetails(const std::string& objectName) {
    static constexpr std::string_view kBtn = "Btn";
    std::string details = objectName;
    // The search resumes where the text was cut, so "BtnHelpBtn" becomes "Help".
    for (size_t at = details.find(kBtn); at != std::string::npos; at = details.find(kBtn, at)) {
        details.erase(at, kBtn.size());
    }
    return details;
}

void WriteDockEvent(AnalyticsController::EventType type, const std::string& details) {
    Seam<AnalyticsView>::Get().WriteEvent(platform::EnumToString(type), details, std::nullopt);
}

}  // namespace tessel
