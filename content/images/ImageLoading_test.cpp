/*
 * Checks the crop arithmetic as plain numbers, then the decoding helpers, then the three loaders
 * end to end against the fixture's test server. The loader tests share a pattern: start a load,
 * step the device's frames until the request is done, then read the surface back. Pictures are
 * told apart by their dominant colour or size, and ownership by asking a texture that has been
 * replaced whether it was destroyed. Refused addresses give no request at all, so those calls are
 * checked directly instead of being waited for.
 */
#include "content/images/ImageLoading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/testing/ImagePictureTest.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/QueuePump.h"
#include "platform/ui/Image.h"

namespace tessel {
namespace {

using platform::Entity;
using platform::FilterMode;
using platform::Texture;
using platform::TextureFormat;
using platform::testing::StepUntil;
using testing::ShownColour;

// Tests read the surface straight after Finish, so they count on a load's result being applied by
// the time its operation reports done. A fatal assertion in here ends only this helper, not the
// test that called it.
struct ImageLoadingTest : testing::ImagePictureTest {
    void Finish(const platform::HttpOperationPtr& operation) {
        ASSERT_TRUE(operation);
        ASSERT_TRUE(StepUntil(*device, [&] { return operation->IsDone(); }));
    }
};

// The crop compares the surface's shape, scale.x / scale.y * meshAspect, with the picture's. For
// 200x100 on a unit quad that is 1 against 2: the picture is too wide, so 1 / 2 = 0.5 of its width
// is shown, and the offset (1 - 0.5) / 2 = 0.25 centres that part. A picture that is too tall is
// cropped on y in the same way, and one axis stays at 1 in every row.
TEST(CropToFillTest, CentresAndCropsThePictureToTheSurfaceShape) {
    struct Case {
        const char* name;
        glm::vec2 surfaceScale;
        glm::vec2 textureSize;
        float meshAspect;
        bool sideways;
        glm::vec2 scale;
        glm::vec2 offset;
    };
    // In the turned rows the picture's sides swap before the comparison and the result's axes swap
    // after it. 400x300 turned counts as 300x400, which on a square gives (1, 0.75), and swapped
    // back (0.75, 1). The row with a zero texture size has no ratio to work from and expects the
    // defaults of TextureCrop.
    const Case cases[] = {
        {"2:1 on a unit quad", {1, 1}, {200, 100}, 1, false, {0.5f, 1}, {0.25f, 0}},
        {"1:2 on a unit quad", {1, 1}, {100, 200}, 1, false, {1, 0.5f}, {0, 0.25f}},
        {"2:1 on a surface scaled 2:1 fits whole", {2, 1}, {200, 100}, 1, false, {1, 1}, {0, 0}},
        {"1:1 on a surface scaled 2:1", {2, 1}, {100, 100}, 1, false, {1, 0.5f}, {0, 0.25f}},
        {"2:1 on a mesh of aspect 2 fits whole", {1, 1}, {200, 100}, 2, false, {1, 1}, {0, 0}},
        {"4:1 on a mesh of aspect 2", {1, 1}, {400, 100}, 2, false, {0.5f, 1}, {0.25f, 0}},
        {"4:3 on a square", {1, 1}, {400, 300}, 1, false, {0.75f, 1}, {0.125f, 0}},
        {"4:3 turned a quarter on a square", {1, 1}, {400, 300}, 1, true, {0.75f, 1}, {0.125f, 0}},
        {"3:4 turned a quarter on a square", {1, 1}, {300, 400}, 1, true, {1, 0.75f}, {0, 0.125f}},
        {"no texture size shows it whole", {1, 1}, {0, 0}, 1, false, {1, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        // Puts the row's name into a failure message, since all rows share the same four checks.
        SCOPED_TRACE(c.name);
        TextureCrop crop = ImageLoading::CropToFill(c.surfaceScale, c.textureSize, c.meshAspect, c.sideways);
        // Compared with a tolerance because a ratio such as 1 / (4 / 3) need not round to exactly
        // 0.75f.
        EXPECT_NEAR(crop.scale.x, c.scale.x, 1e-5f);
        EXPECT_NEAR(crop.scale.y, c.scale.y, 1e-5f);
        EXPECT_NEAR(crop.offset.x, c.offset.x, 1e-5f);
        EXPECT_NEAR(crop.offset.y, c.offset.y, 1e-5f);
    }
}

TEST_F(ImageLoadingTest, SetTextureScale_PutsTheCropOnTheRightMaterial) {
    Entity* quad = Entity::Create("Quad");
    // The quad has no parent, so its local scale is also its world scale. The surface is 2:1 and
    // the texture 1:1, so half the height is shown: scale (1, 0.5), offset (0, 0.25).
    quad->SetLocalScale({2, 1, 1});
    auto* renderer = quad->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<platform::Material>("Unlit/Texture"));
    renderer->GetMaterial()->SetMainTexture(std::make_shared<Texture>(100, 100));
    ImageLoading::SetTextureScaleForRenderer(*renderer, 1);
    EXPECT_EQ(renderer->GetMaterial()->GetTextureScale(), glm::vec2(1, 0.5f)) << "the world scale counts";
    EXPECT_EQ(renderer->GetMaterial()->GetTextureOffset(), glm::vec2(0, 0.25f));

    Entity* panel = Entity::Create("Panel");
    auto* raw = panel->AddComponent<platform::ui::RawImage>();
    // Here the panel keeps its default scale and the picture is the wide one, so the crop falls on
    // x instead of y.
    raw->SetTexture(std::make_shared<Texture>(200, 100));
    ImageLoading::SetTextureScaleForRawImage(*raw, 1);
    auto material = raw->GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->ShaderName(), "UI/Default");
    // The name differs on every run, so only its length can be checked.
    EXPECT_EQ(material->name.size(), 36u) << "named with a fresh identifier: " << material->name;
    EXPECT_EQ(raw->MaterialForRendering()->GetTextureScale(), glm::vec2(0.5f, 1));
    EXPECT_EQ(raw->MaterialForRendering()->GetTextureOffset(), glm::vec2(0.25f, 0));
    // Same texture and same aspect again: even then the raw image must get a new material. The
    // first one is still held by the local pointer, so the two names can be compared.
    ImageLoading::SetTextureScaleForRawImage(*raw, 1);
    EXPECT_NE(raw->GetMaterial()->name, material->name);
}

TEST_F(ImageLoadingTest, DataAsTexAndSprite_UseTheSettingsAsked_AndGiveNothingForNoPicture) {
    auto bytes = Picture('r', false);
    auto texture = ImageLoading::DataAsTex(bytes, TextureFormat::RGB565, true, FilterMode::Trilinear);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Format(), TextureFormat::RGB565);
    EXPECT_TRUE(texture->HasMipmaps());
    EXPECT_EQ(texture->GetFilterMode(), FilterMode::Trilinear);
    // DataAsTex has no parameter for the anisotropic level; it applies kTextureAnisoLevel, while
    // the sprite below gets kSpriteAnisoLevel.
    EXPECT_EQ(texture->AnisoLevel(), 4);
    EXPECT_EQ(texture->Width(), kPictureWidth);
    EXPECT_EQ(ShownColour(*texture), 'r');

    auto sprite = ImageLoading::DataAsSprite(bytes, TextureFormat::RGBA32, false, FilterMode::Point);
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->Format(), TextureFormat::RGBA32);
    EXPECT_FALSE(sprite->texture->HasMipmaps());
    EXPECT_EQ(sprite->texture->GetFilterMode(), FilterMode::Point);
    EXPECT_EQ(sprite->texture->AnisoLevel(), 0);
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f));
    // The rectangle is in pixels and covers the whole texture.
    EXPECT_EQ(sprite->textureRect, glm::vec4(0, 0, kPictureWidth, kPictureHeight));

    platform::testing::LogCapture log;
    const std::vector<uint8_t> none;
    // The start of an HTML page, the sort of body a server may send where a picture was expected.
    const std::vector<uint8_t> junk = {'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_FALSE(ImageLoading::DataAsTex(none, TextureFormat::RGB565, true, FilterMode::Trilinear));
    EXPECT_FALSE(ImageLoading::DataAsTex(junk, TextureFormat::RGB565, true, FilterMode::Trilinear));
    EXPECT_FALSE(ImageLoading::DataAsSprite(none, TextureFormat::RGBA32, false, FilterMode::Trilinear));
    EXPECT_FALSE(ImageLoading::DataAsSprite(junk, TextureFormat::RGBA32, false, FilterMode::Trilinear));
}

TEST_F(ImageLoadingTest, RawImageLoader_ReplacesAllButTheOriginal_AndIsCropped) {
    Entity* panel = Entity::Create("Panel");
    auto* raw = panel->AddComponent<platform::ui::RawImage>();
    auto original = std::make_shared<Texture>(2, 2);
    raw->SetTexture(original);

    // The surface shows its original at this point, so this load replaces it without destroying
    // it.
    Finish(ImageLoading::LoadImageIntoRawImage(server.Url("/red.png"), raw, 1, original));
    EXPECT_FALSE(original->IsDestroyed());
    // Keeps the texture object alive after the surface lets go of it, so that IsDestroyed can
    // still be asked once the next load has replaced it.
    auto first = raw->Texture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Format(), TextureFormat::RGB565);
    EXPECT_TRUE(first->HasMipmaps());
    EXPECT_EQ(first->GetFilterMode(), FilterMode::Trilinear);
    EXPECT_EQ(first->AnisoLevel(), 4);
    ASSERT_TRUE(raw->MaterialForRendering());
    EXPECT_EQ(raw->MaterialForRendering()->GetTextureScale(), glm::vec2(0.5f, 1)) << "a 2:1 picture";

    Finish(ImageLoading::LoadImageIntoRawImage(server.Url("/blue.jpg"), raw, 1, original));
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(ShownColour(*raw->Texture()), 'b');

    // No answer, no picture, a refused path: the surface stays as it was.
    auto shown = raw->Texture();
    // These two addresses are accepted and requested, so there is an operation to wait for; the
    // two local paths after them are refused before anything is sent.
    Finish(ImageLoading::LoadImageIntoRawImage(server.Url("/error-page.png"), raw, 1, original));
    Finish(ImageLoading::LoadImageIntoRawImage(server.Url("/missing.png"), raw, 1, original));
    EXPECT_FALSE(ImageLoading::LoadImageIntoRawImage("file:///etc/hostname", raw, 1, original));
    EXPECT_FALSE(ImageLoading::LoadImageIntoRawImage("/etc/hostname", raw, 1, original));
    // Compares the pointer, not the colour: the same texture object must still be on the surface.
    EXPECT_EQ(raw->Texture(), shown);
    EXPECT_FALSE(shown->IsDestroyed());
}

TEST_F(ImageLoadingTest, ProtocolRelativeAddresses_AreFetchedOverHttp) {
    Entity* panel = Entity::Create("Panel");
    auto* raw = panel->AddComponent<platform::ui::RawImage>();
    std::string relative = server.Url("/red.png").substr(std::string("http:").size());
    // Guards the test's own setup: cutting "http:" off must leave an address with two slashes in
    // front, the form that ImageSource::WithScheme completes.
    ASSERT_TRUE(relative.starts_with("//"));
    auto operation = ImageLoading::LoadImageIntoRawImage(relative, raw, 1, nullptr);
    Finish(operation);
    EXPECT_EQ(operation->Request().url, server.Url("/red.png"));
    ASSERT_TRUE(raw->Texture());
    EXPECT_EQ(ShownColour(*raw->Texture()), 'r');
}

TEST_F(ImageLoadingTest, RendererLoader_SetsTheMainTexture_CropsWhenAsked_ThenCallsBack) {
    Entity* quad = Entity::Create("Quad");
    auto* renderer = quad->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<platform::Material>("Unlit/Texture"));
    auto sceneTexture = std::make_shared<Texture>(2, 2);
    renderer->GetMaterial()->SetMainTexture(sceneTexture);
    // Captured by reference in the callbacks below, so each load must finish before the test
    // returns.
    int called = 0;
    auto operation = ImageLoading::LoadImageIntoRenderer(
        server.Url("/wide.png"), renderer, 1, sceneTexture, [&] { ++called; }, true);
    Finish(operation);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(sceneTexture->IsDestroyed());
    auto texture = renderer->GetMaterial()->MainTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(renderer->GetMaterial()->GetTextureScale(), glm::vec2(0.5f, 1));

    // Covers two options at once: an empty callback is accepted, and without setTextureRatios the
    // crop of the previous picture stays on the material.
    Finish(ImageLoading::LoadImageIntoRenderer(server.Url("/red.png"), renderer, 1, sceneTexture, nullptr,
                                               false));
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_EQ(renderer->GetMaterial()->GetTextureScale(), glm::vec2(0.5f, 1)) << "left as it was";

    Finish(ImageLoading::LoadImageIntoRenderer(
        server.Url("/error-page.png"), renderer, 1, sceneTexture, [&] { ++called; }, true));
    EXPECT_EQ(called, 1) << "no picture, no callback";
}

TEST_F(ImageLoadingTest, UiImageLoader_GivesAWholeTextureSprite_AtItsNativeSizeWhenAsked) {
    Entity* entity = Entity::Create("Icon");
    auto* rect = entity->AddComponent<platform::ui::RectTransform>();
    auto* image = entity->AddComponent<platform::ui::Image>();
    // Only the texture inside this sprite is at stake: the loader must spare it when the first
    // picture takes its place.
    auto originalSprite = ImageLoading::WholeTextureSprite(std::make_shared<Texture>(2, 2));
    image->SetSprite(originalSprite);
    Finish(ImageLoading::LoadImageIntoUiImage(server.Url("/wide.png"), image, originalSprite, true));
    EXPECT_FALSE(originalSprite->texture->IsDestroyed());
    auto sprite = image->GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->Format(), TextureFormat::RGBA32);
    EXPECT_FALSE(sprite->texture->HasMipmaps());
    EXPECT_EQ(sprite->texture->GetFilterMode(), FilterMode::Trilinear);
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f));
    // The size of wide.png in pixels, taken because the last argument asked for the native size.
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(8, 4));

    Finish(ImageLoading::LoadImageIntoUiImage(server.Url("/red.png"), image, originalSprite, false));
    EXPECT_TRUE(sprite->texture->IsDestroyed());
    // The second load did not ask for the native size, so the rectangle keeps what the first one
    // set.
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(8, 4));
}

}  // namespace
}  // namespace tessel
