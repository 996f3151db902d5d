/*
 * Pointer events drive the label popup, a fading float on the globe's material and, on a click,
 * the globe's content. ContinentName links them: it is the label's text, the source of the
 * material property's name and the key handed to the globe. Popup, renderer and globe are checked
 * at each use, so a marker lacking one still does the rest.
 */
#include "home/globe/ContinentMarker.h"

#include <algorithm>

#include "home/globe/Popup.h"
#include "home/globe/TravelGlobeBehaviour.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace tessel {

void ContinentMarker::Start() {
    if (!m_button) {
        m_button = platform::Ref<platform::ui::Button>(entity()->GetComponent<platform::ui::Button>());
    }
    if (!RectTransform) {
        RectTransform =
            platform::Ref<platform::ui::RectTransform>(entity()->GetComponent<platform::ui::RectTransform>());
    }
}

std::string ContinentMarker::ContinentProperty() const {
    std::string name = ContinentName;
    // "North America" becomes "_NorthAmerica".
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return "_" + name;
}

void ContinentMarker::OnPointerEnter(platform::events::PointerEventData& /*eventData*/) {
    Popup* popup = CityPopup.Get();
    if (popup) {
        popup->SetPopupState(Popup::POPUPSTATE::OPEN);
    }
    LightContinent(1.0f);
    if (popup) {
        if (platform::Entity* place = m_PopupPositioningObject.Get()) {
            popup->entity()->SetPosition(place->Position());
        }
        popup->ChangeText(ContinentName);
    }
}

void ContinentMarker::OnPointerExit(platform::events::PointerEventData& /*eventData*/) {
    if (Popup* popup = CityPopup.Get()) {
        popup->SetPopupState(Popup::POPUPSTATE::CLOSED);
    }
    LightContinent(0.0f);
}

void ContinentMarker::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    // The qualified name is needed because the member of the same name hides the class here.
    tessel::TravelGlobeBehaviour* globe = TravelGlobeBehaviour.Get();
    // A click that arrives during a drag is dropped, so turning the globe does not open content.
    if (globe && !globe->m_IsDragging) {
        globe->ShowContentForContinent(ContinentName);
    }
}

void ContinentMarker::ChangeState() {
    m_cityMarkerState =
        m_cityMarkerState == CITYMARKERSTATE::ACTIVE ? CITYMARKERSTATE::INACTIVE : CITYMARKERSTATE::ACTIVE;
}

void ContinentMarker::LightContinent(float value) {
    platform::Renderer* renderer = globeRenderer.Get();
    if (!renderer) {
        return;
    }
    // Ends the earlier fade first; otherwise a quick enter and exit would leave two tweens writing
    // the same property.
    m_LightTween.Kill();
    m_LightTween = platform::Tweens::MaterialFloat(renderer->GetMaterial().get(), value, ContinentProperty(),
                                                   kLightSeconds)
                       .SetTarget(this);
}

void ContinentMarker::OnDestroy() {
    m_LightTween.Kill();
}

}  // namespace tessel
