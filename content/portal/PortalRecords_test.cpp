/*
 * Checks how the photo and gallery records are read from JSON and written back. The portal records
 * are parsed from literals, and two of the tests write them out and read them again to show that a
 * second trip changes nothing. FamilyPhotoData goes through JSON text instead, and its equality
 * and hash are checked along with it. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/portal/FamilyPhotoData.h"
#include "content/portal/FamilyPortalApiGallery.h"
#include "content/portal/FamilyPortalPhoto.h"
#include "platform/json/Json.h"

namespace tessel {
namespace {

using platform::json::Json;

// Names match without regard to case. The two members differ on bad input: an unknown name or a
// value of another type gives None for stereo but spherical for the screen, while null or an
// absent member gives None and flat.
TEST(FamilyPortalPhotoTest, StereoModeAndScreenType_ReadByNameWithTheirOwnFallbacks) {
    struct Case {
        const char* members;
        StereoPacking stereo;
        PhotoType screen;
    };
    // Each row holds the inside of a JSON object, and the loop adds the braces.
    const Case cases[] = {
        {R"("stereo_mode": "TopBottom", "screen_type": "hemispherical")", StereoPacking::TopBottom,
         PhotoType::hemispherical},
        {R"("stereo_mode": "leftright", "screen_type": "Spherical")", StereoPacking::LeftRight,
         PhotoType::spherical},
        {R"("stereo_mode": "Sideways", "screen_type": "cylinder")", StereoPacking::None,
         PhotoType::spherical},
        {R"("stereo_mode": 7, "screen_type": 9)", StereoPacking::None, PhotoType::spherical},
        {R"("stereo_mode": [], "screen_type": {})", StereoPacking::None, PhotoType::spherical},
        {R"("stereo_mode": null, "screen_type": null)", StereoPacking::None, PhotoType::flat},
        {R"("title": "no enumerations at all")", StereoPacking::None, PhotoType::flat},
        {R"("screen_type": "flat")", StereoPacking::None, PhotoType::flat},
    };
    for (const auto& c : cases) {
        // The rows share the same two expectations, so the trace is what tells which row failed.
        SCOPED_TRACE(c.members);
        auto photo = FamilyPortalPhoto::FromJson(Json::parse(std::string("{") + c.members + "}"));
        EXPECT_EQ(photo.StereoPacking, c.stereo);
        EXPECT_EQ(photo.ScreenType, c.screen);
    }
}

TEST(FamilyPortalPhotoTest, Written_SkipsNullMembers_LeavesOutNone_AndReadsBackTheSame) {
    auto photo = FamilyPortalPhoto::FromJson(Json::parse(R"({
        "url": null, "photo_url": "https://img.example/production/a b.jpg", "thumbnail_url": null,
        "title": "Lake", "width": 4032, "height": "3024", "aspect": null,
        "public_token": "tok1", "screen_type": "spherical"})"));
    EXPECT_FALSE(photo.Url);
    EXPECT_EQ(photo.PhotoUrl, "https://img.example/production/a b.jpg");
    EXPECT_EQ(photo.Width, Json(4032));
    EXPECT_EQ(photo.Height, Json("3024")) << "any JSON value is kept as it came";

    Json written = photo.ToJson();
    // The null url and thumbnail_url are gone, yet aspect stays as null and message appears as
    // null though the input had none. stereo_mode is absent because its value is None.
    EXPECT_EQ(written, Json::parse(R"({"photo_url": "https://img.example/production/a b.jpg",
        "title": "Lake", "message": null, "width": 4032, "height": "3024", "aspect": null,
        "public_token": "tok1", "screen_type": "spherical"})"));

    // A value other than None brings stereo_mode into the output, so the round trip below covers
    // it too.
    photo.StereoPacking = StereoPacking::TopBottom;
    written = photo.ToJson();
    EXPECT_EQ(written.at("stereo_mode"), "TopBottom");
    auto back = FamilyPortalPhoto::FromJson(written);
    EXPECT_EQ(back.StereoPacking, StereoPacking::TopBottom);
    EXPECT_EQ(back.ScreenType, PhotoType::spherical);
    EXPECT_EQ(Json(back.ToJson()), written);
}

TEST(FamilyPortalApiGalleryTest, NullMembersAreSkipped_AnyValuesKept_AndABadPhotoCostsOnlyItself) {
    auto gallery = FamilyPortalApiGallery::FromJson(Json::parse(R"({
        "id": 12, "title": "Summer", "status": null, "view_count": null, "public_token": "g1",
        "collaborators": [1, "ann", {"role": "owner"}, null],
        "square_count": 0, "landscape_count": 2, "portrait_count": null,
        "photos": [{"photo_url": "https://a/1.jpg"}, "not a photo", {"photo_url": "https://a/2.jpg"}]})"));
    EXPECT_EQ(gallery.Id, 12);
    EXPECT_FALSE(gallery.Status);
    EXPECT_FALSE(gallery.ViewCount);
    ASSERT_TRUE(gallery.Collaborators);
    // The null element counts as well: a number, a string, an object and a null make four.
    EXPECT_EQ(gallery.Collaborators->size(), 4u);
    EXPECT_EQ(gallery.Collaborators->at(2), Json::parse(R"({"role": "owner"})"));
    ASSERT_TRUE(gallery.Photos);
    // Three elements came in and the string was dropped, so the second photo moves from index 2 to
    // index 1.
    ASSERT_EQ(gallery.Photos->size(), 2u);
    EXPECT_EQ(gallery.Photos->at(1).PhotoUrl, "https://a/2.jpg");

    Json written = gallery.ToJson();
    EXPECT_FALSE(written.contains("status"));
    EXPECT_FALSE(written.contains("view_count"));
    EXPECT_FALSE(written.contains("portrait_count"));
    EXPECT_EQ(written.at("square_count"), 0) << "a zero count is a value, not a null";
    EXPECT_EQ(Json(FamilyPortalApiGallery::FromJson(written).ToJson()), written);

    auto bare = FamilyPortalApiGallery::FromJson(Json::parse(R"({"photos": null})"));
    EXPECT_FALSE(bare.Photos) << "a gallery without a photo list has none, not an empty one";
    EXPECT_EQ(Json(bare.ToJson()), Json::object());
}

TEST(FamilyPhotoDataTest, JsonRoundTripsWithNumbersForEnums_AndIdentityIsTheExactPhotoUrl) {
    FamilyPhotoData photo;
    photo.PhotoUrl = "https://portal.example/p/1.jpg";
    photo.Title = "Lake";
    photo.UserPhotoType = PhotoType::spherical;
    photo.StereoMode = StereoPacking::TopBottom;
    std::string text = platform::json::ToJsonText(photo);
    // The exact text fixes the member order, the null for an unset string and the enum numbers:
    // spherical is 2 and TopBottom is 1.
    EXPECT_EQ(text, R"({"PhotoUrl":"https://portal.example/p/1.jpg","ThumbnailUrl":null,"Title":"Lake",)"
                    R"("PublicToken":null,"UserPhotoType":2,"StereoMode":1})");
    auto back = platform::json::FromJsonText<FamilyPhotoData>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Title, "Lake");
    EXPECT_EQ(back->UserPhotoType, PhotoType::spherical);
    EXPECT_EQ(back->StereoMode, StereoPacking::TopBottom);

    // Only the title differs, so the two stay equal, and equal photos must also hash alike to work
    // as keys.
    FamilyPhotoData retitled = photo;
    retitled.Title = "Other";
    EXPECT_EQ(retitled, photo);
    EXPECT_EQ(std::hash<FamilyPhotoData>{}(retitled), std::hash<FamilyPhotoData>{}(photo));
    FamilyPhotoData recased = photo;
    recased.PhotoUrl = "https://portal.example/P/1.jpg";
    EXPECT_NE(recased, photo) << "addresses compare exactly";
    // A photo without an address hashes to zero.
    EXPECT_EQ(FamilyPhotoData{}.Hash(), 0u);
    EXPECT_FALSE(platform::json::FromJsonText<FamilyPhotoData>("not json"));
}

}  // namespace
}  // namespace tessel
