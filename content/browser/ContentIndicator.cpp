/*
 * Puts a thumbnail marker into the shared room from the video record in its creation datum. Start
 * reads the record once, and only a marker with a video loads a picture, faces the camera and
 * joins the per-device list; a click sends the owner's actor number and the video's JSON to the
 * video sync.
 */
#include "content/browser/ContentIndicator.h"

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "content/browser/IndicatorDatum.h"
#include "content/images/ImageLoading.h"
#include "platform/core/Entity.h"
#include "platform/render/Renderer.h"

namespace tessel {

void ContentIndicator::Start() {
    if (!m_Renderer) {
        m_Renderer = GetComponent<platform::Renderer>();
    }
    _Video = IndicatorDatum::ReadVideo(*entity());
    if (!_Video) {
        if (m_Renderer) {
            m_Renderer->SetEnabled(false);
        }
        return;
    }
    ImageLoading::LoadImageIntoRenderer(_Video->ThumbnailPath(), m_Renderer, 1.0f, nullptr, {}, true);
    CameraController::TurnObjectToFaceCamera(entity(), true);
    Indicators->push_back(entity());
    IndicatorDatum::InstallIndicatorLists();
}

void ContentIndicator::OnDestroy() {
    IndicatorDatum::Remove(*Indicators, entity());
}

void ContentIndicator::OnPointerClick(platform::events::PointerEventData&) {
    // Without a record there is no video to send, so the click does nothing.
    if (_Video) {
        Seam<VrVideoSyncView>::Get().JoinUserInVideo(IndicatorDatum::OwnerActor(*entity()),
                                                     _Video->ToJsonText());
    }
}

}  // namespace tessel
