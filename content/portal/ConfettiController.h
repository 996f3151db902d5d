#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

class FamilyPhotosController;

// Receives the image addresses that a picture-sharing page collected (through the page bridge's
// "SendString") and puts them on the photo wall. Nothing in the app opens that page.
class ConfettiController : public platform::Behaviour {
public:
    // The view path of the picture-sharing site.
    static inline const std::string CONFETTI_BASE_URL = "https://confetti.tessel.invalid/confetti/view/";
    // Collects the source of every image inside the page's slides and sends them as a JSON array.
    static inline const std::string CONFETTI_JS =
        "(function(){var urls=[];document.querySelectorAll('.slide img').forEach(function(img){"
        "urls.push(img.src);});window.bridge.SendString(JSON.stringify(urls));})();";

    platform::Ref<FamilyPhotosController> m_FamilyPhotosController;

    // A JSON array of image addresses; anything else is logged and ignored.
    void ReceiveString(const std::string& json);
};

}  // namespace tessel
