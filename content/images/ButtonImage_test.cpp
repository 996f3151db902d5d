/*
 * Runs ButtonImage on a stepped device against a local HTTP server and checks what its surfaces
 * show, which textures get destroyed and which handlers run. The base fixture supplies the server
 * and the device, while MakeButton builds the object under test and points raw at its raw image.
 * Load asks for a picture and steps the device until the answer is handled; tests that interrupt a
 * request call SetImage themselves. Those then step past the time of the slow answer, because only
 * that shows that an aborted request stays silent.
 */
#include "content/images/ButtonImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "content/testing/ImagePictureTest.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/http/HttpClient.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/testing/BigPictures.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"

namespace tessel {
namespace {

using platform::Entity;
using platform::HttpResponse;
using platform::Texture;
using platform::testing::CannedAnswer;
using platform::testing::StepUntil;
using platform::ui::RawImage;
using testing::ImagePictureTest;
using testing::ShownColour;

struct ButtonImageTest : ImagePictureTest {
    // Follows the latest button: a MakeButton call moves it to the new object, so a test that
    // still needs an earlier button's texture copies the shared pointer first.
    RawImage* raw = nullptr;

    ButtonImage* MakeButton(const std::string& name = "Thumbnail") {
        Entity* entity = Entity::Create(name);
        // The raw image has to exist before the ButtonImage, which takes it from this object when
        // it wakes; no test here sets m_RawImage by hand.
        raw = entity->AddComponent<RawImage>();
        return entity->AddComponent<ButtonImage>();
    }

    // Asks for a picture and steps the device until its finished handler ran.
    std::optional<HttpResponse> Load(ButtonImage& button, const std::string& url, bool dontEscape = false,
                                     bool dontDestroyTex = false) {
        std::optional<HttpResponse> finished;
        button.SetImage(
            url, [&finished](const HttpResponse& response) { finished = response; }, {}, false,
            platform::FilterMode::Bilinear, dontEscape, dontDestroyTex);
        // If the handler never runs, StepUntil gives up and the optional stays empty, which is why
        // tests assert on the result before reading the answer.
        StepUntil(*device, [&] { return finished.has_value(); });
        return finished;
    }

    // Steps the device for a while of real time, long enough for the slow route to have answered.
    void StepPastSlowAnswer() {
        // The condition is never true, so the full time passes: the slow route's delay plus 0.7
        // seconds for its answer to be delivered, had the request not been aborted.
        StepUntil(
            *device, [] { return false; }, kSlowSeconds + 0.7);
    }
};

// Each case gets a fresh button and an emptied request log, so neither a picture nor a request of
// an earlier case can satisfy the checks.
TEST_F(ButtonImageTest, UrlForms_AreFetchedReadFromTheMediaFoldersOrRefused) {
    struct Case {
        std::string name;
        std::string url;
        std::string requested;  // m_Url after prefixing; empty for a refused address
        char colour;            // what the raw image shows; 0 for nothing
    };
    // Hides the fixture's device inside this test body only; Load is a member function and still
    // steps the fixture's one.
    const std::string device = "/storage/emulated/0/MIRT/thumbs/";
    const std::vector<Case> cases = {
        {"a web URL is fetched as given", server.Url("/red.png"), server.Url("/red.png"), 'r'},
        {"a JPEG by URL", server.Url("/blue.jpg"), server.Url("/blue.jpg"), 'b'},
        {"a device path is read through file://", device + "green.png", "file://" + device + "green.png",
         'g'},
        {"file:// already present is not doubled", "file://" + device + "green.png",
         "file://" + device + "green.png", 'g'},
        {"a local file whose name holds http is not a URL", device + "http-blue.png",
         "file://" + device + "http-blue.png", 'b'},
        {"a system file is refused", "/etc/hostname", "", 0},
        {"a parent segment is refused", "../x.png", "", 0},
        {"a file URL outside the media folders is refused", "file:///etc/hostname", "", 0},
        {"a web URL behind file:// is refused", "file://" + server.Url("/red.png"), "", 0},
        {"a path escaping the content folder is refused", device + "../../../../../etc/hostname", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        ButtonImage* button = MakeButton();
        auto finished = Load(*button, c.url);
        ASSERT_TRUE(finished);
        // A refused address still reaches the finished handler, with an answer that has no
        // response and reports FileError. Callers can therefore wait for completion in the same
        // way for good and bad addresses.
        if (c.colour == 0) {
            EXPECT_FALSE(finished->hasResponse);
            EXPECT_EQ(finished->failure, platform::HttpFailure::FileError);
            EXPECT_EQ(raw->Texture(), nullptr);
            EXPECT_EQ(raw->GetColor().a, 0.0f) << "a refused path fails like a load without a picture";
            EXPECT_EQ(server.RequestCount(), 0u);
            continue;
        }
        EXPECT_EQ(button->m_Url, c.requested);
        ASSERT_TRUE(raw->Texture());
        EXPECT_EQ(ShownColour(*raw->Texture()), c.colour);
        // White means opaque and untinted, the opposite of the zero alpha that a cleared surface
        // has.
        EXPECT_EQ(raw->GetColor(), platform::Color::White());
    }
}

TEST_F(ButtonImageTest, DefaultThumbnailName_ShowsTheFallbackAtOnce_AndStillAsksForTheUrl) {
    server.Route("GET", "/thumbs/DEFAULT_VIDEO.PNG", CannedAnswer{200, PictureText('b', false), "image/png"});
    ButtonImage* button = MakeButton();
    std::optional<HttpResponse> finished;
    button->SetImage(server.Url("/thumbs/DEFAULT_VIDEO.PNG"), [&](const HttpResponse& r) { finished = r; });
    auto fallback = Seam<ContentBrowserView>::Get().DefaultThumbnail();
    ASSERT_TRUE(fallback);
    // Checked before the device takes a single step, so the fallback can only have come from the
    // SetImage call itself.
    EXPECT_EQ(raw->Texture(), fallback) << "shown before any answer";

    ASSERT_TRUE(StepUntil(*device, [&] { return finished.has_value(); }));
    EXPECT_EQ(server.RequestsTo("/thumbs/DEFAULT_VIDEO.PNG").size(), 1u);
    ASSERT_TRUE(raw->Texture());
    EXPECT_EQ(ShownColour(*raw->Texture()), 'b');
    EXPECT_FALSE(fallback->IsDestroyed()) << "the shared fallback is never destroyed";

    // The lower-case name, at a path this test set no route for, covers replacing and clearing
    // when the load brings no picture; the shared fallback has to survive that too, since other
    // users hold the same texture.
    Load(*button, server.Url("/missing/default_video.png"));
    EXPECT_FALSE(fallback->IsDestroyed());
}

// The same address is loaded twice, and only the dontEscape flag differs. The first load must
// reach the route whose path holds a space, and the second must fail before it reaches the server.
TEST_F(ButtonImageTest, Escaping_IsOnUnlessTurnedOff) {
    server.Route("GET", "/with space.png", CannedAnswer{200, PictureText('r', false), "image/png"});
    ButtonImage* button = MakeButton();
    auto escaped = Load(*button, server.Url("/with space.png"));
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->status, 200);
    EXPECT_EQ(button->m_Url, server.Url("/with space.png")) << "the URL is kept as asked";
    ASSERT_TRUE(raw->Texture());
    EXPECT_EQ(ShownColour(*raw->Texture()), 'r');

    // Drops the request of the escaped load, which would otherwise be counted in the zero check
    // below.
    server.ClearRequests();
    auto unescaped = Load(*button, server.Url("/with space.png"), /*dontEscape=*/true);
    ASSERT_TRUE(unescaped);
    EXPECT_FALSE(unescaped->hasResponse) << "a space is not a valid URL character";
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ButtonImageTest, Statuses_304PassesLike200_404ClearsARawImage_ARectangleKeepsItsPicture) {
    ButtonImage* button = MakeButton();
    {
        platform::testing::LogCapture log;
        auto notModified = Load(*button, server.Url("/not-modified.png"));
        ASSERT_TRUE(notModified);
        EXPECT_EQ(notModified->status, 304);
        EXPECT_TRUE(log.Contains("The thumbnail answer holds no picture: " + button->m_Url))
            << "a 304 goes on to decoding, as 200 does; its answer carries no bytes";
    }

    Load(*button, server.Url("/red.png"));
    ASSERT_TRUE(raw->Texture());
    // Here dontDestroyTex does not keep the picture on show: a raw image is emptied by the failed
    // load all the same.
    Load(*button, server.Url("/missing.png"), false, /*dontDestroyTex=*/true);
    EXPECT_EQ(raw->Texture(), nullptr);
    EXPECT_EQ(raw->GetColor().a, 0.0f);

    Entity* framed = Entity::Create("Framed");
    auto* rectangle = framed->AddComponent<platform::ui::RectangleShape>();
    auto* rectButton = framed->AddComponent<ButtonImage>();
    rectButton->m_Rectangle = rectangle;
    // Names the material property that receives the texture; it is _MainTex because the checks
    // below read the picture back through MainTexture.
    rectButton->SetTexProp("_MainTex", false);
    Load(*rectButton, server.Url("/red.png"));
    auto shown = rectangle->MaterialForRendering()->MainTexture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(rectangle->GetMaterial()->MainTexture(), shown) << "both the material and its rendering copy";
    EXPECT_EQ(rectangle->GetColor(), platform::Color::White());

    // Unlike the raw image above, the rectangle is not emptied by a failed load. The flag also
    // keeps the request from destroying the texture, so the same pointer must still be shown and
    // alive.
    Load(*rectButton, server.Url("/missing.png"), false, /*dontDestroyTex=*/true);
    EXPECT_EQ(rectangle->MaterialForRendering()->MainTexture(), shown);
    EXPECT_FALSE(shown->IsDestroyed());
}

TEST_F(ButtonImageTest, UndecodableBytes_AreNoPicture) {
    ButtonImage* button = MakeButton();
    // A picture is shown first, so that the null texture below proves the surface was cleared and
    // not merely never filled.
    Load(*button, server.Url("/red.png"));
    platform::testing::LogCapture log;
    auto answer = Load(*button, server.Url("/error-page.png"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(raw->Texture(), nullptr) << "an error page answered with 200 is not shown as a picture";
    EXPECT_EQ(raw->GetColor().a, 0.0f);
    EXPECT_TRUE(log.Contains("The thumbnail answer holds no picture: " + server.Url("/error-page.png")));

    // A small file claiming 12,000 x 12,000 pixels is refused by the decoder before it allocates them.
    const std::vector<uint8_t> huge = platform::testing::ZeroGreyPng(12000, 12000);
    // 12,000 x 12,000 is 144,000,000 pixels, over the budget of 100,000,000, while each side stays
    // under 16,384. It is thus the pixel count and not the side limit that refuses this file.
    server.Route("GET", "/huge.png", CannedAnswer{200, std::string(huge.begin(), huge.end()), "image/png"});
    Load(*button, server.Url("/red.png"));
    ASSERT_TRUE(Load(*button, server.Url("/huge.png")));
    EXPECT_EQ(raw->Texture(), nullptr);
    EXPECT_TRUE(log.Contains("The thumbnail answer holds no picture: " + server.Url("/huge.png") +
                             " (image of 12000 x 12000 pixels is over the budget of 100000000 pixels and "
                             "16384 per side)"));
}

TEST_F(ButtonImageTest, Ownership_ReplacedTexturesGo_ProtectedOnesStay) {
    ButtonImage* button = MakeButton();
    Load(*button, server.Url("/red.png"));
    // Holding the shared pointer keeps the object readable after its replacement. IsDestroyed then
    // reports an explicit destroy, not the loss of the last reference.
    auto first = raw->Texture();
    ASSERT_TRUE(first);
    std::vector<std::shared_ptr<Texture>> announced;
    // Added after the first load, so the list must hold exactly one entry, the blue picture.
    button->m_OnImageChanged.Add([&](std::shared_ptr<Texture> t) { announced.push_back(std::move(t)); });
    Load(*button, server.Url("/blue.jpg"));
    EXPECT_TRUE(first->IsDestroyed()) << "a replaced texture is destroyed at once";
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], raw->Texture());

    // The surface's own picture survives while it is kept as the original.
    ButtonImage* keeping = MakeButton("Keeping");
    auto own = std::make_shared<Texture>(2, 2);
    raw->SetTexture(own);
    // Has to follow SetTexture, because it remembers whatever is shown at the time of the call.
    keeping->SaveOriginalTex();
    Load(*keeping, server.Url("/red.png"));
    EXPECT_FALSE(own->IsDestroyed());
    auto loaded = raw->Texture();
    // The second load replaces the red picture, which was loaded and never saved as the original,
    // so it goes although this button protects another texture.
    Load(*keeping, server.Url("/blue.jpg"));
    EXPECT_TRUE(loaded->IsDestroyed()) << "only the original is kept";

    ButtonImage* protecting = MakeButton("Protecting");
    protecting->m_PreventDestroyTexture = true;
    Load(*protecting, server.Url("/red.png"));
    auto kept = raw->Texture();
    Load(*protecting, server.Url("/blue.jpg"));
    // Replaces the picture by the direct overload as well, so the flag is tested on both ways of
    // changing a texture.
    protecting->SetImage(std::make_shared<Texture>(1, 1), false);
    EXPECT_FALSE(kept->IsDestroyed());

    // Showing a texture at once destroys the one before, never the one it shows.
    ButtonImage* direct = MakeButton("Direct");
    auto a = std::make_shared<Texture>(1, 1);
    auto b = std::make_shared<Texture>(1, 1);
    direct->SetImage(a, false);
    // Showing the same texture again makes the old and the new one identical; destroying the old
    // one without comparing them would destroy the picture on show.
    direct->SetImage(a, false);
    EXPECT_FALSE(a->IsDestroyed());
    direct->SetImage(b, false);
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_EQ(raw->Texture(), b);
}

TEST_F(ButtonImageTest, DestroyedDuringASlowRequest_AbortsIt_AndNoCompletionRuns) {
    ButtonImage* button = MakeButton();
    auto own = std::make_shared<Texture>(2, 2);
    raw->SetTexture(own);
    bool finished = false;
    button->SetImage(server.Url("/slow.png"), [&](const HttpResponse&) { finished = true; });
    // Waits until the server has the request, so that the destruction below hits one that is
    // really in flight and not one still to be sent.
    ASSERT_TRUE(StepUntil(*device, [&] { return server.RequestsTo("/slow.png").size() == 1; }));
    platform::Destroy(button->entity());
    device->StepFrames(1);
    // Asked before the slow answer is due, so an empty client means the request was aborted and
    // not that it had finished.
    EXPECT_FALSE(platform::HttpClient::Current().HasRequestsInFlight());
    EXPECT_TRUE(own->IsDestroyed()) << "the shown texture goes with the component";
    StepPastSlowAnswer();
    EXPECT_FALSE(finished);
}

TEST_F(ButtonImageTest, ANewerRequest_WinsOverASlowerOlderOne) {
    ButtonImage* button = MakeButton();
    bool slowFinished = false;
    button->SetImage(server.Url("/slow.png"), [&](const HttpResponse&) { slowFinished = true; });
    ASSERT_TRUE(StepUntil(*device, [&] { return server.RequestsTo("/slow.png").size() == 1; }));
    // This load must abort the slow one. Without that, the older answer would arrive during the
    // wait below and replace the red picture.
    Load(*button, server.Url("/red.png"));
    StepPastSlowAnswer();
    EXPECT_FALSE(slowFinished) << "the earlier request was aborted";
    ASSERT_TRUE(raw->Texture());
    EXPECT_EQ(ShownColour(*raw->Texture()), 'r');

    bool abandoned = false;
    button->SetImage(server.Url("/slow.png"), [&](const HttpResponse&) { abandoned = true; });
    // An empty URL sends nothing but still ends the request in flight, and it clears the surface
    // within the call: the next check runs without a step.
    button->SetImage("");
    EXPECT_EQ(raw->Texture(), nullptr) << "a missing URL clears the image";
    StepPastSlowAnswer();
    EXPECT_FALSE(abandoned);
}

// Only bilinear filtering without mipmaps expects RGBA32 here. The last case has no mipmaps either
// and yet expects RGB565, so the format does not depend on mipmaps alone.
TEST_F(ButtonImageTest, DecodeSettings_FollowMipsAndFilter) {
    struct Case {
        bool mips;
        platform::FilterMode filter;
        platform::TextureFormat format;
    };
    const Case cases[] = {
        {false, platform::FilterMode::Bilinear, platform::TextureFormat::RGBA32},
        {true, platform::FilterMode::Trilinear, platform::TextureFormat::RGB565},
        {false, platform::FilterMode::Point, platform::TextureFormat::RGB565},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        ButtonImage* button = MakeButton();
        bool finished = false;
        button->SetImage(
            server.Url("/red.png"), [&](const HttpResponse&) { finished = true; }, {}, c.mips, c.filter);
        ASSERT_TRUE(StepUntil(*device, [&] { return finished; }));
        ASSERT_TRUE(raw->Texture());
        EXPECT_EQ(raw->Texture()->Format(), c.format);
        EXPECT_EQ(raw->Texture()->HasMipmaps(), c.mips);
        EXPECT_EQ(raw->Texture()->GetFilterMode(), c.filter);
        EXPECT_EQ(ShownColour(*raw->Texture()), 'r');
    }
}

TEST_F(ButtonImageTest, AUiImageOnTheSameObject_GetsACentredSpriteOfTheWholeTexture) {
    Entity* entity = Entity::Create("Both");
    raw = entity->AddComponent<RawImage>();
    auto* image = entity->AddComponent<platform::ui::Image>();
    auto* button = entity->AddComponent<ButtonImage>();
    Load(*button, server.Url("/red.png"));
    ASSERT_TRUE(image->GetSprite());
    // Both surfaces share one texture object, so destroying it on replacement affects the two of
    // them together.
    EXPECT_EQ(image->GetSprite()->texture, raw->Texture());
    EXPECT_EQ(image->GetSprite()->pivot, glm::vec2(0.5f));
    EXPECT_EQ(image->GetSprite()->textureRect, glm::vec4(0, 0, kPictureWidth, kPictureHeight));
    // A failed load has to empty the UI image too, or its sprite would go on pointing at the
    // replaced texture.
    Load(*button, server.Url("/missing.png"));
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetColor().a, 0.0f);
}

}  // namespace
}  // namespace tessel
