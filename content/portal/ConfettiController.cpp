/*
 * Turns the JSON text sent by the picture page into a list of addresses and hands it to the photo
 * wall.
 */
#include "content/portal/ConfettiController.h"

#include <optional>
#include <vector>

#include "content/portal/FamilyPhotosController.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace tessel {

void ConfettiController::ReceiveString(const std::string& json) {
    std::optional<platform::json::Json> parsed = platform::json::Parse(json);
    std::vector<std::string> urls;
    bool readable = parsed && parsed->is_array();
    // Stops at the first entry that is not a string, and that one entry rejects the whole list. An
    // empty array counts as readable and is passed on as an empty list.
    for (size_t i = 0; readable && i < parsed->size(); ++i) {
        readable = (*parsed)[i].is_string();
        if (readable) {
            urls.push_back((*parsed)[i].get<std::string>());
        }
    }
    if (!readable) {
        platform::Log::Warning("The picture page sent something that is not a list of addresses");
        return;
    }
    if (m_FamilyPhotosController) {
        m_FamilyPhotosController->SetPhotosFromUrlArray(urls);
    }
}

}  // namespace tessel
