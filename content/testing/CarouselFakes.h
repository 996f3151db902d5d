/*
 * Stands in for the controllers behind the app's seams, so that content code can run without them.
 * A test sets a fake's public fields to choose its answers, runs the code, then reads the recorded
 * texts and the last arguments kept. Most setters only record; where one also changes state, later
 * getters of the same fake show it. CarouselFakes owns one fake of each kind and puts them in the
 * seams through Install, which has to come before the code under test looks them up.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/AppContent.h"
#include "content/catalogue/ThirdPartyExperienceData.h"
#include "content/portal/FamilyPhotoData.h"

namespace tessel::testing {

// Fakes of the controllers the carousel, its panels and the indicators call; each keeps what it was
// asked, as short texts in `calls`.
struct CallLog {
    // Grows until a test clears it. Every fake has its own list, so the order of calls is known
    // within one fake but not between two.
    std::vector<std::string> calls;
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

struct FakeAnalytics : AnalyticsView, CallLog {
    // Missing values are written as "-": an event "Open" with details "a" and no token is recorded
    // as "Open(a,-)".
    void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                    const std::optional<std::string>& contentToken) override {
        Record(eventName + "(" + details.value_or("-") + "," + contentToken.value_or("-") + ")");
    }
};

struct FakePosition : PositionControllerView, CallLog {
    UserPosition position = UserPosition::Entertainment;
    int32_t seat = 0;
    UserPosition CurrentPosition() const override { return position; }
    int32_t CurrentPositionIndex() const override { return seat; }
    // Only records the move. CurrentPosition goes on returning `position`, so a test that needs
    // the user to have moved sets that field itself.
    void SetUserPosition(UserPosition moved) override {
        Record("SetUserPosition(" + platform::EnumToString(moved) + ")");
    }
    // The JSON goes to lastJson and just the flag into the text, which keeps comparisons short.
    // Start360Photo writes the same field, so it holds whichever came last.
    void StartVrVideo(const std::string& videoJson, bool following) override {
        lastJson = videoJson;
        Record(std::string("StartVrVideo(") + (following ? "true" : "false") + ")");
    }
    void Start360Photo(const std::string& photoJson) override {
        lastJson = photoJson;
        Record("Start360Photo");
    }
    std::string lastJson;
};

struct FakeTv : EntertainmentCenterView, CallLog {
    std::optional<std::string> current;
    std::optional<std::string> m_CurrentVideo() const override { return current; }
    // Really empties `current`, so m_CurrentVideo reports none from here on. PlayVideo does not
    // fill it again; a test does that by hand.
    void ClearCurrentVideo() override {
        current.reset();
        Record("ClearCurrentVideo");
    }
    // The start time is cut to whole seconds so the text is stable: autoplay, no event, on the
    // porch from 12.9 is recorded as "PlayVideo(true,false,porch,12)".
    void PlayVideo(const std::string& videoJson, bool autoplay, bool raiseEvent, bool porch,
                   float startTimeSeconds) override {
        lastJson = videoJson;
        Record(std::string("PlayVideo(") + (autoplay ? "true" : "false") + "," +
               (raiseEvent ? "true" : "false") + "," + (porch ? "porch" : "main") + "," +
               std::to_string(static_cast<int>(startTimeSeconds)) + ")");
    }
    // The category calls leave only their names in the log; no set of categories is kept, so
    // adding one twice gives two entries.
    void AddMyVideosCategory() override { Record("AddMyVideosCategory"); }
    void RemoveMyVideosCategory() override { Record("RemoveMyVideosCategory"); }
    void AddMyVrVideosCategory() override { Record("AddMyVrVideosCategory"); }
    void RemoveMyVrVideosCategory() override { Record("RemoveMyVrVideosCategory"); }
    void AddMy360PhotosCategory() override { Record("AddMy360PhotosCategory"); }
    void RemoveMy360PhotosCategory() override { Record("RemoveMy360PhotosCategory"); }
    std::string lastJson;
};

struct FakeInterstitial : InterstitialView, CallLog {
    std::shared_ptr<AppContent> App() const override { return app; }
    // Setting the app is not recorded; a test looks at `app` instead.
    void SetApp(std::shared_ptr<AppContent> value) override { app = std::move(value); }
    bool IsActive() const override { return active; }
    // Takes effect and is recorded even when the value does not change, so repeated calls can be
    // counted.
    void SetActive(bool value) override {
        active = value;
        Record(std::string("SetActive(") + (value ? "true" : "false") + ")");
    }
    bool IsHovered() const override { return hovered; }
    std::shared_ptr<AppContent> app;
    bool active = false;
    bool hovered = false;
};

struct FakeHost : ThirdPartyExperienceView, CallLog {
    // A running experience when set.
    std::optional<ThirdPartyExperienceData> running;
    // Not owned, and handed out only while `running` is set. With `running` set and this left
    // null, callers get the data but no component.
    platform::Component* runningComponent = nullptr;
    bool reinstantiate = false;
    std::optional<ThirdPartyExperienceData> last;
    platform::Component* CurrentThirdPartyExperience() const override {
        return running ? runningComponent : nullptr;
    }
    // Points into `running`, so the pointer is no longer valid once ExitExperience has reset it.
    const ThirdPartyExperienceData* CurrentThirdPartyExperienceData() const override {
        return running ? &*running : nullptr;
    }
    void ExitExperience() override {
        running.reset();
        Record("ExitExperience");
    }
    bool ShouldReinstantiateAfterVideo() const override { return reinstantiate; }
    void SetShouldReinstantiateAfterVideo(bool value) override { reinstantiate = value; }
    const ThirdPartyExperienceData* LastThirdPartyExperienceData() const override {
        return last ? &*last : nullptr;
    }
    // Keeps a copy, so the caller's data may go away afterwards. A later call overwrites it, and
    // pointers handed out before then show the new content.
    void SetLastThirdPartyExperienceData(const ThirdPartyExperienceData& data) override { last = data; }
    // Neither this nor StartThirdPartyExperience sets `running`; a test that needs an experience
    // to be under way fills it in. Starting also keeps the full data in `started`, while this
    // keeps only the name.
    void InstantiateThirdPartyExperience(const ThirdPartyExperienceData& data) override {
        Record("Instantiate(" + data.ExperienceName + ")");
    }
    void StartThirdPartyExperience(const ThirdPartyExperienceData& data) override {
        started.push_back(data);
        Record("Start(" + data.ExperienceName + ")");
    }
    void ShowSelectButton() override { Record("ShowSelectButton"); }
    void HideSelectButton() override { Record("HideSelectButton"); }
    std::vector<ThirdPartyExperienceData> started;
};

struct FakeWall : FamilyPhotosView, CallLog {
    // The log tells how often a photo was chosen, lastJson which one came last.
    void SetNewPhotoForCurrentlySelected(const std::string& photoJson) override {
        lastJson = photoJson;
        Record("SetNewPhotoForCurrentlySelected");
    }
    std::string lastJson;
};

struct FakeQuickMenu : QuickMenuView, CallLog {
    bool open = false;
    bool IsOpen() const override { return open; }
    // Recorded even when the menu is already closed, so a needless close shows up in the log.
    void ForceClose() override {
        open = false;
        Record("ForceClose");
    }
};

struct FakeHelpCanvas : HelpCanvasView, CallLog {
    bool active = false;
    bool IsActive() const override { return active; }
    // Closes the canvas for later IsActive calls and logs the click, whether or not it was open.
    void ClickClose() override {
        active = false;
        Record("ClickClose");
    }
};

struct FakeTutorial : TutorialView {
    bool playing = false;
    int32_t index = -1;
    bool IsTutorialPlaying() const override { return playing; }
    // The index counts only while a tutorial plays: with `index` at 1 and `playing` false the
    // answer is still -1, so a value left from an earlier case does no harm.
    int32_t ActiveTutorialIndex() const override { return playing ? index : -1; }
};

struct FakeFollowMode : FollowModeView {
    // Stays at -1 until a test names a leader.
    int32_t leader = -1;
    int32_t LeaderId() const override { return leader; }
};

struct FakeVideoSync : VrVideoSyncView, CallLog {
    int32_t leader = -1;
    // The component last passed by SetPlayer or SetVrVideoForSelf; not owned, and left in place by
    // ClearVrVideoForSelf and StopSync.
    platform::Component* lastPlayer = nullptr;
    int32_t LeaderId() const override { return leader; }
    // Fixed, so code that first asks whether there is a sync object always goes on to use it.
    bool Exists() const override { return true; }
    void JoinUserInVideo(int32_t actorNumber, const std::string& videoJson) override {
        lastJson = videoJson;
        Record("JoinUserInVideo(" + std::to_string(actorNumber) + ")");
    }
    // The video player is ignored; only the component beside it is kept.
    void SetPlayer(platform::media::VideoPlayer*, platform::Component* player) override {
        lastPlayer = player;
        Record("SetPlayer");
    }
    void SetVrVideoForSelf(const std::string& videoJson, platform::Component* player) override {
        lastJson = videoJson;
        lastPlayer = player;
        Record("SetVrVideoForSelf");
    }
    void ClearVrVideoForSelf() override { Record("ClearVrVideoForSelf"); }
    void SeekToLeader() override { Record("SeekToLeader"); }
    void StopSync() override { Record("StopSync"); }
    std::string lastJson;
};

struct FakeRoomController : MultiplayerControllerView, CallLog {
    // The local user owns the room unless a test says otherwise.
    bool owner = true;
    bool IsRoomOwner() const override { return owner; }
    // A null photo is accepted and written as "-", which sets it apart from a photo with a title:
    // "SetVrPhotoVideoForSelf(-)".
    void SetVrPhotoVideoForSelf(const FamilyPhotoData* photo) override {
        Record("SetVrPhotoVideoForSelf(" + (photo ? photo->Title : std::string("-")) + ")");
    }
    void ClearVrPhotoForSelf() override { Record("ClearVrPhotoForSelf"); }
    void ShowVrVideoIndicator(const ApiVideo& video) override {
        Record("ShowVrVideoIndicator(" + video.Name() + ")");
    }
    void Show360PhotoIndicator(const FamilyPhotoData& photo) override {
        Record("Show360PhotoIndicator(" + photo.Title + ")");
    }
    void DestroyVrContentIndicator() override { Record("DestroyVrContentIndicator"); }
    void SetLocalPlayerPosition() override { Record("SetLocalPlayerPosition"); }
};

struct FakeGuidedTour : GuidedTourView {
    std::string clip = "Tour/BusRide.mp4";
    std::string BusTourClipPath() const override { return clip; }
};

struct FakeDownloads : DownloadHelperView, CallLog {
    std::map<std::string, int64_t> ids;  // by video name
    // Separate from `ids`: taking on a download gives it an id but no status, so GetDownloadStatus
    // keeps answering DoesNotExist until a test enters one under the video's name.
    std::map<std::string, DownloadStatus> statuses;
    std::optional<int64_t> ActiveDownloadId(const ApiVideo& video) const override {
        auto it = ids.find(video.Name());
        return it == ids.end() ? std::nullopt : std::optional<int64_t>(it->second);
    }
    DownloadStatus GetDownloadStatus(const ApiVideo& video) const override {
        auto it = statuses.find(video.Name());
        return it == statuses.end() ? DownloadStatus::DoesNotExist : it->second;
    }
    // Each download taken on gets a new id, as the helper's does; a refusing helper takes none.
    bool refuses = false;
    int64_t nextId = 100;
    // The request is recorded even when it is refused. Otherwise the first video gets id 100 and
    // the next 101; asking again for the same name replaces its id with a new one.
    void DownloadVideo(ApiVideo& video) override {
        Record("DownloadVideo(" + video.Name() + ")");
        if (!refuses) {
            ids[video.Name()] = nextId++;
        }
    }
    // Leaves `ids` as it is, so ActiveDownloadId still finds the download unless the test removes
    // the entry.
    void CancelDownload(int64_t downloadId) override {
        Record("CancelDownload(" + std::to_string(downloadId) + ")");
    }
    // The same path for every video, so it cannot tell two downloads apart.
    std::string DownloadPathForVideo(const ApiVideo&) const override {
        return "file:///data/helper/reef.mp4";
    }
};

struct FakeNotifications : NotificationPanelView, CallLog {
    std::vector<NotificationData> shown;
    void ShowNotification(NotificationData data) override {
        // The header is read before the next line moves the data away; in the other order it could
        // already be gone.
        Record("ShowNotification(" + data.HeaderText.value_or("") + ")");
        shown.push_back(std::move(data));
    }
};

// One of each fake, installed on the current device; Reset takes them away again.
struct CarouselFakes {
    // The seams get these same objects, so a field changed through these pointers after Install is
    // seen by the code under test.
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakePosition> position = std::make_shared<FakePosition>();
    std::shared_ptr<FakeTv> tv = std::make_shared<FakeTv>();
    std::shared_ptr<FakeInterstitial> interstitial = std::make_shared<FakeInterstitial>();
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    std::shared_ptr<FakeWall> wall = std::make_shared<FakeWall>();
    std::shared_ptr<FakeQuickMenu> quickMenu = std::make_shared<FakeQuickMenu>();
    std::shared_ptr<FakeHelpCanvas> help = std::make_shared<FakeHelpCanvas>();
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    std::shared_ptr<FakeFollowMode> follow = std::make_shared<FakeFollowMode>();
    std::shared_ptr<FakeVideoSync> sync = std::make_shared<FakeVideoSync>();
    std::shared_ptr<FakeDownloads> downloads = std::make_shared<FakeDownloads>();
    std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    std::shared_ptr<FakeRoomController> room = std::make_shared<FakeRoomController>();
    std::shared_ptr<FakeGuidedTour> tour = std::make_shared<FakeGuidedTour>();

    // Can be const because it changes none of the pointers. TutorialStageView and HideUiView are
    // not among the seams filled here; a test that depends on one of them sets its own fake.
    void Install() const {
        Seam<AnalyticsView>::Set(analytics);
        Seam<PositionControllerView>::Set(position);
        Seam<EntertainmentCenterView>::Set(tv);
        Seam<InterstitialView>::Set(interstitial);
        Seam<ThirdPartyExperienceView>::Set(host);
        Seam<FamilyPhotosView>::Set(wall);
        Seam<QuickMenuView>::Set(quickMenu);
        Seam<HelpCanvasView>::Set(help);
        Seam<TutorialView>::Set(tutorial);
        Seam<FollowModeView>::Set(follow);
        Seam<VrVideoSyncView>::Set(sync);
        Seam<DownloadHelperView>::Set(downloads);
        Seam<NotificationPanelView>::Set(notifications);
        Seam<MultiplayerControllerView>::Set(room);
        Seam<GuidedTourView>::Set(tour);
    }
};

}  // namespace tessel::testing
