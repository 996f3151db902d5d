/*
 * Fetches the signed-in user's galleries and uploaded videos from the portal and turns them into
 * photo records, video records and TV categories. Each request runs the same way: WithUserProof
 * gets a proof, PostToPortal sends the form, and a handler sorts the answer. An accepted galleries
 * answer starts the videos request before its own body is read, so the two results reach their
 * callbacks separately. The results stay in static per-device lists, which the TV categories are
 * worked out from and which a shared room's answer can fill too.
 */
#include "content/portal/FamilyPortalApiController.h"

#include <exception>
#include <utility>

#include "app/AppConfig.h"
#include "app/seams/AppSeams.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/portal/FamilyPhotosController.h"
#include "content/portal/FamilyPortalVideosResponse.h"
#include "platform/core/Device.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/UrlEncoding.h"

namespace tessel {

using platform::Log;
namespace hp = platform::headsetplatform;

namespace {

// A 204 without a body and a 304 count as accepted, while another 2xx status such as 201 does not.
// Code behind this check must therefore cope with empty text.
bool IsPortalSuccess(const platform::HttpResponse& response) {
    return response.hasResponse &&
           (response.status == 200 || response.status == 204 || response.status == 304);
}

bool IsEditor() {
    platform::Device* device = platform::Device::Current();
    return device && device->Application().isEditor;
}

// Asks the platform for a proof for one request; a refusal is logged and ends the road.
void WithUserProof(std::function<void(const std::string& proof)> then) {
    hp::PlatformClient::Current().GetUserProof(
        [then = std::move(then)](const hp::Message<hp::UserProof>& message) {
            if (message.IsError()) {
                // Once for the answer and once for its error, as the platform reports both.
                const std::string& text = message.GetError().message;
                Log::Error("Error in GetUserProof: " + text);
                Log::Error("Error in GetUserProof: " + text);
                return;
            }
            // Reached with a granted proof alone: after a refusal none of the caller's callbacks
            // run, so a load then ends without photos, videos or a registration prompt.
            then(message.Data().value);
        });
}

// The answer is passed on unjudged, whatever its status, so each handler has to check it with
// IsPortalSuccess first.
void PostToPortal(const std::string& path, const platform::HttpFields& fields,
                  std::function<void(const platform::HttpResponse&)> onAnswer) {
    platform::HttpClient::Current().Send(
        platform::HttpRequest::PostForm(FamilyPortalApiController::Host() + path, fields),
        {.onComplete = std::move(onAnswer)});
}

// A status for the failure lines; 0 when no answer came.
std::string StatusText(const platform::HttpResponse& response) {
    return std::to_string(response.hasResponse ? response.status : 0);
}

// The presence of the member decides, not its value: {"error": null} asks for registration just as
// {"error": "not linked"} does.
bool IsRegistrationAnswer(const std::optional<platform::json::Json>& body) {
    return body && body->is_object() && body->contains("error");
}

// The addresses waiting for confirmation: a non-empty JSON array of texts.
std::optional<std::vector<std::string>> PendingAddresses(const std::optional<platform::json::Json>& body) {
    // An empty array is left to PhotosDataFromJson, where it means a user without galleries.
    if (!body || !body->is_array() || body->empty()) {
        return std::nullopt;
    }
    std::vector<std::string> addresses;
    for (const platform::json::Json& item : *body) {
        // One item that is not text disqualifies the whole array. This tells addresses from
        // galleries, which also come as an array: a gallery is an object and ends the search at
        // once.
        if (!item.is_string()) {
            return std::nullopt;
        }
        addresses.push_back(item.get<std::string>());
    }
    return addresses;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return;
    }
    // The search resumes behind the inserted text; otherwise a replacement that contains the
    // searched text would be found again and the loop would not stop. An empty search text would
    // loop forever too, hence the check above.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Builds one TV video record. Addresses arrive percent-encoded and are stored decoded, so
// my%20dome.mp4 becomes "my dome.mp4". The category is "My Videos" for VR videos as well; the
// content type is what separates the two kinds.
ApiVideoPtr VideoFromPortal(const FamilyPortalVideosResponse& item) {
    using platform::text::EqualsIgnoreCase;
    using platform::text::UrlEncoding;
    auto video = std::make_shared<ApiVideo>();
    video->setId(item.Id);
    video->SetVideoPath(UrlEncoding::PercentDecode(item.VideoUrl));
    video->SetThumbnailPath(UrlEncoding::PercentDecode(item.ThumbnailUrl));
    video->SetName(item.Name);
    video->SetDescription(item.Description);
    video->SetCategory(FamilyPortalApiController::MY_VIDEOS_CATEGORY);
    // Looking for a part of the word catches both "spherical" and "hemispherical" in upper or
    // lower case; "flat" or an empty screen type gives an ordinary user video.
    bool isVr = platform::text::FoldCase(item.ScreenType).find("spherical") != std::string::npos;
    video->SetContentType(isVr ? ApiVideo::VideoType::uservrvideo : ApiVideo::VideoType::uservideo);
    if (EqualsIgnoreCase(item.StereoMode, "TopBottom")) {
        video->SetStereoPacking(StereoPacking::TopBottom);
    } else if (EqualsIgnoreCase(item.StereoMode, "LeftRight")) {
        video->SetStereoPacking(StereoPacking::LeftRight);
    } else {
        video->SetStereoPacking(StereoPacking::None);
    }
    // Flat videos also land on spherical here, so this value means something only together with
    // the content type uservrvideo.
    video->SetScreenType(EqualsIgnoreCase(item.ScreenType, "hemispherical")
                             ? ApiVideo::VrScreenType::hemispherical
                             : ApiVideo::VrScreenType::spherical);
    return video;
}

// Sorts an accepted answer: an object with an error member means registration, an array of texts
// means verification, and the rest is read as galleries. In the first two cases the photos
// callback still runs, with an empty list, after the specific one.
void OnGalleriesAnswer(const platform::HttpResponse& response, const std::string& userId,
                       const std::string& userName, const FamilyPortalApiController::PhotosLoaded& onPhotos,
                       const FamilyPortalApiController::VerificationNeeded& onVerification,
                       const FamilyPortalApiController::RegistrationNeeded& onRegistration,
                       const FamilyPortalApiController::VideosLoaded& onVideos) {
    if (!IsPortalSuccess(response)) {
        Log::Error("Failed to retrieve galleries from endpoint: " + StatusText(response));
        return;
    }
    FamilyPortalApiController::GetUserVideos(userId, userName, onVideos);
    std::string text = response.Text();
    std::optional<platform::json::Json> body = platform::json::Parse(text);
    if (IsRegistrationAnswer(body)) {
        if (onRegistration) {
            onRegistration();
        }
        if (onPhotos) {
            onPhotos({});
        }
        return;
    }
    PlatformContentController::WriteEditorCopy(FamilyPortalApiController::USER_PHOTOS_COPY, text);
    if (std::optional<std::vector<std::string>> addresses = PendingAddresses(body)) {
        if (onVerification) {
            onVerification(*addresses);
        }
        if (onPhotos) {
            onPhotos({});
        }
        return;
    }
    // No value means the text was not a list of galleries, and the photos callback stays silent.
    // An empty list is a valid result and is reported, as for a 204, whose blank text is read as
    // null.
    std::optional<std::vector<FamilyPhotoData>> photos = FamilyPortalApiController::PhotosDataFromJson(text);
    if (photos && onPhotos) {
        onPhotos(*photos);
    }
}

void OnVideosAnswer(const platform::HttpResponse& response,
                    const FamilyPortalApiController::VideosLoaded& onVideos) {
    if (!IsPortalSuccess(response)) {
        Log::Error("Failed to retrieve user videos from endpoint: " + StatusText(response));
        return;
    }
    std::string text = response.Text();
    try {
        std::string failure;
        if (!FamilyPortalApiController::SetupVideosDataFromVideosApiResponse(text, &failure)) {
            Log::Error("Failed to parse video uploads, may need registration or verification: " + failure);
            return;
        }
        PlatformContentController::WriteEditorCopy(FamilyPortalApiController::USER_VIDEOS_COPY, text);
        if (onVideos) {
            onVideos(text);
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to parse video uploads, may need registration or verification: ") +
                   error.what());
    }
}

}  // namespace

std::string FamilyPortalApiController::Host() {
    return AppConfig::Current().GetString("portal.host");
}

std::string FamilyPortalApiController::VR_PHOTO_URL_SECTION_TO_REPLACE() {
    return AppConfig::Current().GetString("portal.imageDomain") + "/production";
}

std::string FamilyPortalApiController::VR_PHOTO_THUMBNAIL_URL_INSERT() {
    return AppConfig::Current().GetString("portal.imageDomain") + "/fit-in/512x512/production";
}

std::optional<std::string> FamilyPortalApiController::AppName() {
    if (IsEditor()) {
        return "editor_";
    }
    int32_t headset = platform::HeadsetRuntime::Current().HeadsetType();
    if (headset == kStandaloneHeadset || headset == kStandaloneHeadsetTwo) {
        return "quest_";
    }
    return std::nullopt;
}

platform::HttpFields FamilyPortalApiController::RequestFields(const std::string& userId,
                                                              const std::string& userName,
                                                              const std::string& proof,
                                                              const platform::HttpFields& extra) {
    platform::HttpFields fields{{"oculus_id", userId}, {"oculus_username", userName}, {"nonce", proof}};
    fields.insert(fields.end(), extra.begin(), extra.end());
    if (std::optional<std::string> appName = AppName()) {
        fields.emplace_back("app_name", *appName);
    }
    return fields;
}

void FamilyPortalApiController::LoadFamilyPortalDataFromApi(const std::string& userId,
                                                            const std::string& userName,
                                                            PhotosLoaded onFamilyPortalPhotosLoaded,
                                                            VerificationNeeded onVerificationNeeded,
                                                            RegistrationNeeded onRegistrationNeeded,
                                                            VideosLoaded onFamilyPortalVideosLoaded) {
    Log::Info("Getting photos for " + userName);
    // The lambdas copy the strings and callbacks, because the proof and the answer may arrive
    // after this method has returned and the caller's references are gone.
    WithUserProof([=](const std::string& proof) {
        PostToPortal(GET_GALLERIES_API_ENDPOINT, RequestFields(userId, userName, proof),
                     [=](const platform::HttpResponse& response) {
                         OnGalleriesAnswer(response, userId, userName, onFamilyPortalPhotosLoaded,
                                           onVerificationNeeded, onRegistrationNeeded,
                                           onFamilyPortalVideosLoaded);
                     });
    });
}

void FamilyPortalApiController::GetUserVideos(const std::string& userId, const std::string& userName,
                                              VideosLoaded onFamilyPortalVideosLoaded) {
    Log::Info("Getting videos for " + userName);
    WithUserProof([=](const std::string& proof) {
        PostToPortal(GET_VIDEOS_API_ENDPOINT, RequestFields(userId, userName, proof),
                     [=](const platform::HttpResponse& response) {
                         OnVideosAnswer(response, onFamilyPortalVideosLoaded);
                     });
    });
}

void FamilyPortalApiController::VerifyUser(const std::string& userId, const std::string& userName,
                                           const std::string& email, PhotosLoaded unusedPhotosCallback) {
    (void)unusedPhotosCallback;
    WithUserProof([=](const std::string& proof) {
        PostToPortal(VERIFY_USER_ENDPOINT, RequestFields(userId, userName, proof, {{"email", email}}),
                     [](const platform::HttpResponse& response) {
                         if (!IsPortalSuccess(response)) {
                             Log::Error("Failed to verify user from endpoint: " + StatusText(response));
                             return;
                         }
                         try {
                             if (FamilyPhotosController* wall = FamilyPhotosController::Instance()) {
                                 wall->ReloadContent();
                             }
                         } catch (const std::exception&) {
                             Log::Error("Verify failed");
                         }
                     });
    });
}

FamilyPhotoData FamilyPortalApiController::FamilyPhotoDataFromFamilyPortalPhoto(
    const FamilyPortalPhoto& photo) {
    FamilyPhotoData record;
    std::string message = photo.Message.value_or("");
    std::string title = photo.Title.value_or("");
    // An empty text counts as missing: the message "At the lake" wins over the title "IMG_1", an
    // empty message gives way to the title, and with neither the record is called "Untitled".
    record.Title = !message.empty() ? message : !title.empty() ? title : "Untitled";
    record.PhotoUrl = photo.PhotoUrl.value_or("");
    record.UserPhotoType = photo.ScreenType;
    record.PublicToken = photo.PublicToken.value_or("");
    record.StereoMode = photo.StereoPacking;
    record.ThumbnailUrl = photo.ThumbnailUrl.value_or("");
    return record;
}

std::optional<std::vector<FamilyPhotoData>> FamilyPortalApiController::PhotosDataFromJson(
    const std::string& galleriesJson) {
    std::string error;
    // Blank text, such as the body of a 204, is not valid JSON, so it is taken as null instead of
    // being parsed. Null and an array are the two accepted shapes.
    std::optional<platform::json::Json> json = galleriesJson.find_first_not_of(" \t\r\n") == std::string::npos
                                                   ? platform::json::Json()
                                                   : platform::json::Parse(galleriesJson, &error);
    if (!json || (!json->is_null() && !json->is_array())) {
        Log::Error("Could not read the family portal's galleries: " + (json ? "not a list" : error));
        return std::nullopt;
    }
    std::shared_ptr<Galleries> galleries;
    if (json->is_array()) {
        galleries = std::make_shared<Galleries>();
        for (const platform::json::Json& item : *json) {
            galleries->push_back(FamilyPortalApiGallery::FromJson(item));
        }
    }
    // An unreadable answer has already returned, so the previous galleries survive it. Null stores
    // an empty pointer here and [] stores an empty list, so readers must test the pointer before
    // using it.
    ApiResponse = galleries;
    // Leaving here writes no event and keeps the flat galleries and CurrentUserVrPhotos from an
    // earlier answer.
    if (!galleries || galleries->empty()) {
        return std::vector<FamilyPhotoData>{};
    }
    Seam<AnalyticsView>::Get().WriteEvent("CustomGalleryLoaded", std::nullopt, std::nullopt);
    std::vector<FamilyPhotoData> photos;
    // The records are gathered before the galleries are cut down below; afterwards the VR photos
    // would be missing from them.
    for (const FamilyPortalApiGallery& gallery : *galleries) {
        for (const FamilyPortalPhoto& photo : gallery.Photos.value_or(std::vector<FamilyPortalPhoto>{})) {
            if (!photo.PhotoUrl) {
                Log::Warning("Skipping a family portal photo without an address (\"" +
                             photo.PublicToken.value_or("") + "\")");
                continue;
            }
            photos.push_back(FamilyPhotoDataFromFamilyPortalPhoto(photo));
        }
    }
    // This copies the pointer, not the list, so the erasing below also shows through ApiResponse.
    // Photos skipped above for want of an address stay in the galleries if they are flat.
    ApiResponseFlatPhotosOnly = galleries;
    for (FamilyPortalApiGallery& gallery : *galleries) {
        if (gallery.Photos) {
            std::erase_if(*gallery.Photos,
                          [](const FamilyPortalPhoto& photo) { return photo.ScreenType != PhotoType::flat; });
        }
    }
    std::vector<FamilyPhotoData> vrPhotos;
    for (const FamilyPhotoData& photo : photos) {
        if (photo.UserPhotoType == PhotoType::flat) {
            continue;
        }
        // Works on a copy, so the records returned to the caller keep their empty thumbnail while
        // CurrentUserVrPhotos gets a preview.
        FamilyPhotoData vrPhoto = photo;
        if (vrPhoto.ThumbnailUrl.empty()) {
            // On the image host, production/b.jpg turns into fit-in/512x512/production/b.jpg. An
            // address without the replaced section stays as it is, and the full-size photo serves
            // as its own preview.
            vrPhoto.ThumbnailUrl = vrPhoto.PhotoUrl;
            ReplaceAll(vrPhoto.ThumbnailUrl, VR_PHOTO_URL_SECTION_TO_REPLACE(),
                       VR_PHOTO_THUMBNAIL_URL_INSERT());
        }
        vrPhotos.push_back(std::move(vrPhoto));
    }
    CurrentUserVrPhotos = std::move(vrPhotos);
    return photos;
}

void FamilyPortalApiController::RoomView::SetupVideosDataFromVideosApiResponse(
    const std::string& videosJson) {
    std::string failure;
    if (!FamilyPortalApiController::SetupVideosDataFromVideosApiResponse(videosJson, &failure)) {
        Log::Warning("The room's family videos were not applied: " + failure);
    }
}

// Handles three kinds of answer. A readable list fills the lists and updates the TV. An empty or
// null one returns false before the lists change. Unreadable text is logged and goes on with two
// empty lists, so the user's videos and their categories disappear and the result is true.
bool FamilyPortalApiController::SetupVideosDataFromVideosApiResponse(const std::string& videosJson,
                                                                     std::string* failure) {
    std::vector<ApiVideoPtr> flat;
    std::vector<ApiVideoPtr> vr;
    std::string error;
    std::optional<FamilyPortalVideosResponse::ListReading> reading =
        FamilyPortalVideosResponse::ReadList(videosJson, error);
    if (!reading) {
        Log::Warning("Could not read the family portal's videos: " + error);
    } else {
        // Written for a null answer as well, because it comes before that check; unreadable text
        // writes no event.
        Seam<AnalyticsView>::Get().WriteEvent("UserVideosLoaded", std::nullopt, std::nullopt);
        if (reading->isNull) {
            if (failure) {
                *failure = "the answer holds no list of videos";
            }
            return false;
        }
        for (const FamilyPortalVideosResponse& item : reading->items) {
            ApiVideoPtr video = VideoFromPortal(item);
            (video->ContentType() == ApiVideo::VideoType::uservrvideo ? vr : flat)
                .push_back(std::move(video));
        }
    }
    // Both lists must be stored before UpdateTvVideoCategories, which looks at the stored ones and
    // not at these locals.
    CurrentUserVideos = std::move(flat);
    CurrentUserVrVideos = std::move(vr);
    UpdateTvVideoCategories();
    EntertainmentCenterView& tv = Seam<EntertainmentCenterView>::Get();
    // PhotosDataFromJson fills CurrentUserVrPhotos without telling the TV, so new VR photos show
    // up as a category the next time a videos answer is handled.
    if (!CurrentUserVrPhotos->empty()) {
        tv.AddMy360PhotosCategory();
    } else {
        tv.RemoveMy360PhotosCategory();
    }
    return true;
}

// Each kind gets exactly one call, add or remove, even if the TV is already in that state, so the
// view has to accept repeated calls.
void FamilyPortalApiController::UpdateTvVideoCategories() {
    EntertainmentCenterView& tv = Seam<EntertainmentCenterView>::Get();
    if (!CurrentUserVideos->empty()) {
        tv.AddMyVideosCategory();
    } else {
        tv.RemoveMyVideosCategory();
    }
    if (!CurrentUserVrVideos->empty()) {
        tv.AddMyVrVideosCategory();
    } else {
        tv.RemoveMyVrVideosCategory();
    }
}

}  // namespace tessel
