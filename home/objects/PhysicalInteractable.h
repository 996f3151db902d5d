#pragma once

#include <cstdint>
#include <string>

#include "content/catalogue/ContentType.h"
#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"

namespace tessel {

// A room object that stands for some content: clicked, it writes a usage event and opens the
// content carousel on its key's content; clicked again while that content is shown, it closes the
// carousel. The carousel is the home scene's one carousel, reached through its view.
class PhysicalInteractable : public platform::Behaviour, public platform::events::PointerClickHandler {
public:
    static constexpr const char* kFirmKey = "MIRT";
    static constexpr const char* kTravelAppKey = "wander";
    static constexpr const char* kInteractivesKey = "Interactives";
    static constexpr float kDelayedSetContentKeySeconds = 0.15f;
    // The tutorials during which room objects refuse clicks: the controls tutorial and the tour.
    static constexpr int32_t kControlsTutorial = 0;
    static constexpr int32_t kGuidedTour = 1;
    // The headset types whose store id of the travel app is configured.
    static constexpr int32_t kQuestHeadset = 8;
    static constexpr int32_t kGoHeadset = 7;

    // Scene-set.
    ContentType m_ContentType = ContentType::VrVideo;
    // The category or content key, also the usage event's details.
    std::string m_ContentKey;
    std::string m_ObjectGuid;
    // The firm's own video to show, by its index in the key's category.
    int32_t m_ContentIndex = 0;
    // Shows the one video of m_HardcodedJson (an ApiVideo record) instead of the catalogue's.
    bool m_IsHardcoded = false;
    std::string m_HardcodedJson;
    bool alternateTitle = false;
    // The title the carousel shows instead of the key's.
    std::string alternateTitleString;

    void OnPointerClick(platform::events::PointerEventData& eventData) override;
    void OnClick();

    void ShowHardcodedContent();
    void ShowMirtVideo();
    void ShowVrVideosPanel();
    void ShowAppsPanel();
    void ShowFlatVideosPanel();
    void ShowInteractivesPanel();
    void DelayedSetContentKey();

    // In local-files mode an app opens only once the internet is known to be there (a check still
    // under way does not count).
    static bool AppWaitsForVerifiedInternet(ContentType type);

    // The travel app's store id for a headset type; none for a headset without one.
    static std::string TravelAppStoreId(int32_t headsetType);

private:
    // True (and the refusal flashed) while a tutorial keeps room objects from reacting.
    bool RefusedByTutorial() const;
    bool WaitsForVerifiedInternet() const;
    void ShowContent();
};

}  // namespace tessel
