/*
 * Carries out a hotspot's hover, leave and click by passing each on to the audio manager, the
 * position controller, the help canvas and analytics. It keeps no state of its own. The audio
 * manager and the controller may each be absent, and the remaining steps still run.
 */
#include "home/teleport/HotspotActions.h"

#include "app/AnalyticsController.h"
#include "app/feedback/TesselAudioManager.h"
#include "app/seams/AppSeams.h"
#include "home/TesselPositionController.h"
#include "platform/core/Entity.h"
#include "platform/text/EnumNames.h"

namespace tessel::Position::HotspotActions {
namespace {

// The event is written under its enumerator's name.
void WriteEvent(AnalyticsController::EventType type, const std::optional<std::string>& details) {
    Seam<AnalyticsView>::Get().WriteEvent(platform::EnumToString(type), details, std::nullopt);
}

}  // namespace

void ShowHover(platform::Entity* hotspot, TesselPositionController* controller, UserPosition position) {
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        glm::vec3 at = hotspot->Position();
        audio->PlayClipAtPoint(audio->HoverTeleportAudioClip, at.x, at.y, at.z, true);
    }
    if (controller) {
        controller->ShowTeleportationMarkerForPosition(position);
    }
}

void HideHover(TesselPositionController* controller) {
    if (controller) {
        controller->HideTeleportationMarkers();
    }
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->StopAudioClip();
    }
}

void TeleportTo(platform::Entity* hotspot, TesselPositionController* controller, UserPosition position) {
    HelpCanvasView& help = Seam<HelpCanvasView>::Get();
    // Asked before ForceClose below, while the canvas still shows whether the introduction was
    // open; closing first would lose that event.
    if (help.IsActive()) {
        WriteEvent(AnalyticsController::EventType::ClosedIntroduction, std::nullopt);
    }
    // The details hold the destination's name, such as Travel. The click is recorded even without
    // a controller to move the user.
    WriteEvent(AnalyticsController::EventType::ClickedTeleportHotspot, platform::EnumToString(position));
    // The introduction's close was written just above: close it without a second event.
    help.ForceClose();
    if (controller) {
        controller->SetUserPosition(position);
    }
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->TeleportationOrInteractableClicked(true, hotspot);
    }
}

}  // namespace tessel::Position::HotspotActions
