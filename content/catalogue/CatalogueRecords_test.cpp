#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <unordered_map>

#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/AppContent.h"
#include "content/catalogue/CatalogueLists.h"
#include "content/catalogue/CategoryMapping.h"
#include "content/catalogue/ContentCategory.h"
#include "content/catalogue/InteractiveContent.h"
#include "content/catalogue/QuickType.h"
#include "content/catalogue/TesselConverters.h"
#include "platform/core/Device.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using platform::json::Json;

const std::string kFolder = "/storage/emulated/0/MIRT/";

struct CatalogueRecordsTest : ::testing::Test {
    platform::testing::TempDir shared{"records-shared"};
    std::unique_ptr<platform::Device> device;

    void StartDevice(bool localFiles) {
        if (localFiles) {
            shared.Write("MIRT/uselocal.txt", "{}");
        }
        platform::Device::Options options;
        options.sharedStorageDir = shared.Path();
        device = std::make_unique<platform::Device>(options);
    }
    void SetUp() override { StartDevice(false); }

    static ApiVideo Read(const std::string& text) { return ApiVideo::FromJson(Json::parse(text)); }
};

TEST_F(CatalogueRecordsTest, VideoMembersReadByNameWithCaseFallbackAndDefaults) {
    struct Case {
        const char* json;
        std::function<void(const ApiVideo&)> check;
    };
    const Case cases[] = {
        {R"({"name": "Alps", "NAME": "other"})", [](const ApiVideo& v) { EXPECT_EQ(v.Name(), "Alps"); }},
        {R"({"NAME": "Alps"})", [](const ApiVideo& v) { EXPECT_EQ(v.Name(), "Alps"); }},
        {R"({"id": 42, "Public_Token": "t1"})",
         [](const ApiVideo& v) {
             EXPECT_EQ(v.id(), 42);
             EXPECT_EQ(v.PublicToken(), "t1");
         }},
        {R"({"unknown": [1, 2], "name": null})", [](const ApiVideo& v) { EXPECT_EQ(v.Name(), ""); }},
        {R"({})",
         [](const ApiVideo& v) {
             EXPECT_EQ(v.ContentType(), ApiVideo::VideoType::vrvideo);
             EXPECT_EQ(v.StereoPacking(), StereoPacking::None);
             EXPECT_EQ(v.ScreenType(), ApiVideo::VrScreenType::spherical);
             EXPECT_EQ(v.DownloadStatus(), 5) << "a record without the member is not Pending (0)";
             EXPECT_FALSE(v.NeedsDownload());
             EXPECT_EQ(v.VideoIndex(), 0);
         }},
        {R"({"content_type": "uservideo"})",
         [](const ApiVideo& v) { EXPECT_EQ(v.ContentType(), ApiVideo::VideoType::uservideo); }},
        {R"({"content_type": 2})",
         [](const ApiVideo& v) { EXPECT_EQ(v.ContentType(), ApiVideo::VideoType::uservrvideo); }},
        {R"({"stereo_packing": "TopBottom"})",
         [](const ApiVideo& v) { EXPECT_EQ(v.StereoPacking(), StereoPacking::TopBottom); }},
        {R"({"stereo_packing": "Sideways"})",
         [](const ApiVideo& v) { EXPECT_EQ(v.StereoPacking(), StereoPacking::None); }},
        {R"({"stereo_packing": 2})",
         [](const ApiVideo& v) { EXPECT_EQ(v.StereoPacking(), StereoPacking::LeftRight); }},
        {R"({"screen_type": "hemispherical"})",
         [](const ApiVideo& v) { EXPECT_EQ(v.ScreenType(), ApiVideo::VrScreenType::hemispherical); }},
        {R"({"screen_type": "dome"})",
         [](const ApiVideo& v) { EXPECT_EQ(v.ScreenType(), ApiVideo::VrScreenType::spherical); }},
        {R"({"screen_type": 7})",
         [](const ApiVideo& v) { EXPECT_EQ(v.ScreenType(), ApiVideo::VrScreenType::spherical); }},
        {R"({"DownloadStatus": 0, "is_porch_video": true, "VideoIndex": 3})",
         [](const ApiVideo& v) {
             EXPECT_EQ(v.DownloadStatus(), 0);
             EXPECT_TRUE(v.IsPorchVideo());
             EXPECT_EQ(v.VideoIndex(), 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        c.check(Read(c.json));
    }
}

TEST_F(CatalogueRecordsTest, WrittenVideoLeavesOutDefaultsButAlwaysWritesScreenType) {
    ApiVideo video = Read(R"({"name": "Alps", "public_token": "t"})");
    Json written = Json::parse(video.ToJsonText());
    EXPECT_FALSE(written.contains("VideoIndex"));
    EXPECT_FALSE(written.contains("NeedsDownload"));
    EXPECT_FALSE(written.contains("stereo_packing"));
    EXPECT_EQ(written.at("screen_type"), "spherical");
    EXPECT_EQ(written.at("content_type"), 0) << "content type is written as its number";
    EXPECT_EQ(written.at("DownloadStatus"), 5);

    video.SetStereoPacking(StereoPacking::LeftRight);
    video.SetNeedsDownload(true);
    video.SetVideoIndex(4);
    written = Json::parse(video.ToJsonText());
    EXPECT_EQ(written.at("stereo_packing"), "LeftRight");
    EXPECT_EQ(written.at("NeedsDownload"), true);
    EXPECT_EQ(written.at("VideoIndex"), 4);
}

TEST(ApiVideoConverters, ReadNamesOrNumbersAndYieldZeroForAnythingElse) {
    using Packing = ApiVideo::StereoPackingEnumConverter;
    using Screen = ApiVideo::ScreenTypeEnumConverter;
    struct Case {
        const char* json;
        StereoPacking packing;
        ApiVideo::VrScreenType screen;
    };
    const Case cases[] = {
        {R"("TopBottom")", StereoPacking::TopBottom, ApiVideo::VrScreenType::spherical},
        {R"("hemispherical")", StereoPacking::None, ApiVideo::VrScreenType::hemispherical},
        {R"("leftright")", StereoPacking::LeftRight, ApiVideo::VrScreenType::spherical},
        {"3", StereoPacking::CustomUV, ApiVideo::VrScreenType::spherical},
        {"1", StereoPacking::TopBottom, ApiVideo::VrScreenType::hemispherical},
        {"99", StereoPacking::None, ApiVideo::VrScreenType::spherical},
        {"-1", StereoPacking::None, ApiVideo::VrScreenType::spherical},
        {"null", StereoPacking::None, ApiVideo::VrScreenType::spherical},
        {"[1]", StereoPacking::None, ApiVideo::VrScreenType::spherical},
        {R"({"a": 1})", StereoPacking::None, ApiVideo::VrScreenType::spherical},
        {"1.5", StereoPacking::None, ApiVideo::VrScreenType::spherical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Json value = Json::parse(c.json);
        EXPECT_EQ(Packing::ReadJson(value), c.packing);
        EXPECT_EQ(Screen::ReadJson(value), c.screen);
    }
    EXPECT_EQ(Packing::WriteJson(StereoPacking::CustomUV), "CustomUV");
    EXPECT_EQ(Screen::WriteJson(ApiVideo::VrScreenType::hemispherical), "hemispherical");
}

TEST(QuickTypeModels, ReadStrictlyAndFailWithTheConvertersTexts) {
    auto read = QuickType::ApiContent::FromJsonText(R"([{"public_token": "c1", "name": null, "contents": [
        {"name": "Alps", "content_type": "vrvideo", "stereo_packing": "TopBottom",
         "video_path": "https://cdn.example/a.mp4"},
        {"content_type": null, "stereo_packing": ""}]}])");
    ASSERT_TRUE(read.value) << read.error;
    ASSERT_EQ(read.value->size(), 1u);
    const auto& api = (*read.value)[0];
    EXPECT_EQ(api.PublicToken, "c1");
    EXPECT_FALSE(api.Name.has_value()) << "null members are skipped";
    ASSERT_EQ(api.Contents->size(), 2u);
    EXPECT_EQ((*api.Contents)[0].ContentType, QuickType::ContentType::Vrvideo);
    EXPECT_EQ((*api.Contents)[0].StereoPacking, QuickType::StereoPacking::TopBottom);
    EXPECT_FALSE((*api.Contents)[1].ContentType.has_value());
    EXPECT_EQ((*api.Contents)[1].StereoPacking, QuickType::StereoPacking::Empty);

    auto written = QuickType::ApiContent::ToJsonText(*read.value);
    ASSERT_TRUE(written.value) << written.error;
    EXPECT_EQ(*written.value, R"([{"public_token":"c1","contents":[{"name":"Alps","content_type":"vrvideo",)"
                              R"("video_path":"https://cdn.example/a.mp4","stereo_packing":"TopBottom"},)"
                              R"({"stereo_packing":""}]}])");

    struct Case {
        const char* json;
        const char* error;
    };
    const Case failures[] = {
        {R"([{"contents": [{"content_type": "video"}]}])", "Cannot unmarshal type ContentType"},
        {R"([{"contents": [{"content_type": 0}]}])", "Cannot unmarshal type ContentType"},
        {R"([{"contents": [{"stereo_packing": "LeftRight"}]}])", "Cannot unmarshal type StereoPacking"},
        {R"([{"contents": [{"stereo_packing": 1}]}])", "Cannot unmarshal type StereoPacking"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.json);
        auto failed = QuickType::ApiContent::FromJsonText(c.json);
        EXPECT_FALSE(failed.value);
        EXPECT_EQ(failed.error, c.error);
    }

    QuickType::Content content;
    content.ContentType = static_cast<QuickType::ContentType>(1);
    EXPECT_EQ(content.ToJson().error, "Cannot marshal type ContentType");
    content.ContentType.reset();
    content.StereoPacking = static_cast<QuickType::StereoPacking>(2);
    EXPECT_EQ(content.ToJson().error, "Cannot marshal type StereoPacking");
}

TEST(DictionaryDefaultConverter, ClaimsDictionariesButLeavesThemToTheDefaultReader) {
    using Converter = TesselConverters::DictionaryDefaultConverter;
    static_assert(Converter::CanConvert<std::map<std::string, CategoryMapping>>());
    static_assert(Converter::CanConvert<std::unordered_map<std::string, int>>());
    static_assert(!Converter::CanConvert<std::vector<int>>());
    static_assert(!Converter::CanRead() && !Converter::CanWrite());
    std::map<std::string, int> table;
    std::string error;
    EXPECT_FALSE(Converter::ReadJson(Json::object(), table, error));
    EXPECT_EQ(error, "not implemented");

    bool defaultRead = false;
    EXPECT_TRUE(TesselConverters::ReadWithConverter(Converter{}, Json::object(), table, error,
                                                    [&](const Json&, auto&, std::string&) {
                                                        defaultRead = true;
                                                        return true;
                                                    }));
    EXPECT_TRUE(defaultRead);
}

TEST_F(CatalogueRecordsTest, PathRuleOutsideLocalFilesPrefixesRelativePathsOnce) {
    ApiVideo video = Read(R"({"thumbnail_path": "thumbs/a.jpg", "video_path": "https://cdn.example/v.mp4"})");
    EXPECT_EQ(video.ThumbnailPath(), kFolder + "thumbs/a.jpg");
    EXPECT_EQ(video.VideoPath(), "https://cdn.example/v.mp4");

    // Read back from its own JSON (as peers and settings do): the device path must not double.
    ApiVideo again = ApiVideo::FromJson(Json::parse(video.ToJsonText()));
    ApiVideo third = ApiVideo::FromJson(Json::parse(again.ToJsonText()));
    EXPECT_EQ(third.ThumbnailPath(), kFolder + "thumbs/a.jpg");

    video.SetVideoPath("");
    EXPECT_EQ(video.VideoPath(), "") << "no text stays no text";
    ContentCategory tile;
    tile.SetThumbnailPath("tiles/t.png");
    EXPECT_EQ(tile.ThumbnailPath(), kFolder + "tiles/t.png");
    AppContent app;
    app.SetThumbnailPath("apps/a.png");
    EXPECT_EQ(app.ThumbnailPath(), "apps/a.png") << "apps have no path rule";
}

TEST_F(CatalogueRecordsTest, PathRuleInLocalFilesReplacesTheOnlineBaseAndKeepsOtherPaths) {
    device.reset();
    StartDevice(true);
    ApiVideo video = Read(R"({"thumbnail_path": "https://static.tessel.invalid/thumbs/a.jpg",
                              "video_path": "videos/b.mp4"})");
    EXPECT_EQ(video.ThumbnailPath(), kFolder + "thumbs/a.jpg");
    EXPECT_EQ(video.VideoPath(), "videos/b.mp4") << "no prefix in local-files mode";
    ApiVideo again = ApiVideo::FromJson(Json::parse(video.ToJsonText()));
    EXPECT_EQ(again.ThumbnailPath(), video.ThumbnailPath());
}

TEST_F(CatalogueRecordsTest, EveryRecordSurvivesARoundTrip) {
    ApiVideo video = Read(R"({"name": "Swiss Alps", "description": "d", "Category": "Travel", "Id": 9,
        "public_token": "97b6", "content_type": "video", "is_porch_video": true, "thumbnail_path": "t/a.jpg",
        "video_path": "https://cdn/v.mp4", "LocalPath": "/data/v.mp4", "VideoIndex": 2, "NeedsDownload": true,
        "stereo_packing": "TopBottom", "screen_type": "hemispherical", "DownloadStatus": 3})");
    EXPECT_EQ(ApiVideo::FromJson(Json::parse(video.ToJsonText())).ToJsonText(), video.ToJsonText());

    AppContent app = AppContent::FromJson(Json::parse(R"({"name": "Chess", "description": "d",
        "thumbnail_path": "c.png", "public_token": "a1", "app_id": "123", "package_name": "com.x", "extra_data": "{}"})"));
    AppContent appAgain = AppContent::FromJson(app.ToJson());
    EXPECT_EQ(appAgain.ToJson(), app.ToJson());
    EXPECT_EQ(appAgain.PackageName(), "com.x");
    EXPECT_EQ(appAgain.ExtraData(), "{}");

    ContentCategory tile =
        ContentCategory::FromJson(Json::parse(R"({"name": "Rome", "Category": "Rome", "Id": 3,
        "public_token": "r", "thumbnail_path": "r.jpg", "LocalPath": "/x"})"));
    EXPECT_EQ(ContentCategory::FromJson(tile.ToJson()).ToJson(), tile.ToJson());

    CategoryMapping mapping =
        CategoryMapping::FromJson(Json::parse(R"({"label": "Europe", "subcategories": ["Rome", "Paris"]})"));
    CategoryMapping mappingAgain = CategoryMapping::FromJson(mapping.ToJson());
    EXPECT_EQ(mappingAgain.Label, "Europe");
    EXPECT_EQ(mappingAgain.Subcategories, (std::vector<std::string>{"Rome", "Paris"}));

    std::string error;
    auto categories = ParseVideoCategories(
        R"([{"public_token": "c", "name": "Travel", "contents": [{"name": "A"}]}])", error);
    ASSERT_TRUE(categories);
    auto rewritten = Json(categories->at(0).ToJson());
    EXPECT_EQ(rewritten.at("contents").at(0).at("name"), "A");
}

TEST_F(CatalogueRecordsTest, VideosWithoutTokensAreEqualOnlyWithTheSameIdAndVideoPath) {
    auto make = [](const char* token, int64_t id, const char* path) {
        ApiVideo v;
        v.SetPublicToken(token);
        v.setId(id);
        v.SetVideoPath(path);
        return v;
    };
    struct Case {
        ApiVideo a, b;
        bool equal;
        const char* why;
    };
    const Case cases[] = {
        {make("t", 1, "https://a"), make("t", 2, "https://b"), true, "same token"},
        {make("t", 1, "https://a"), make("u", 1, "https://a"), false, "different tokens"},
        {make("", 1, "https://a"), make("", 1, "https://a"), true, "no tokens, same id and path"},
        {make("", 0, "https://a"), make("", 0, "https://b"), false, "portal videos without token or id"},
        {make("", 1, "https://a"), make("", 2, "https://a"), false, "no tokens, different ids"},
        {make("t", 1, "https://a"), make("", 1, "https://a"), false, "one token missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.a.Equals(&c.b), c.equal);
        EXPECT_EQ(c.a.Equals(static_cast<const IPlatformContent*>(&c.b)), c.equal);
        if (c.equal) {
            EXPECT_EQ(c.a.Hash(), c.b.Hash());
        }
    }
    ApiVideo video = make("t", 1, "https://a");
    EXPECT_FALSE(video.Equals(static_cast<const ApiVideo*>(nullptr)));
    EXPECT_EQ(make("", 5, "x").Hash(), 0u);
}

TEST_F(CatalogueRecordsTest, NamedRecordsEqualOnlyTheirOwnKind) {
    ContentCategory tile;
    tile.SetName("Rome");
    ApiVideo video;
    video.SetName("Rome");
    ContentCategory otherTile;
    otherTile.SetName("Rome");
    AppContent app;
    app.SetName("Rome");
    InteractiveContent experience;
    experience.SetName("Rome");

    EXPECT_TRUE(tile.Equals(&otherTile));
    EXPECT_EQ(tile.Hash(), otherTile.Hash());
    EXPECT_FALSE(tile.Equals(&video));
    EXPECT_FALSE(video.Equals(static_cast<const IPlatformContent*>(&tile)));
    EXPECT_FALSE(app.Equals(&experience));
    EXPECT_FALSE(experience.Equals(&app));
    EXPECT_FALSE(app.Equals(nullptr));
    otherTile.SetName("rome");
    EXPECT_FALSE(tile.Equals(&otherTile)) << "names compare ordinally";
}

TEST_F(CatalogueRecordsTest, CategoryListsReadMissingAndNullContentsAsAbsent) {
    std::string error;
    auto categories = ParseVideoCategories(
        R"([{"name": "A", "contents": null}, {"name": "B"}, {"name": "C", "contents": [1, {"name": "x"}]}])",
        error);
    ASSERT_TRUE(categories);
    EXPECT_FALSE(categories->at(0).Contents);
    EXPECT_FALSE(categories->at(1).Contents);
    ASSERT_TRUE(categories->at(2).Contents);
    EXPECT_EQ(categories->at(2).Contents->size(), 1u) << "an item that is not an object is skipped";

    EXPECT_FALSE(ParseVideoCategories(R"({"name": "A"})", error));
    EXPECT_FALSE(ParseAppCategories("not json", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tessel
