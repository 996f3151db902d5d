/*
 * Turns a click on a room object into carousel content. OnClick passes a row of gates (tutorial,
 * internet, same key) and then ShowContent picks one panel method by the hardcoded flag, the
 * firm's key and the content type. The panel methods look the key up in the catalogue tables, turn
 * the records into entries and hand them to the carousel. The static CurrentKey is the state
 * shared with the carousel: it tells a later click whether this object's content is the one on
 * show.
 */
#include "home/objects/PhysicalInteractable.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/AnalyticsController.h"
#include "app/AppConfig.h"
#include "app/BuildManager.h"
#include "app/VerifyConnectionController.h"
#include "app/feedback/TesselAudioManager.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "content/browser/ContentBrowserController.h"
#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/ContentCategory.h"
#include "content/catalogue/PlatformContentController.h"
#include "home/tutorials/TutorialTourPanel.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/EnumNames.h"

namespace tessel {
namespace {

using Entries = std::vector<std::shared_ptr<IPlatformContent>>;

template <typename Record>
Entries EntriesOf(const std::vector<std::shared_ptr<Record>>& records) {
    // Copies the pointers, converted to the interface type, not the records: a change to a record
    // is seen through the entries as well.
    return Entries(records.begin(), records.end());
}

ContentBrowserView& Carousel() {
    return Seam<ContentBrowserView>::Get();
}

// One tile per subcategory that has VR videos, showing its first video's thumbnail.
Entries SubcategoryTiles(const VideoTable& videos, const std::vector<std::string>& subcategories) {
    Entries tiles;
    for (const std::string& subcategory : subcategories) {
        // A subcategory that is unknown, empty or starts with a null video gives no tile. Of
        // Beaches, Lakes and Forests with no videos for Lakes, two tiles remain, in the mapping's
        // order.
        const std::vector<ApiVideoPtr>* list = videos.Find(subcategory);
        if (!list || list->empty() || !list->front()) {
            continue;
        }
        auto tile = std::make_shared<ContentCategory>();
        tile->SetName(subcategory);
        tile->SetCategory(subcategory);
        tile->SetThumbnailPath(list->front()->ThumbnailPath());
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

}  // namespace

std::string PhysicalInteractable::TravelAppStoreId(int32_t headsetType) {
    const AppConfig& config = AppConfig::Current();
    switch (headsetType) {
        case kQuestHeadset:
            return config.GetString("travelApp.questStoreId");
        case kGoHeadset:
            return config.GetString("travelApp.goStoreId");
        default:
            return "";
    }
}

void PhysicalInteractable::OnPointerClick(platform::events::PointerEventData&) {
    OnClick();
}

// The order of the steps is the behaviour: the quick menu closes even if the click is then
// refused, a tutorial's refusal leaves no usage event, and a click that waits for the internet is
// still recorded and heard.
void PhysicalInteractable::OnClick() {
    Seam<QuickMenuView>::Get().ForceClose();
    if (RefusedByTutorial()) {
        return;
    }
    Seam<AnalyticsView>::Get().WriteEvent(
        platform::EnumToString(AnalyticsController::EventType::ClickedObject), m_ContentKey, std::nullopt);
    // The sound is optional: without an audio manager the click goes on.
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->TeleportationOrInteractableClicked(false, entity());
    }
    if (WaitsForVerifiedInternet()) {
        return;
    }
    // No key means that nothing is shown, so the comparison needs a value first. It ignores case:
    // "MUSIC" closes the carousel for an object with the key "Music".
    const std::optional<std::string>& shownKey = *ContentBrowserController::CurrentKey;
    if (shownKey && platform::text::EqualsIgnoreCase(*shownKey, m_ContentKey)) {
        // Returns before the key and the timer are set, so a closing click does not bring the key
        // back.
        Carousel().Hide();
        return;
    }
    ShowContent();
    // Set whatever ShowContent did, also when it found nothing to show.
    ContentBrowserController::CurrentKey = m_ContentKey;
    // The carousel forgets its key shortly after it closes; a close under way must not win.
    Invoke("DelayedSetContentKey", kDelayedSetContentKeySeconds, [this] { DelayedSetContentKey(); });
}

// Needs both a playing tutorial and one of the two blocking indices: with tutorial 2 playing,
// clicks go through.
bool PhysicalInteractable::RefusedByTutorial() const {
    const TutorialView& tutorials = Seam<TutorialView>::Get();
    if (!tutorials.IsTutorialPlaying()) {
        return false;
    }
    const int32_t tutorial = tutorials.ActiveTutorialIndex();
    if (tutorial != kControlsTutorial && tutorial != kGuidedTour) {
        return false;
    }
    Seam<TutorialStageView>::Get().FlashNotification(TutorialTourPanel::ObjectBlockNotification);
    return true;
}

// All three conditions must hold for the app to wait. Other content types pass at once, and so do
// apps outside local-files mode.
bool PhysicalInteractable::AppWaitsForVerifiedInternet(ContentType type) {
    return type == ContentType::App && BuildManager::IsUsingLocalFiles() &&
           *VerifyConnectionController::CurrentInternetState !=
               VerifyConnectionController::InternetState::NetVerified;
}

bool PhysicalInteractable::WaitsForVerifiedInternet() const {
    return AppWaitsForVerifiedInternet(m_ContentType);
}

// The first match wins: the hardcoded record goes before the firm's key, and that key before the
// type. An object with the key "mirt" and the type App therefore shows a video.
void PhysicalInteractable::ShowContent() {
    if (m_IsHardcoded) {
        ShowHardcodedContent();
        return;
    }
    if (platform::text::EqualsIgnoreCase(m_ContentKey, kFirmKey)) {
        ShowMirtVideo();
        return;
    }
    switch (m_ContentType) {
        case ContentType::VrVideo:
            ShowVrVideosPanel();
            break;
        case ContentType::App:
            ShowAppsPanel();
            break;
        case ContentType::FlatVideo:
            ShowFlatVideosPanel();
            break;
        case ContentType::Interactive:
            ShowInteractivesPanel();
            break;
        // The remaining types open no panel; the click has been recorded all the same.
        default:
            break;
    }
}

void PhysicalInteractable::ShowHardcodedContent() {
    std::optional<platform::json::Json> parsed = platform::json::Parse(m_HardcodedJson);
    // Text that parses is not enough: "[1, 2]" is valid JSON but no object, and is turned down
    // like broken text.
    if (!parsed || !parsed->is_object()) {
        platform::Log::Warning("Room object " + m_ContentKey +
                               ": its video record is not a video; nothing shown");
        return;
    }
    auto video = std::make_shared<ApiVideo>(ApiVideo::FromJson(*parsed));
    Carousel().GenerateContentButtons({video}, ContentType::VrVideo, m_ContentKey, alternateTitleString);
    Carousel().Show();
}

void PhysicalInteractable::ShowMirtVideo() {
    const auto& videos = *PlatformContentController::VrVideos;
    const std::vector<ApiVideoPtr>* category = videos ? videos->Find(m_ContentKey) : nullptr;
    // The order matters: the category is checked for null before its size is read, and a negative
    // index is caught before the cast to an unsigned type.
    if (!category || m_ContentIndex < 0 || static_cast<size_t>(m_ContentIndex) >= category->size()) {
        platform::Log::Warning("Room object " + m_ContentKey + ": no VR video " +
                               std::to_string(m_ContentIndex) + " in its category (" +
                               std::to_string(category ? category->size() : 0) + " videos); nothing shown");
        return;
    }
    Carousel().GenerateContentButtons({(*category)[static_cast<size_t>(m_ContentIndex)]},
                                      ContentType::VrVideo, m_ContentKey, alternateTitleString);
    Carousel().Show();
}

// A mapping with subcategories takes precedence over the key's own videos. One without them, or no
// mapping at all, falls back to those videos, and with neither the carousel is left as it is.
void PhysicalInteractable::ShowVrVideosPanel() {
    const auto& videos = *PlatformContentController::VrVideos;
    const auto& mappings = *PlatformContentController::CategoryMappings;
    // Both branches need the video table, since the tiles take their thumbnails from it too.
    if (!videos) {
        return;
    }
    const CategoryMapping* mapping = nullptr;
    if (mappings) {
        auto it = mappings->find(m_ContentKey);
        mapping = it == mappings->end() ? nullptr : &it->second;
    }
    const std::vector<ApiVideoPtr>* own = videos->Find(m_ContentKey);
    if (mapping && !mapping->Subcategories.empty()) {
        Carousel().GenerateContentButtons(SubcategoryTiles(*videos, mapping->Subcategories),
                                          ContentType::ContentCategory, m_ContentKey, alternateTitleString);
    } else if (own) {
        Carousel().GenerateContentButtons(EntriesOf(*own), ContentType::VrVideo, m_ContentKey,
                                          alternateTitleString);
    } else {
        return;
    }
    Carousel().Show();
}

void PhysicalInteractable::ShowAppsPanel() {
    const auto& apps = *PlatformContentController::Apps;
    const std::vector<AppContentPtr>* list = apps ? apps->Find(m_ContentKey) : nullptr;
    if (!list) {
        return;
    }
    Carousel().Show();
    if (platform::text::EqualsIgnoreCase(m_ContentKey, kTravelAppKey) && !list->empty() && list->front()) {
        // Elsewhere the catalogue's id stays: no store id would launch nothing.
        std::string storeId = TravelAppStoreId(PlatformController::HeadsetType());
        if (!storeId.empty()) {
            list->front()->SetAppId(storeId);
        }
    }
    Carousel().GenerateContentButtons(EntriesOf(*list), ContentType::App, m_ContentKey, alternateTitleString);
}

void PhysicalInteractable::ShowFlatVideosPanel() {
    const auto& videos = *PlatformContentController::CategorizedVideos;
    const std::vector<ApiVideoPtr>* list = videos ? videos->Find(m_ContentKey) : nullptr;
    if (!list) {
        return;
    }
    Carousel().Show();
    Carousel().GenerateContentButtons(EntriesOf(*list), ContentType::FlatVideo, m_ContentKey,
                                      alternateTitleString);
}

// Shows at most one entry: the first whose name contains the key, with case. Unlike the other
// panels it opens even without a match, and its title key is the fixed one rather than the
// object's.
void PhysicalInteractable::ShowInteractivesPanel() {
    Carousel().Show();
    Entries chosen;
    for (const std::shared_ptr<IPlatformContent>& entry :
         Seam<ThirdPartyExperienceView>::Get().InteractiveContentList()) {
        if (entry && entry->Name().find(m_ContentKey) != std::string::npos) {
            chosen.push_back(entry);
            break;
        }
    }
    Carousel().GenerateContentButtons(chosen, ContentType::Interactive, kInteractivesKey,
                                      alternateTitleString);
}

// Runs from the timer that OnClick starts and puts back a key that was cleared in the meantime.
void PhysicalInteractable::DelayedSetContentKey() {
    ContentBrowserController::CurrentKey = m_ContentKey;
}

}  // namespace tessel
