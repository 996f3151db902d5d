#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/services/DownloadService.h"

namespace platform {
class Texture;
namespace media {
class VideoPlayer;
}
}  // namespace platform

namespace tessel {

class AppContent;
class ApiVideo;

// Views of the content controllers the shared room drives (installed with Seam<T>::Set, see
// AppSeams.h). Records cross as their JSON texts: the photo wall and the TV own their records, a room
// only carries the texts. Every default answers as if the controller were absent.

// The family photo wall. Maps are JSON objects (frame id to portal photo, frame id to degrees).
struct FamilyPhotosView {
    virtual ~FamilyPhotosView() = default;

    virtual std::string CurrentPhotoAssignmentDict() const { return ""; }
    virtual void SetCurrentPhotoAssignmentDict(const std::string& json) { (void)json; }
    virtual std::string CurrentPhotoRotationsDict() const { return ""; }
    virtual void SetCurrentPhotoRotationsDict(const std::string& json) { (void)json; }
    virtual int32_t m_CurrentPhotoIndex() const { return -1; }
    virtual int32_t m_CurrentPageNumber() const { return 0; }
    // The user's own assignments and rotations, and the portal's answer listing the user's videos.
    virtual std::string PhotoAssignmentDictionary() const { return ""; }
    virtual std::string PhotoRotationsDictionary() const { return ""; }
    virtual std::string MyVideos() const { return ""; }

    // Assignments JSON, rotations JSON.
    platform::Event<std::string, std::string> m_OnPhotoAssignmentsChanged;
    // The wall index of the opened photo, -1 when it closes.
    platform::Event<int32_t> m_OnSetPhotoIndex;
    // The portal's answer listing the user's uploaded videos.
    platform::Event<std::string> m_OnVideoDataLoaded;

    virtual void LoadWallPhotos() {}
    // Downloads the user's photos again and refills the wall.
    virtual void ReloadContent() {}
    virtual void LoadWallPhotosFromAssignments() {}
    virtual void SetCurrentPhotoWithIndex(int32_t index, bool raiseEvent) {
        (void)index;
        (void)raiseEvent;
    }
    virtual void SetupForMyPhotos() {}
    virtual void SetupForMyVideos() {}
    // Puts a portal photo (its JSON text) into the selected frame.
    virtual void SetNewPhotoForCurrentlySelected(const std::string& photoJson) { (void)photoJson; }
};

// The family portal's client.
struct FamilyPortalApiView {
    virtual ~FamilyPortalApiView() = default;
    virtual void SetupVideosDataFromVideosApiResponse(const std::string& videosJson) { (void)videosJson; }
};

// The entertainment centre: the TV and the porch TV. Videos are `ApiVideo` JSON texts.
struct EntertainmentCenterView {
    virtual ~EntertainmentCenterView() = default;

    // The video on a TV, none for none.
    virtual std::optional<std::string> m_CurrentVideo() const { return std::nullopt; }
    // The TV's media player; null while there is no TV.
    virtual platform::media::VideoPlayer* m_MediaPlayer() const { return nullptr; }

    // Video JSON, autoplay.
    platform::Event<std::string, bool> m_OnVideoStarted;
    platform::Event<> m_OnVideoPlay;
    platform::Event<> m_OnVideoPaused;
    // Seconds into the video.
    platform::Event<float> m_OnVideoSeek;
    platform::Event<> m_OnPorchVideoClosed;

    virtual float GetVideoTimeInSeconds() const { return 0.0f; }
    virtual void PlayVideo(const std::string& videoJson, bool autoplay, bool raiseEvent, bool porch,
                           float startTimeSeconds) {
        (void)videoJson;
        (void)autoplay;
        (void)raiseEvent;
        (void)porch;
        (void)startTimeSeconds;
    }
    virtual void PlayFamilyVideo(const std::string& videoJson, bool autoplay, float startTimeSeconds,
                                 bool raiseEvent) {
        (void)videoJson;
        (void)autoplay;
        (void)startTimeSeconds;
        (void)raiseEvent;
    }
    virtual void SetCategory(const std::string& categoryKey) { (void)categoryKey; }
    // Forgets the video on the TV (the VR player and the photo sphere take over the screen).
    virtual void ClearCurrentVideo() {}

    // True when no video is on either screen, or the one on is a porch video.
    virtual bool CurrentVideoIsAbsentOrPorchVideo() const { return true; }
    // False stops and closes a playing porch video and puts the porch screen away.
    virtual void ManagePorchTv(bool shouldUsePorchTv) { (void)shouldUsePorchTv; }
    // Resumes the last main-TV video, if there is one.
    virtual void PlayTvVideo() {}

    // The category entries of the user's own portal content ("My Videos", "My VR Videos", "My VR
    // Photos"), shown while the user has content of that kind.
    virtual void AddMyVideosCategory() {}
    virtual void RemoveMyVideosCategory() {}
    virtual void AddMyVrVideosCategory() {}
    virtual void RemoveMyVrVideosCategory() {}
    virtual void AddMy360PhotosCategory() {}
    virtual void RemoveMy360PhotosCategory() {}
};

// The panel that launches another application.
struct InterstitialView {
    virtual ~InterstitialView() = default;
    virtual std::shared_ptr<AppContent> App() const { return nullptr; }
    virtual void SetApp(std::shared_ptr<AppContent> app) { (void)app; }
    // Whether the panel's object is active; activating it shows the panel.
    virtual bool IsActive() const { return false; }
    virtual void SetActive(bool active) { (void)active; }
    // The pointer is on the panel.
    virtual bool IsHovered() const { return false; }
};

// Offline copies of VR videos, made by the device's download helper.
struct DownloadHelperView {
    // The download states the helper reports.
    using DownloadStatus = platform::services::DownloadState;

    virtual ~DownloadHelperView() = default;
    // The id of the video's download when the user's downloads hold it.
    virtual std::optional<int64_t> ActiveDownloadId(const ApiVideo& video) const {
        (void)video;
        return std::nullopt;
    }
    virtual DownloadStatus GetDownloadStatus(const ApiVideo& video) const {
        (void)video;
        return DownloadStatus::DoesNotExist;
    }
    virtual void DownloadVideo(const ApiVideo& video) { (void)video; }
    // Stops a running download or deletes a finished one.
    virtual void CancelDownload(int64_t downloadId) { (void)downloadId; }
};

// Image decoding into textures.
struct ImageLoadingView {
    virtual ~ImageLoadingView() = default;
    // Texture format and filter mode as their 32-bit values; the caller owns the texture; none for
    // no bytes (and, by default, always).
    virtual std::shared_ptr<platform::Texture> DataAsTex(const std::vector<uint8_t>& bytes,
                                                         int32_t textureFormat, bool useMipMaps,
                                                         int32_t filterMode) {
        (void)bytes;
        (void)textureFormat;
        (void)useMipMaps;
        (void)filterMode;
        return nullptr;
    }
};

// The guided-breathing guide.
struct CairnView {
    virtual ~CairnView() = default;
    // Guided breathing on.
    platform::Event<bool> m_NaviStateChange;
    // Guided breathing is on.
    virtual bool NaviState() const { return false; }
    virtual void SetNaviState(bool on, bool raiseEvent) {
        (void)on;
        (void)raiseEvent;
    }
};

}  // namespace tessel
