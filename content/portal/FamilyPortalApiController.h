#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "content/catalogue/ApiVideo.h"
#include "content/portal/FamilyPhotoData.h"
#include "content/portal/FamilyPortalApiGallery.h"
#include "platform/core/PerDevice.h"
#include "platform/http/HttpRequest.h"

namespace tessel {

// The app's client of the family portal, where relatives share photo galleries and upload videos.
// For the logged-in headset user it fetches the galleries (as photo records for the wall) and the
// uploaded videos (as video records for the TV), and tells the portal that the user confirmed an
// e-mail address. Every request carries a fresh user proof from the headset platform.
class FamilyPortalApiController {
public:
    using Galleries = std::vector<FamilyPortalApiGallery>;
    using PhotosLoaded = std::function<void(const std::vector<FamilyPhotoData>&)>;
    using VerificationNeeded = std::function<void(const std::vector<std::string>&)>;
    using RegistrationNeeded = std::function<void()>;
    using VideosLoaded = std::function<void(const std::string&)>;

    static inline const std::string GET_GALLERIES_API_ENDPOINT = "/get_oculus_galleries";
    static inline const std::string GET_VIDEOS_API_ENDPOINT = "/get_oculus_videos";
    static inline const std::string VERIFY_USER_ENDPOINT = "/verify_user_oculus";
    static inline const std::string MY_VIDEOS_CATEGORY = "My Videos";
    // Editor runs keep copies of the answers under these names.
    static inline const std::string USER_PHOTOS_COPY = "UserPhotos.json";
    static inline const std::string USER_VIDEOS_COPY = "UserVideos.json";
    // Headset types (as the headset runtime itself reports them) that send "quest_" as the app name.
    static constexpr int32_t kStandaloneHeadset = 8;
    static constexpr int32_t kStandaloneHeadsetTwo = 9;

    // The galleries of the last answer that had any; none before.
    static inline platform::PerDevice<std::shared_ptr<Galleries>> ApiResponse;
    // The same list object as ApiResponse once its galleries were cut down to their flat photos.
    static inline platform::PerDevice<std::shared_ptr<Galleries>> ApiResponseFlatPhotosOnly;
    static inline platform::PerDevice<std::vector<ApiVideoPtr>> CurrentUserVideos;
    static inline platform::PerDevice<std::vector<ApiVideoPtr>> CurrentUserVrVideos;
    static inline platform::PerDevice<std::vector<FamilyPhotoData>> CurrentUserVrPhotos;

    // The portal's host (setting "portal.host").
    static std::string Host();
    // The image host's address part that full-size photos have, and the one of their 512 x 512 preview
    // (from the setting "portal.imageDomain").
    static std::string VR_PHOTO_URL_SECTION_TO_REPLACE();
    static std::string VR_PHOTO_THUMBNAIL_URL_INSERT();

    // Galleries first; on an accepted answer the videos road starts at once, then the answer decides
    // between registration, verification and the photos.
    static void LoadFamilyPortalDataFromApi(const std::string& userId, const std::string& userName,
                                            PhotosLoaded onFamilyPortalPhotosLoaded,
                                            VerificationNeeded onVerificationNeeded,
                                            RegistrationNeeded onRegistrationNeeded,
                                            VideosLoaded onFamilyPortalVideosLoaded);
    static void GetUserVideos(const std::string& userId, const std::string& userName,
                              VideosLoaded onFamilyPortalVideosLoaded);
    // On success the photo wall reloads its content, which fetches the portal data again.
    static void VerifyUser(const std::string& userId, const std::string& userName, const std::string& email,
                           PhotosLoaded unusedPhotosCallback = {});

    // Every photo of every gallery, in order. None when the text does not read as a list of galleries
    // (logged; nothing changes).
    static std::optional<std::vector<FamilyPhotoData>> PhotosDataFromJson(const std::string& galleriesJson);
    static FamilyPhotoData FamilyPhotoDataFromFamilyPortalPhoto(const FamilyPortalPhoto& photo);
    // Fills the user's video lists and the TV's user categories. False, with the reason in `failure`,
    // for an answer that is empty or the JSON null: the lists and categories are then left as they were.
    static bool SetupVideosDataFromVideosApiResponse(const std::string& videosJson,
                                                     std::string* failure = nullptr);
    // The TV shows "My Videos" and "My VR Videos" exactly when the user has videos of that kind.
    static void UpdateTvVideoCategories();

    // The form of one request: "oculus_id", "oculus_username", "nonce", the extra fields, then
    // "app_name" when this build sends one.
    static platform::HttpFields RequestFields(const std::string& userId, const std::string& userName,
                                              const std::string& proof,
                                              const platform::HttpFields& extra = {});
    // "editor_" in the editor, "quest_" on headset types 8 and 9, none otherwise.
    static std::optional<std::string> AppName();

    // The client as the shared room reaches it (Seam<FamilyPortalApiView>): a room's videos answer
    // fills the user's video lists and the TV's categories as the portal's own answer does. The
    // photo wall, which loads the portal's data in the home scene, installs it.
    struct RoomView final : FamilyPortalApiView {
        void SetupVideosDataFromVideosApiResponse(const std::string& videosJson) override;
    };
};

}  // namespace tessel
