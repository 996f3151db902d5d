/*
 * Drives the portal client against a test server that gives prepared answers, and checks the
 * requests it sends, the callbacks it fires and the lists, TV calls and log lines it leaves. Some
 * tests run whole loads through RunLoad, others hand JSON straight to the two parsing methods.
 * PortalTest carries the shared set-up: a test calls StartDevice first, then Serve for the routes,
 * then starts a load and steps the device. Callbacks are written down as short texts in calls, so
 * one comparison covers which ran, how often and in what order.
 */
#include "content/portal/FamilyPortalApiController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "content/testing/CarouselFakes.h"
#include "content/testing/CatalogueServerTest.h"
#include "content/testing/SignedInUser.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using Portal = FamilyPortalApiController;
using platform::testing::CannedAnswer;
using platform::testing::LogCapture;
using platform::testing::StepUntil;

// Too large for 32 bits, so an id that is cut short on its way into the form would show.
constexpr uint64_t kUserId = 9876543210123ULL;
const char* kUserName = "Grete \xC3\x96lund";  // "Grete Ölund"

// Five photos in two galleries, chosen to differ: pa has both a message and a title, pb has
// neither and no preview, pc brings its own preview, px lacks an address, and pd sits in the
// second gallery. Those without a screen type count as flat, so pb and pc are the VR photos.
const char* kGalleries = R"([
  {"id": 1, "title": "Summer", "photos": [
     {"photo_url": "https://img.example/production/a.jpg", "message": "At the lake", "title": "IMG_1",
      "public_token": "pa"},
     {"photo_url": "https://img.example/production/b.jpg", "message": "", "title": "", "public_token": "pb",
      "screen_type": "spherical"},
     {"photo_url": "https://img.example/production/c.jpg", "title": "Garden", "public_token": "pc",
      "thumbnail_url": "https://img.example/thumbs/c.jpg", "screen_type": "hemispherical"},
     {"title": "no address", "public_token": "px"}]},
  {"id": 2, "title": "Winter", "photos": [
     {"photo_url": "https://img.example/production/d.jpg", "title": "Snow", "public_token": "pd"}]}
])";

// Screen type and stereo mode are written in varying case to show that case does not matter. The
// size and flags members must not disturb the reading; a length has to be readable, as a later
// case with "three minutes" shows.
const char* kVideos = R"([
  {"id": 11, "name": "Dome", "description": "d", "screen_type": "Hemispherical", "stereo_mode": "topbottom",
   "video_url": "https://v.example/my%20dome.mp4", "thumbnail_url": "https://v.example/dome%20t.jpg",
   "length": "2026-01-05T00:03:21+01:00", "size": 12.5, "flags": [1, "x"]},
  {"id": 12, "name": "Party", "screen_type": "flat", "stereo_mode": "LeftRight",
   "video_url": "https://v.example/party.mp4", "thumbnail_url": "https://v.example/party.jpg"}
])";

struct PortalTest : testing::CatalogueServerTest {
    PortalTest() : CatalogueServerTest("portal-shared") {}

    // What the four callbacks saw, in order.
    std::vector<std::string> calls;
    std::vector<FamilyPhotoData> lastPhotos;
    std::vector<std::string> lastAddresses;
    testing::CarouselFakes fakes;

    // Starts over for each case of a looping test. It clears calls, but not lastPhotos,
    // lastAddresses or the server's recorded requests, so the loops call ClearRequests themselves.
    // The settings come after the start because they are written to the AppConfig that is current
    // then.
    void StartDevice(int32_t headsetType = 8, bool editor = false) {
        StartCatalogueDevice(false, editor, "/backup");
        AppConfig::Current().Set("portal.host", server.BaseUrl());
        AppConfig::Current().Set("portal.imageDomain", "img.example");
        testing::SignInPlatformUser(kUserId, kUserName);
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = headsetType;
        fakes.Install();
        calls.clear();
    }
    // The default "[]" is a successful empty list, so the videos callback fires in tests that care
    // about the galleries alone.
    void Serve(CannedAnswer galleries, CannedAnswer videos = {200, "[]", "application/json"}) {
        server.Route("POST", Portal::GET_GALLERIES_API_ENDPOINT, galleries);
        server.Route("POST", Portal::GET_VIDEOS_API_ENDPOINT, videos);
    }
    void Load() {
        Portal::LoadFamilyPortalDataFromApi(
            std::to_string(kUserId), kUserName,
            [this](const std::vector<FamilyPhotoData>& photos) {
                lastPhotos = photos;
                calls.push_back("photos(" + std::to_string(photos.size()) + ")");
            },
            [this](const std::vector<std::string>& addresses) {
                lastAddresses = addresses;
                calls.push_back("verification(" + std::to_string(addresses.size()) + ")");
            },
            [this] { calls.push_back("registration"); },
            [this](const std::string&) { calls.push_back("videos"); });
    }
    // Steps until the galleries request was answered and either the videos request was answered too
    // or `videosExpected` is false (then a short while more, to see nothing else comes).
    void RunLoad(bool videosExpected) {
        // A failed ASSERT in here leaves RunLoad but not the calling test, which then goes on to
        // its own checks.
        Load();
        ASSERT_TRUE(StepUntil(
            *device, [&] { return !server.RequestsTo(Portal::GET_GALLERIES_API_ENDPOINT).empty(); }));
        if (videosExpected) {
            ASSERT_TRUE(StepUntil(
                *device, [&] { return !server.RequestsTo(Portal::GET_VIDEOS_API_ENDPOINT).empty(); }));
        }
        // A recorded request does not yet mean that its answer was handled, so half a second more
        // of stepping lets the callbacks run. The condition is never true, which is why the result
        // is not checked.
        StepUntil(
            *device, [] { return false; }, 0.5);
    }
};

// Keeps the order of the body, so a comparison with the expected names checks the sequence too.
std::vector<std::string> FieldNames(const platform::testing::RecordedRequest& request) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.formFields) {
        names.push_back(name);
    }
    return names;
}

std::string Field(const platform::testing::RecordedRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.formFields) {
        if (key == name) {
            return value;
        }
    }
    return "<absent>";
}

TEST_F(PortalTest, RequestsCarryTheFieldsInOrderWithAFreshProofAndTheAppNameByHeadset) {
    struct Case {
        int32_t headset;
        bool editor;
        const char* appName;  // nullptr: no field
    };
    // The last two cases share headset type 7 and differ in the editor flag, which shows that the
    // editor decides by itself.
    const Case cases[] = {{8, false, "quest_"},
                          {9, false, "quest_"},
                          {4101, false, nullptr},
                          {7, false, nullptr},
                          {7, true, "editor_"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.headset) + (c.editor ? " editor" : ""));
        server.ClearRequests();
        StartDevice(c.headset, c.editor);
        Serve({200, "[]", "application/json"});
        server.Route("POST", Portal::VERIFY_USER_ENDPOINT, CannedAnswer{200, "", "text/plain"});
        RunLoad(true);
        Portal::VerifyUser(std::to_string(kUserId), kUserName, "grete.\xC3\xB6lund@example.org");
        ASSERT_TRUE(
            StepUntil(*device, [&] { return !server.RequestsTo(Portal::VERIFY_USER_ENDPOINT).empty(); }));

        std::vector<std::string> expected{"oculus_id", "oculus_username", "nonce"};
        std::vector<std::string> expectedVerify{"oculus_id", "oculus_username", "nonce", "email"};
        if (c.appName) {
            expected.push_back("app_name");
            expectedVerify.push_back("app_name");
        }
        std::set<std::string> proofs;
        for (const auto& request : server.Requests()) {
            SCOPED_TRACE(request.path);
            // A result of 0 means the header starts with this type, so a charset behind it would
            // be accepted.
            EXPECT_EQ(
                request.Header("Content-Type").value_or("").rfind("application/x-www-form-urlencoded", 0),
                0u);
            EXPECT_EQ(FieldNames(request),
                      request.path == Portal::VERIFY_USER_ENDPOINT ? expectedVerify : expected);
            EXPECT_EQ(Field(request, "oculus_id"), "9876543210123");
            EXPECT_EQ(Field(request, "oculus_username"), kUserName);
            // Looks at the raw body, since the decoded fields would hide the encoding: the space
            // is sent as a plus sign and the two UTF-8 bytes of Ö as %C3%96.
            EXPECT_NE(request.body.find("oculus_username=Grete+%C3%96lund"), std::string::npos)
                << request.body;
            if (c.appName) {
                EXPECT_EQ(Field(request, "app_name"), c.appName);
            }
            proofs.insert(Field(request, "nonce"));
        }
        auto verify = server.RequestsTo(Portal::VERIFY_USER_ENDPOINT).at(0);
        EXPECT_EQ(Field(verify, "email"), "grete.\xC3\xB6lund@example.org");
        EXPECT_NE(verify.body.find("email=grete.%C3%B6lund%40example.org"), std::string::npos) << verify.body;
        // Three requests, three proofs the platform issued, each good for one check only.
        ASSERT_EQ(server.RequestCount(), 3u);
        ASSERT_EQ(proofs.size(), 3u);
        auto& service = platform::headsetplatform::PlatformService::Shared();
        for (const std::string& proof : proofs) {
            EXPECT_TRUE(service.ConsumeUserProof(kUserId, proof));
            EXPECT_FALSE(service.ConsumeUserProof(kUserId, proof)) << "a proof is good once";
        }
    }
}

TEST_F(PortalTest, TheGalleriesAnswerDecidesBetweenRegistrationVerificationAndPhotos) {
    struct Case {
        const char* name;
        CannedAnswer galleries;
        bool videosRequested;
        std::vector<std::string> calls;
    };
    // The videos entry comes last because it waits for a second request that starts after the
    // galleries answer. An empty 204 counts as no galleries and still reports photos(0). The
    // object without an error member is neither registration nor a list, so the photos callback
    // stays silent, yet the videos were already asked for. kGalleries gives 4 and not 5, as px has
    // no address.
    const Case cases[] = {
        {"server error", {500, "oops", "text/plain"}, false, {}},
        {"204 without body", {204, "", "text/plain"}, true, {"photos(0)", "videos"}},
        {"error member, null",
         {200, R"({"error": null})", "application/json"},
         true,
         {"registration", "photos(0)", "videos"}},
        {"error member, text",
         {200, R"({"error": "not linked", "other": 1})", "application/json"},
         true,
         {"registration", "photos(0)", "videos"}},
        {"two addresses",
         {200, R"(["a@example.org", "b@example.org"])", "application/json"},
         true,
         {"verification(2)", "photos(0)", "videos"}},
        {"galleries", {200, kGalleries, "application/json"}, true, {"photos(4)", "videos"}},
        {"an object without error", {200, R"({"galleries": []})", "application/json"}, true, {"videos"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        StartDevice();
        LogCapture log;
        Serve(c.galleries);
        RunLoad(c.videosRequested);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(server.RequestsTo(Portal::GET_VIDEOS_API_ENDPOINT).size(), c.videosRequested ? 1u : 0u);
        EXPECT_TRUE(log.Contains(std::string("Getting photos for ") + kUserName));
        if (!c.videosRequested) {
            EXPECT_TRUE(log.Contains("Failed to retrieve galleries from endpoint: 500"));
        }
    }
    // The last 204 left no galleries at all.
    server.ClearRequests();
    StartDevice();
    Serve({204, "", "text/plain"});
    RunLoad(true);
    // A blank body is read as null, which stores an empty pointer and not an empty list.
    EXPECT_EQ(*Portal::ApiResponse, nullptr);
    // The loop left four photos in lastPhotos, so finding it empty shows that the callback really
    // ran with an empty list.
    EXPECT_TRUE(lastPhotos.empty());
}

TEST_F(PortalTest, VerificationNeededHandsOverTheAddressesInOrder) {
    StartDevice();
    Serve({200, R"(["a@example.org", "b@example.org"])", "application/json"});
    RunLoad(true);
    EXPECT_EQ(lastAddresses, (std::vector<std::string>{"a@example.org", "b@example.org"}));
}

TEST_F(PortalTest, ARefusedProofIsLoggedTwiceAndSendsNothing) {
    StartDevice();
    LogCapture log;
    Serve({200, kGalleries, "application/json"});
    // Refuses the next proof inside the platform service, so the load stops before a form is
    // built.
    platform::headsetplatform::PlatformService::Shared().FailNext("GetUserProof", "no entitlement");
    Load();
    // There is no event to wait for, so the test gives a stray request half a second to appear.
    StepUntil(
        *device, [] { return false; }, 0.5);
    EXPECT_EQ(log.Count("Error in GetUserProof: no entitlement"), 2);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PortalTest, PhotoRecordsGetTheirTitlesAndTheVrPhotosTheirPreviews) {
    StartDevice();
    LogCapture log;
    auto photos = Portal::PhotosDataFromJson(kGalleries);
    ASSERT_TRUE(photos);
    ASSERT_EQ(photos->size(), 4u) << "the photo without an address is left out";
    EXPECT_TRUE(log.ContainsPrefix("Skipping a family portal photo without an address"));
    EXPECT_EQ((*photos)[0].Title, "At the lake") << "the message comes first";
    EXPECT_EQ((*photos)[1].Title, "Untitled");
    EXPECT_EQ((*photos)[2].Title, "Garden");
    EXPECT_EQ((*photos)[0].ThumbnailUrl, "") << "a flat photo keeps an empty preview";
    EXPECT_EQ((*photos)[0].PublicToken, "pa");

    const auto& vr = *Portal::CurrentUserVrPhotos;
    ASSERT_EQ(vr.size(), 2u);
    // b.jpg has no preview of its own, so /fit-in/512x512 was put between the image domain and
    // /production.
    EXPECT_EQ(vr[0].ThumbnailUrl, "https://img.example/fit-in/512x512/production/b.jpg");
    EXPECT_EQ(vr[0].UserPhotoType, PhotoType::spherical);
    EXPECT_EQ(vr[1].ThumbnailUrl, "https://img.example/thumbs/c.jpg") << "a preview of its own stays";

    // Both lists are one object, cut down to the flat photos.
    ASSERT_TRUE(*Portal::ApiResponse);
    EXPECT_EQ(Portal::ApiResponse->get(), Portal::ApiResponseFlatPhotosOnly->get());
    const auto& galleries = **Portal::ApiResponseFlatPhotosOnly;
    ASSERT_EQ(galleries.size(), 2u);
    ASSERT_EQ(galleries[0].Photos->size(), 2u);
    EXPECT_EQ(galleries[0].Photos->at(0).PublicToken, "pa");
    // px is missing from the records but still in the cut galleries: it has no address, yet counts
    // as flat. The two VR photos, pb and pc, are the ones removed, which takes the first gallery
    // from four photos to two.
    EXPECT_EQ(galleries[0].Photos->at(1).PublicToken, "px");
    // One event for the whole answer, not one per gallery; the dashes stand for the two values
    // left out of the call.
    EXPECT_EQ(fakes.analytics->calls, std::vector<std::string>{"CustomGalleryLoaded(-,-)"});

    // An answer without galleries leaves the cut lists and the VR photos as they were.
    EXPECT_TRUE(Portal::PhotosDataFromJson("[]")->empty());
    EXPECT_EQ(Portal::CurrentUserVrPhotos->size(), 2u);
    EXPECT_EQ(Portal::ApiResponseFlatPhotosOnly->get()->size(), 2u);
    EXPECT_TRUE(Portal::ApiResponse->get()->empty());
    // Text that is no list of galleries changes nothing.
    EXPECT_FALSE(Portal::PhotosDataFromJson("{\"photos\": 3}"));
    EXPECT_FALSE(Portal::PhotosDataFromJson("not json"));
    EXPECT_TRUE(Portal::ApiResponse->get()->empty());
}

TEST_F(PortalTest, UserVideosAreSortedByScreenTypeWithTheirPathsDecoded) {
    StartDevice();
    ASSERT_TRUE(Portal::SetupVideosDataFromVideosApiResponse(kVideos));
    ASSERT_EQ(Portal::CurrentUserVrVideos->size(), 1u);
    ASSERT_EQ(Portal::CurrentUserVideos->size(), 1u);
    const ApiVideo& dome = *Portal::CurrentUserVrVideos->front();
    EXPECT_EQ(dome.ContentType(), ApiVideo::VideoType::uservrvideo);
    EXPECT_EQ(dome.ScreenType(), ApiVideo::VrScreenType::hemispherical);
    EXPECT_EQ(dome.StereoPacking(), StereoPacking::TopBottom);
    EXPECT_EQ(dome.VideoPath(), "https://v.example/my dome.mp4");
    EXPECT_EQ(dome.ThumbnailPath(), "https://v.example/dome t.jpg");
    EXPECT_EQ(dome.Category(), "My Videos");
    EXPECT_EQ(dome.id(), 11);
    EXPECT_EQ(dome.PublicToken(), "");
    const ApiVideo& party = *Portal::CurrentUserVideos->front();
    EXPECT_EQ(party.ContentType(), ApiVideo::VideoType::uservideo);
    // A flat video falls back to spherical, so this value does not make it a VR video.
    EXPECT_EQ(party.ScreenType(), ApiVideo::VrScreenType::spherical);
    EXPECT_EQ(party.StereoPacking(), StereoPacking::LeftRight);
    EXPECT_EQ(fakes.analytics->calls, std::vector<std::string>{"UserVideosLoaded(-,-)"});
    // The two video categories are settled before the 360 photos. That one is removed because no
    // galleries were read in this test, so there are no VR photos.
    EXPECT_EQ(fakes.tv->calls, (std::vector<std::string>{"AddMyVideosCategory", "AddMyVrVideosCategory",
                                                         "RemoveMy360PhotosCategory"}));

    // Null or empty answers record the event and fail, keeping the lists and the TV's entries.
    for (const char* nothing : {"", "null", "  null \n"}) {
        SCOPED_TRACE(nothing);
        fakes.tv->calls.clear();
        std::string failure;
        EXPECT_FALSE(Portal::SetupVideosDataFromVideosApiResponse(nothing, &failure));
        EXPECT_FALSE(failure.empty());
        EXPECT_EQ(Portal::CurrentUserVideos->size(), 1u);
        EXPECT_TRUE(fakes.tv->calls.empty());
    }
    // Unreadable answers (not JSON, not a list, an item that does not read) empty both lists.
    for (const char* unreadable : {"<html>", R"({"videos": []})", R"([{"id": "eleven"}])",
                                   R"([{"id": 1, "length": "three minutes"}])"}) {
        SCOPED_TRACE(unreadable);
        // Refills both lists each round; otherwise they would be empty from the round before and
        // the checks would prove nothing.
        ASSERT_TRUE(Portal::SetupVideosDataFromVideosApiResponse(kVideos));
        fakes.tv->calls.clear();
        fakes.analytics->calls.clear();
        // Unreadable text counts as handled: the result is true, the lists are emptied and the TV
        // entries removed, whereas an empty or null answer returns false and keeps them.
        EXPECT_TRUE(Portal::SetupVideosDataFromVideosApiResponse(unreadable));
        EXPECT_TRUE(Portal::CurrentUserVideos->empty());
        EXPECT_TRUE(Portal::CurrentUserVrVideos->empty());
        EXPECT_TRUE(fakes.analytics->calls.empty());
        EXPECT_EQ(fakes.tv->calls,
                  (std::vector<std::string>{"RemoveMyVideosCategory", "RemoveMyVrVideosCategory",
                                            "RemoveMy360PhotosCategory"}));
    }
}

TEST_F(PortalTest, TheVideosRoadReportsItsFailuresAndCallsBackOnlyWithVideos) {
    struct Case {
        const char* name;
        CannedAnswer videos;
        const char* logLine;
        bool calledBack;
    };
    // The 204 passes the status check but its blank text holds no list, so it is logged as a parse
    // failure and not as a failed request. Its log line is matched by the beginning, which leaves
    // the wording of the reason open.
    const Case cases[] = {
        {"videos", {200, kVideos, "application/json"}, nullptr, true},
        {"server error", {500, "", "text/plain"}, "Failed to retrieve user videos from endpoint: 500", false},
        {"204 without body",
         {204, "", "text/plain"},
         "Failed to parse video uploads, may need registration or verification: ",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        StartDevice();
        LogCapture log;
        Serve({200, "[]", "application/json"}, c.videos);
        RunLoad(true);
        EXPECT_TRUE(log.Contains(std::string("Getting videos for ") + kUserName));
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "videos"), c.calledBack ? 1 : 0);
        if (c.logLine) {
            EXPECT_TRUE(log.ContainsPrefix(c.logLine));
        }
    }
}

TEST_F(PortalTest, EditorRunsKeepCopiesOfBothAnswers) {
    platform::testing::TempDir copies("portal-copies");
    StartDevice(7, true);
    // The folder is set after the start and before the load, since the copies are written while
    // the answers are handled.
    AppConfig::Current().Set("catalogue.editorLoggingFolder", copies.Path().string());
    Serve({200, kGalleries, "application/json"}, {200, kVideos, "application/json"});
    RunLoad(true);
    // The copies are compared with the served text as a whole, so reformatting the JSON before
    // writing it would fail here.
    EXPECT_EQ(platform::ReadFile(copies.Path() / "UserPhotos.json").value_or(""), kGalleries);
    EXPECT_EQ(platform::ReadFile(copies.Path() / "UserVideos.json").value_or(""), kVideos);
}

TEST_F(PortalTest, AFailedVerificationIsLoggedWithItsStatus) {
    StartDevice();
    LogCapture log;
    server.Route("POST", Portal::VERIFY_USER_ENDPOINT, CannedAnswer{403, "", "text/plain"});
    Portal::VerifyUser(std::to_string(kUserId), kUserName, "a@example.org");
    // The log line itself is awaited, not the request, because it is written after the answer came
    // back. VerifyUser calls nobody back, so the log is where a failure can be seen.
    ASSERT_TRUE(StepUntil(*device, [&] { return log.Contains("Failed to verify user from endpoint: 403"); }));
}

}  // namespace
}  // namespace tessel
