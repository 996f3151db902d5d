/*
 * Checks the rendering code mostly by its pictures: a test builds a small scene, takes a
 * screenshot or renders into a texture, and compares the colours of chosen pixels. RenderingTest
 * makes its own device current for the length of a test, and MakeCamera, MakeShape and Colored
 * fill the scene. Many expected pixels are found by projecting a world point through the same
 * camera that took the picture, so drawing and projection must agree. Text is judged by FindInk
 * instead, which measures how many pixels of a colour there are and how far they extend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/media/ImageCodec.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SolidText.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/ScreenFade.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/Pixels.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Builds an entity that draws the mesh: the MeshFilter carries the mesh and the MeshRenderer the
// material. The material is set as shared, not cloned, so a test that keeps its pointer can change
// the look of the shape between two pictures.
Entity* MakeShape(const std::string& name, std::shared_ptr<Mesh> mesh, glm::vec3 position, glm::vec3 scale,
                  std::shared_ptr<Material> material) {
    Entity* e = Entity::Create(name);
    e->SetPosition(position);
    e->SetLocalScale(scale);
    e->AddComponent<MeshFilter>(std::move(mesh));
    e->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return e;
}

// Makes a material with the given main colour. Tests that compare exact colours pass an unlit
// shader; with the default one the shading changes the values, so those tests look at the dominant
// channel or a threshold.
std::shared_ptr<Material> Colored(Color color, const std::string& shader = "Standard") {
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    return material;
}

// Reduces a pixel's first three bytes to 'r', 'g' or 'b', or to '-' when no channel stands out, as
// on the grey floor. The alpha byte is not looked at.
char Dominant(const uint8_t* p) {
    return testing::DominantChannel(p[0], p[1], p[2]);
}

class RenderingTest : public ::testing::Test {
protected:
    // Must be declared before scope: members are built in order and destroyed in reverse, so the
    // scope starts on a finished device and ends before the device does.
    Device device;
    DeviceScope scope{&device};

    // Puts a camera at (0, 1.5, -4) looking along +z. The 320 x 180 screen has its centre at pixel
    // (160, 90), which several tests read directly, and the black background makes a pixel with
    // nothing drawn on it read (0, 0, 0, 255).
    Camera* MakeCamera() {
        Entity* eye = Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 1.5f, -4});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetScreenSize(320, 180);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::Black();
        return camera;
    }
};

TEST_F(RenderingTest, Screenshot_IsAPngShowingTheBoxesAndThePanelWhereTheyAre) {
    Camera* camera = MakeCamera();
    // The slab is 0.1 high and centred at y -0.05, so its top lies at y 0 and the unit boxes
    // centred at y 0.5 stand on it.
    MakeShape("Floor", Mesh::CreateCube(), {0, -0.05f, 2}, {10, 0.1f, 10}, Colored(Color::Grey()));
    Entity* red =
        MakeShape("RedBox", Mesh::CreateCube(), {-1.5f, 0.5f, 1}, glm::vec3(1.0f), Colored(Color::Red()));
    Entity* blue =
        MakeShape("BlueBox", Mesh::CreateCube(), {1.5f, 0.5f, 1}, glm::vec3(1.0f), Colored(Color::Blue()));
    // The panel's material is white and its picture green, so a green panel in the screenshot
    // proves that the texture was drawn and not just the material's colour.
    auto picture = std::make_shared<Texture>(4, 4);
    picture->Fill(Color::Green());
    auto panelMaterial = Colored(Color::White(), "Unlit/Texture");
    panelMaterial->SetMainTexture(picture);
    Entity* panel = MakeShape("Panel", Mesh::CreateQuad(), {0, 2.2f, 3}, {1.6f, 0.9f, 1}, panelMaterial);

    ASSERT_TRUE(ScreenCapture::CaptureScreenshot("shots/room.png"));
    // The screenshot's path was relative, and the file is expected under the device's data folder.
    auto bytes = ReadFile(device.DataDir() / "shots/room.png");
    ASSERT_TRUE(bytes);
    auto image =
        media::ImageCodec::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 320);
    ASSERT_EQ(image->height, 180);

    // Reads the picture where the camera says a world point appears. With 180 rows, screen y 0 is
    // read from image row 179 and screen y 179 from row 0.
    auto at = [&](const glm::vec3& world) {
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        // Screen y runs up from the bottom; image rows run down from the top.
        return Dominant(
            image->Pixel(static_cast<int>(screen.x), image->height - 1 - static_cast<int>(screen.y)));
    };
    EXPECT_EQ(at(red->Position()), 'r');
    EXPECT_EQ(at(blue->Position()), 'b');
    EXPECT_EQ(at(panel->Position()), 'g');
    // The sight line from the eye at (0, 1.5, -4) drops 1 m over the 5 m to this point, so it
    // passes between the boxes and meets the floor at z 3.5. The floor reaches from z -3 to 7.
    EXPECT_EQ(at({0, 0.5f, 1}), '-') << "between the boxes lies the grey floor";
    EXPECT_LT(camera->WorldToScreenPoint(red->Position()).x, 160.0f);
    EXPECT_GT(camera->WorldToScreenPoint(blue->Position()).x, 160.0f);
}

TEST_F(RenderingTest, NearerObjectsHideFartherOnes_AndTheFadeCoversTheView) {
    Camera* camera = MakeCamera();
    // The far cube looks bigger than the near one: its front is 2 m wide at 7 m, against 0.5 m at
    // 3.75 m. Both are centred on the view axis, so the centre pixel shows which one wins.
    MakeShape("Far", Mesh::CreateCube(), {0, 1.5f, 4}, glm::vec3(2.0f), Colored(Color::Blue()));
    MakeShape("Near", Mesh::CreateCube(), {0, 1.5f, 0}, glm::vec3(0.5f), Colored(Color::Red()));
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    Color32 centre = shot->GetPixel32(160, 90);
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.b, 40);

    // The corner pixel (5, 5) is checked as well as the centre, because a fade that only tinted
    // the cubes would leave the corner in the background's black.
    auto* fade = camera->entity()->AddComponent<ScreenFade>();
    fade->color = Color::White();
    fade->alpha = 1.0f;
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->GetPixel32(160, 90), Color32(255, 255, 255, 255));
    EXPECT_EQ(shot->GetPixel32(5, 5), Color32(255, 255, 255, 255));
}

TEST_F(RenderingTest, CameraRays_AndPoints_RoundTrip) {
    Camera* camera = MakeCamera();
    Ray centre = camera->ViewportPointToRay({0.5f, 0.5f});
    EXPECT_NEAR(glm::length(centre.direction - glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
    glm::vec3 world(0.7f, 2.0f, 3.0f);
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    // WorldToScreenPoint leaves the depth in z, and that is what lets the way back find one point.
    // With only x and y a pixel stands for a whole ray, so the ray below is compared by direction
    // and not by position.
    EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(screen) - world), 0.0f, 1e-4f);
    Ray through = camera->ScreenPointToRay({screen.x, screen.y});
    glm::vec3 toWorld = glm::normalize(world - through.origin);
    EXPECT_NEAR(glm::length(toWorld - through.direction), 0.0f, 1e-4f);
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderingTest, ARendererIsBeingRenderedWhileShownAndInsideACamerasViewInFrontOfIt) {
    Camera* camera = MakeCamera();  // at (0, 1.5, -4) looking along +z
    struct Case {
        const char* name;
        glm::vec3 position;
        bool seen;
    };
    // A box counts as seen as soon as part of it is in view: the unit cube at x 4.3 reaches from
    // 3.8 to 4.8, across the edge of the view. The cube at z -8 is 4 m behind the eye, so it must
    // be refused although it lies on the view axis.
    const Case cases[] = {
        {"straight ahead", {0, 1.5f, 2}, true},
        {"behind the camera", {0, 1.5f, -8}, false},
        {"far off to the side", {30, 1.5f, 0}, false},
        {"partly inside the view at its edge", {4.3f, 1.5f, 0}, true},
        {"beyond the far plane", {0, 1.5f, 2000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* box =
            MakeShape("Box", Mesh::CreateCube(), c.position, glm::vec3(1.0f), Colored(Color::White()));
        auto* renderer = box->GetComponent<MeshRenderer>();
        EXPECT_EQ(renderer->IsBeingRenderedBy(*camera), c.seen);
        EXPECT_EQ(renderer->IsBeingRendered(), c.seen);
        renderer->SetEnabled(false);
        EXPECT_FALSE(renderer->IsBeingRendered()) << "a hidden renderer is not rendered";
        DestroyImmediate(box);
    }
    // The loop destroyed its boxes, so this one is new and its renderer enabled. It stands where
    // the first case was seen, which leaves the disabled camera as the only reason for it not to
    // be rendered.
    Entity* ahead =
        MakeShape("Ahead", Mesh::CreateCube(), {0, 1.5f, 2}, glm::vec3(1.0f), Colored(Color::White()));
    camera->SetEnabled(false);
    EXPECT_FALSE(ahead->GetComponent<MeshRenderer>()->IsBeingRendered()) << "no camera shows it";
}

TEST_F(RenderingTest, OrthographicCamera_MapsTheScreenOntoABoxOfItsSize) {
    Camera* camera = MakeCamera();
    camera->entity()->SetPosition({10, 20, -5});
    camera->SetScreenSize(1000, 500);
    camera->orthographic = true;
    camera->orthographicSize = 4;  // 8 units high, 16 wide
    struct Case {
        glm::vec3 screen;
        glm::vec3 world;
    };
    // Screen x and y map linearly onto the box around the camera, and z is the distance ahead of
    // it. For (750, 125, 1): x is 10 + (0.75 - 0.5) * 16 = 14, y is 20 + (0.25 - 0.5) * 8 = 18 and
    // z is -5 + 1 = -4.
    for (const Case& c : {Case{{500, 250, 0}, {10, 20, -5}}, Case{{0, 0, 0}, {2, 16, -5}},
                          Case{{1000, 500, 3}, {18, 24, -2}}, Case{{750, 125, 1}, {14, 18, -4}}}) {
        SCOPED_TRACE(c.screen.x);
        EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(c.screen) - c.world), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(camera->WorldToScreenPoint(c.world) - c.screen), 0.0f, 1e-3f);
    }
    // In an orthographic view the pixel moves the ray's origin instead of its direction. The top
    // left corner (0, 500) starts 8 units left of the camera and 4 above it, at x 10 - 8 = 2 and y
    // 20 + 4 = 24.
    Ray ray = camera->ScreenPointToRay({0, 500});
    EXPECT_NEAR(glm::length(ray.direction - glm::vec3(0, 0, 1)), 0.0f, 1e-5f) << "parallel rays";
    EXPECT_NEAR(ray.origin.x, 2.0f, 1e-4f);
    EXPECT_NEAR(ray.origin.y, 24.0f, 1e-4f);
    EXPECT_NEAR(camera->ViewportToWorldPoint({1, 1, 0}).x, 18.0f, 1e-4f);
}

TEST_F(RenderingTest, RenderOnceIntoARenderTexture) {
    Camera* camera = MakeCamera();
    EXPECT_FALSE(camera->Render()) << "no target yet";
    camera->SetTargetTexture(std::make_shared<RenderTexture>(64, 32));
    // Once a target is set its size takes over from the 320 x 180 screen given in MakeCamera.
    EXPECT_EQ(camera->PixelWidth(), 64);
    // The wall stands 4 m ahead across the view's centre, and its unlit shader keeps the green
    // exact, so the pixel can be compared for equality.
    MakeShape("Wall", Mesh::CreateQuad(), {0, 1.5f, 0}, {20, 20, 1}, Colored(Color::Green(), "Unlit/Color"));
    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(camera->TargetTexture()->GetPixel32(32, 16), Color32(0, 255, 0, 255));
}

TEST_F(RenderingTest, SpriteRenderer_DrawsItsTintedSpriteWhereItsBoundsSay) {
    Camera* camera = MakeCamera();
    camera->entity()->SetPosition({0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = 2;  // 4 units high and wide on a square target
    camera->SetTargetTexture(std::make_shared<RenderTexture>(40, 40));
    // Only the size is set and no picture, so the red expected below comes from the tint alone.
    auto sprite = std::make_shared<Sprite>();
    sprite->pixelSize = {100, 200};  // 1 x 2 units
    Entity* marker = Entity::Create("Marker");
    marker->SetPosition({1, 0, 0});
    auto* renderer = marker->AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->GetBounds().Size(), glm::vec3(0)) << "no sprite, nothing drawn";
    renderer->SetSprite(sprite);
    renderer->SetColor(Color::Red());
    // The sprite is 1 x 2 units and centred on the marker at x 1, which gives x from 0.5 to 1.5
    // and y from -1 to 1. It is flat, so both z values are 0.
    Bounds bounds = renderer->GetBounds();
    EXPECT_EQ(bounds.Min(), glm::vec3(0.5f, -1, 0));
    EXPECT_EQ(bounds.Max(), glm::vec3(1.5f, 1, 0));
    ASSERT_TRUE(camera->Render());
    // The 40 pixels span 4 units, so one unit is 10 pixels and x 0 is column 20. The sprite's
    // centre at x 1 falls on column 30, and its left edge at x 0.5 on column 25, which leaves
    // column 20 to the background.
    EXPECT_EQ(camera->TargetTexture()->GetPixel32(30, 20), Color32(255, 0, 0, 255)) << "x 1, y 0";
    EXPECT_EQ(camera->TargetTexture()->GetPixel32(20, 20), Color32(0, 0, 0, 255)) << "left of the sprite";
    renderer->SetEnabled(false);
    // Rendering again into the same target must clear it first, or the red of the previous render
    // would still be there.
    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(camera->TargetTexture()->GetPixel32(30, 20), Color32(0, 0, 0, 255));
}

TEST_F(RenderingTest, LineRenderer_DrawsABandTintedByItsColoursAndMaterial_HiddenBehindNearerMeshes) {
    Camera* camera = MakeCamera();
    // Reads a screenshot at a world point. No row flip is needed as with the PNG, since a
    // texture's row 0 is the bottom one, just as screen y starts at the bottom.
    auto pixelAt = [&](const Texture& shot, const glm::vec3& world) {
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        return shot.GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    Entity* holder = Entity::Create("Line");
    auto* line = holder->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 1.5f, 0}, {1, 1.5f, 0}});
    // Thinner than a pixel at this distance: it must still show.
    line->startWidth = line->endWidth = 0.001f;
    line->SetSharedMaterial(Colored(Color(0, 1, 0, 1), "Unlit/Color"));

    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(testing::DominantChannel(pixelAt(*shot, {0.5f, 1.5f, 0})), 'g')
        << "white line times a green material";
    EXPECT_EQ(pixelAt(*shot, {0.5f, 1.7f, 0}), Color32(0, 0, 0, 255)) << "nothing beside the line";

    // The line's colour is multiplied with the material's, channel by channel: (1, 0, 0) times (0,
    // 1, 0) leaves nothing. Had either colour replaced the other, the pixel would be red or green.
    line->startColor = line->endColor = Color::Red();
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(pixelAt(*shot, {0.5f, 1.5f, 0}), Color32(0, 0, 0, 255)) << "red times green is black";

    line->SetSharedMaterial(Colored(Color::White(), "Unlit/Color"));
    line->useWorldSpace = false;
    // With the entity at (0, 1, 0) the points become (-1, 1), (1, 1) and (1, 1.5). The checks
    // below take the middle of the second segment at (1, 1.25) and the middle of the closing one,
    // from (1, 1.5) back to (-1, 1), at (0, 1.25).
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}});
    line->loop = true;
    holder->SetPosition({0, 1, 0});
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(testing::DominantChannel(pixelAt(*shot, {0.5f, 1.0f, 0})), 'r')
        << "local points follow their entity";
    EXPECT_EQ(testing::DominantChannel(pixelAt(*shot, {1.0f, 1.25f, 0})), 'r') << "the middle segment";
    EXPECT_EQ(testing::DominantChannel(pixelAt(*shot, {0.0f, 1.25f, 0})), 'r')
        << "the loop closes back to the start";

    // The wall stands 1 m nearer to the eye and reaches from x -0.25 to 0.25. The sight line to
    // the line's point at x 0.8 passes the wall's centre plane at x 0.6, so that part of the line
    // must stay visible.
    MakeShape("Wall", Mesh::CreateCube(), {0, 1.0f, -1}, {0.5f, 0.5f, 0.1f}, Colored(Color::Blue()));
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(testing::DominantChannel(pixelAt(*shot, {0.0f, 1.0f, 0})), 'b')
        << "a nearer mesh hides the line";
    EXPECT_EQ(testing::DominantChannel(pixelAt(*shot, {0.8f, 1.0f, 0})), 'r');

    holder->SetActive(false);
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(pixelAt(*shot, {0.8f, 1.0f, 0}), Color32(0, 0, 0, 255)) << "a hidden line draws nothing";
}

TEST_F(RenderingTest, Materials_SharedUntilARendererAsksForItsOwn) {
    auto shared = Colored(Color::Red());
    Entity* a = MakeShape("A", Mesh::CreateCube(), {}, glm::vec3(1), shared);
    Entity* b = MakeShape("B", Mesh::CreateCube(), {}, glm::vec3(1), shared);
    // The first call clones the shared material and puts the clone into this renderer's slot. The
    // changes made to it below must reach neither the shared material nor b, which still holds it.
    auto own = a->GetComponent<MeshRenderer>()->GetMaterial();
    own->SetColor(Color::Blue());
    own->SetFloat("_Glow", 0.5f);
    own->SetTextureOffset("_MainTex", {0.25f, 0});
    own->EnableKeyword("_EMISSION");
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->GetMaterial(), own) << "the copy is made once";
    // Read through SharedMaterial on purpose: GetMaterial would first give b a copy of its own,
    // and the check would no longer be about the shared one.
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->SharedMaterial()->MainColor(), Color::Red());
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(own->GetTextureOffset(), glm::vec2(0.25f, 0));
    EXPECT_TRUE(own->IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION"));

    Shader::EnableKeyword("FOG_ON");
    EXPECT_TRUE(Shader::IsKeywordEnabled("FOG_ON"));
    Device other;
    other.Run([] { EXPECT_FALSE(Shader::IsKeywordEnabled("FOG_ON")) << "global keywords are per device"; });

    Bounds bounds = a->GetComponent<MeshRenderer>()->GetBounds();
    EXPECT_EQ(bounds.Size(), glm::vec3(1.0f));
}

TEST_F(RenderingTest, Textures_DecodeEncodeAndRefuseBadBytes) {
    // Unequal sides and two different colours in opposite corners make a flipped or transposed
    // picture show up after the round trip.
    Texture texture(3, 2, TextureFormat::RGB24);
    texture.SetPixel32(0, 0, Color32(10, 20, 30, 255));    // bottom left
    texture.SetPixel32(2, 1, Color32(200, 100, 50, 255));  // top right
    auto png = texture.EncodeToPng();
    ASSERT_FALSE(png.empty());
    // Starts at another size than the picture, so loading has to resize the texture to 3 x 2.
    Texture loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Height(), 2);
    EXPECT_EQ(loaded.GetPixel32(0, 0), Color32(10, 20, 30, 255));
    EXPECT_EQ(loaded.GetPixel32(2, 1), Color32(200, 100, 50, 255));

    std::vector<uint8_t> junk{1, 2, 3, 4};
    EXPECT_FALSE(loaded.LoadImage(junk));
    EXPECT_EQ(loaded.Width(), 3) << "a failed load leaves the texture as it was";
    // Five colours do not fill 3 x 2 = 6 pixels, so the call is refused.
    EXPECT_FALSE(loaded.SetPixels32(std::vector<Color32>(5)));
    // A destroyed texture can still be asked for its state and size; it then reports a width of 0.
    loaded.Destroy();
    EXPECT_TRUE(loaded.IsDestroyed());
    EXPECT_EQ(loaded.Width(), 0);
}

TEST_F(RenderingTest, TextureOverASharedPicture_ReadsItInPlace_AndCopiesOnlyOnWrite) {
    auto picture = std::make_shared<media::Image>(2, 2);
    uint8_t* topLeft = picture->Pixel(0, 0);  // rows of a picture run top to bottom
    // Sets the red and alpha bytes only, so this pixel is opaque red and the others stay zero.
    topLeft[0] = 255;
    topLeft[3] = 255;
    // The format and the mipmap flag are reported back as given, but the pixels stay the picture's
    // own RGBA bytes: full red reads back as exactly 255 and ToImage equals the picture.
    auto texture = Texture::FromSharedImage(picture, TextureFormat::RGB565, true);
    EXPECT_EQ(texture->Format(), TextureFormat::RGB565);
    EXPECT_TRUE(texture->HasMipmaps());
    EXPECT_EQ(texture->GetPixel32(0, 1), Color32(255, 0, 0, 255)) << "the top row is row 1 of a texture";
    EXPECT_EQ(texture->ToImage().rgba, picture->rgba);

    // The first write has to give the texture its own copy. Row 1 of a texture two rows high is
    // row 0 of the picture, so a write straight into the shared picture would show in Pixel(1, 0),
    // whose green byte is checked below.
    texture->SetPixel32(1, 1, Color32(0, 255, 0, 255));
    EXPECT_EQ(texture->GetPixel32(1, 1), Color32(0, 255, 0, 255));
    EXPECT_EQ(texture->GetPixel32(0, 1), Color32(255, 0, 0, 255)) << "the rest of the picture is kept";
    EXPECT_EQ(picture->Pixel(1, 0)[1], 0) << "the shared picture itself never changes";

    // A null picture is refused and leaves the texture at its old size.
    EXPECT_FALSE(texture->LoadImage(std::shared_ptr<const media::Image>()));
    EXPECT_EQ(texture->Width(), 2);
    texture->Destroy();
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32());
}

TEST_F(RenderingTest, FilterStateAndPropertyIds_AreKeptAsGiven) {
    Texture texture(4, 4);
    EXPECT_EQ(texture.GetFilterMode(), FilterMode::Bilinear);
    texture.SetFilterMode(FilterMode::Trilinear);
    texture.SetAnisoLevel(4);
    EXPECT_EQ(texture.GetFilterMode(), FilterMode::Trilinear);
    EXPECT_EQ(texture.AnisoLevel(), 4);

    // An id stands for one name for as long as the test runs, and asking again gives the same one.
    // Id 0 is kept for no property: its name is empty, and further down no material has it.
    int32_t id = Shader::PropertyToID("_Texture");
    EXPECT_NE(id, 0);
    EXPECT_EQ(Shader::PropertyToID("_Texture"), id);
    EXPECT_NE(Shader::PropertyToID("_Other"), id);
    EXPECT_EQ(Shader::PropertyName(id), "_Texture");
    EXPECT_EQ(Shader::PropertyName(0), "");

    Material material("UI/Default");
    EXPECT_FALSE(material.HasProperty(id));
    auto shown = std::make_shared<Texture>(1, 1);
    // Set by id and read back by name, to show that both lead to the same property.
    material.SetTexture(id, shown);
    EXPECT_TRUE(material.HasProperty(id));
    EXPECT_EQ(material.GetTexture("_Texture"), shown);
    EXPECT_FALSE(material.HasProperty(0));

    const int32_t white = Shader::PropertyToID("_White");
    material.SetFloat(white, 1.0f);
    EXPECT_EQ(material.GetFloat("_White"), 1.0f);
    EXPECT_EQ(material.GetFloat(white), 1.0f);
    // The write through id 0 is dropped, so the read gives 0 and not 5.
    material.SetFloat(0, 5.0f);
    EXPECT_EQ(material.GetFloat(0), 0.0f) << "id 0 names no property";
}

TEST_F(RenderingTest, ScreenRectangle_IsReadAtTheEndOfTheFrame) {
    MakeCamera();
    MakeShape("Wall", Mesh::CreateQuad(), {0, 1.5f, 0}, {20, 20, 1}, Colored(Color::Red(), "Unlit/Color"));
    std::shared_ptr<Texture> captured;
    // This only files a request; the callback runs while the device steps a frame. The lambda
    // writes to captured by reference, so captured has to outlive that step.
    ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<Texture> shot) { captured = std::move(shot); });
    EXPECT_FALSE(captured);
    device.StepFrames(1);
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->GetPixel32(10, 10), Color32(255, 0, 0, 255));
    // Emptied so that a second, unwanted call of the callback in the next frame would be noticed.
    captured.reset();
    device.StepFrames(1);
    EXPECT_FALSE(captured) << "one capture per request";

    Texture part(16, 16);
    // Copies the 16 x 16 block whose lower left screen pixel is (100, 50) to the texture's origin.
    // Checking (15, 15), the far corner, shows that the block was filled to its end.
    ASSERT_TRUE(part.ReadScreenPixels(Rect(100, 50, 16, 16), 0, 0));
    EXPECT_EQ(part.GetPixel32(15, 15), Color32(255, 0, 0, 255));
}

// The eye inside a fader sphere made before everything else, and 1 m ahead a lit cube, a sprite and
// a world canvas: whatever the fade's alpha, nothing shows brighter than what the fade lets through.
TEST_F(RenderingTest, FaderSphere_DimsMeshesSpritesAndCanvasesAlike) {
    Camera* camera = MakeCamera();
    camera->entity()->SetPosition({0, 0, 0});
    // The sphere's surface is less than half a metre from the eye. The near plane has to be closer
    // still, or it would cut the sphere away.
    camera->nearClipPlane = 0.03f;
    auto faderMaterial = Colored(Color(0, 0, 0, 1), "Unlit/Transparent");
    faderMaterial->SetFloat("_Cull", 0);
    // The sphere is made before everything else, so creation order would draw it first and the
    // later objects over it. The overlay queue has it blended last, on top of them.
    faderMaterial->SetRenderQueue(Material::kOverlayQueue);
    MakeShape("FaderSphere", Mesh::CreateSphere(), {0, 0, 0}, glm::vec3(0.5f), faderMaterial);

    // The three objects are each 0.25 units wide and 0.45 apart, so they do not overlap: the cube
    // by its scale, the sprite as 4 pixels at 16 to the unit, the canvas as 250 units scaled by
    // 0.001.
    MakeShape("Cube", Mesh::CreateCube(), {-0.45f, 0, 1}, glm::vec3(0.25f), Colored(Color::White()));
    auto white = std::make_shared<Texture>(4, 4);
    white->Fill(Color::White());
    Entity* spriteObject = Entity::Create("Sprite");
    spriteObject->SetPosition({0, 0, 1});
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::FromTexture(white, "White", 16));  // 0.25 units square
    Entity* canvas = Entity::Create("Canvas");
    canvas->SetPosition({0.45f, 0, 1});
    canvas->SetLocalScale(glm::vec3(0.001f));
    canvas->AddComponent<ui::RectTransform>()->SetSizeDelta({250, 250});
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::Image>()->SetColor(Color::White());

    // Changes the material the sphere shares and takes a new picture. This works because MakeShape
    // did not clone the material.
    auto fadeTo = [&](float alpha) {
        faderMaterial->SetColor(Color(0, 0, 0, alpha));
        return ScreenCapture::CaptureScreenshotAsTexture();
    };
    auto clear = fadeTo(0.0f);
    ASSERT_TRUE(clear);
    auto centreOf = [&](glm::vec3 world) {
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        return clear->GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    EXPECT_GT(centreOf({-0.45f, 0, 1}).r, 100) << "the cube shows";
    EXPECT_EQ(centreOf({0, 0, 1}), Color32(255, 255, 255, 255)) << "the sprite shows";
    EXPECT_EQ(centreOf({0.45f, 0, 1}), Color32(255, 255, 255, 255)) << "the canvas shows";

    constexpr int kTolerance = 3;
    for (float alpha : {0.5f, 0.95f, 1.0f}) {
        SCOPED_TRACE("alpha " + std::to_string(alpha));
        auto faded = fadeTo(alpha);
        // Holds the largest excess over the allowed value in any channel. It starts at 0, so the
        // check after the loops passes only if no pixel went over its limit.
        int brightest = 0;
        for (int32_t y = 0; y < faded->Height(); ++y) {
            for (int32_t x = 0; x < faded->Width(); ++x) {
                Color32 before = clear->GetPixel32(x, y);
                Color32 after = faded->GetPixel32(x, y);
                // The limit comes from the same pixel without the fade. For a white pixel at alpha
                // 0.95 it is 255 * 0.05, cut to 12, plus 3 for rounding, so 15; at alpha 1 only
                // the 3 remain.
                int allowed =
                    static_cast<int>(std::max({before.r, before.g, before.b}) * (1 - alpha)) + kTolerance;
                brightest = std::max(
                    {brightest, int(after.r) - allowed, int(after.g) - allowed, int(after.b) - allowed});
            }
        }
        EXPECT_LE(brightest, 0) << "a pixel shone through the fade";
    }
}

// A panorama shows one eye's half of a stereo-packed picture: the top half of a top-bottom frame,
// the left half of a left-right one; the whole picture otherwise. Seen from inside only.
TEST_F(RenderingTest, PanoramaMaterial_ShowsTheEyesHalfOfAStereoPicture_FromInside) {
    Camera* camera = MakeCamera();
    camera->entity()->SetPosition({0, 0, 0});
    // Top-left red, top-right green, bottom-left blue, bottom-right white (row 0 is the bottom).
    auto packed = std::make_shared<Texture>(2, 2);
    packed->SetPixel(0, 1, Color::Red());
    packed->SetPixel(1, 1, Color::Green());
    packed->SetPixel(0, 0, Color::Blue());
    packed->SetPixel(1, 0, Color::White());
    auto material = Colored(Color::White(), "Unlit/StereoPanorama");
    material->SetMainTexture(packed);
    material->SetFloat("_Cull", 1);
    // A square 1 m ahead whose front faces away from the eye (as the inside of a sphere does), its
    // u running left to right and its v upwards as the eye sees it.
    auto inside = std::make_shared<Mesh>();
    inside->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    inside->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    inside->SetTriangles({0, 2, 1, 0, 3, 2});
    inside->RecalculateBounds();
    // Scaled by 2, the square reaches from -1 to 1, so each of the picture's four pixels covers a
    // quarter and the points at 0.4 and -0.4 lie inside those quarters.
    Entity* screen = MakeShape("Screen", inside, {0, 0, 1}, glm::vec3(2.0f), material);

    // Without a keyword the whole picture shows. Packed top-bottom, the square shows only the
    // upper row, so its lower left turns from blue to red. Packed left-right, it shows only the
    // left column, so its upper right turns from green to red.
    struct Case {
        const char* keyword;
        Color32 upperLeft, upperRight, lowerLeft;
    } cases[] = {
        {nullptr, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
        {Shader::kStereoTopBottomKeyword, {255, 0, 0, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}},
        {Shader::kStereoLeftRightKeyword, {255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword ? c.keyword : "mono");
        // Keywords are global to the device and last from one case to the next, so both are
        // cleared before one is set.
        Shader::DisableKeyword(Shader::kStereoTopBottomKeyword);
        Shader::DisableKeyword(Shader::kStereoLeftRightKeyword);
        if (c.keyword) {
            Shader::EnableKeyword(c.keyword);
        }
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        auto at = [&](glm::vec3 world) {
            glm::vec3 p = camera->WorldToScreenPoint(world);
            return shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        EXPECT_EQ(at({-0.4f, 0.4f, 1}), c.upperLeft);
        EXPECT_EQ(at({0.4f, 0.4f, 1}), c.upperRight);
        EXPECT_EQ(at({-0.4f, -0.4f, 1}), c.lowerLeft);
    }
    // The last case left this keyword on.
    Shader::DisableKeyword(Shader::kStereoLeftRightKeyword);
    // Half a turn about the y axis shows the eye the square's front, which this material does not
    // draw, so the black background is seen in its place.
    screen->SetRotation(glm::quat(glm::vec3(0, glm::radians(180.0f), 0)));
    auto fromOutside = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(fromOutside->GetPixel32(160, 90), Color32(0, 0, 0, 255)) << "its outside is not drawn";
}

// Where the pixels of one colour lie in a picture: their count and their bounding box (x right, y up).
struct Ink {
    int count = 0;
    // The minimums start above and the maximums below any pixel position, so the first ink pixel
    // replaces all four. Without ink the box stays inside out, which is why Height() looks at the
    // count first.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int Height() const { return count ? maxY - minY + 1 : 0; }
    // Of the ink, the share in the left half of its box.
    double leftShare = 0;
};

// Works in two passes, because the middle of the box is known only after all ink has been found.
// The first pass counts and grows the box, the second counts the ink in its left half. isInk is
// called again in the second pass and must give the same answer for the same colour.
Ink FindInk(const Texture& shot, const std::function<bool(Color32)>& isInk) {
    Ink ink;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            if (isInk(shot.GetPixel32(x, y))) {
                ++ink.count;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
        }
    }
    int left = 0;
    for (int y = ink.minY; ink.count && y <= ink.maxY; ++y) {
        for (int x = ink.minX; x <= ink.maxX; ++x) {
            // Doubling the offset avoids halving an odd width. For a box from x 10 to 20, columns
            // 10 to 14 count as left and the middle column 15 does not. A box one column wide has
            // a left share of 0.
            left += isInk(shot.GetPixel32(x, y)) && 2 * (x - ink.minX) < ink.maxX - ink.minX ? 1 : 0;
        }
    }
    ink.leftShare = ink.count ? static_cast<double>(left) / ink.count : 0;
    return ink;
}

// Takes a pixel as the text's red. The backdrop, at about a tenth of full brightness, fails on
// red, while white fails on green and blue.
bool Reddish(Color32 p) {
    return p.r > 120 && p.g < 90 && p.b < 90;
}

// A red flat text 4 m ahead of the camera, in front of a dark wall.
class TextMeshDrawingTest : public RenderingTest {
protected:
    void SetUp() override {
        camera = MakeCamera();
        MakeShape("Backdrop", Mesh::CreateQuad(), {0, 1.5f, 2}, {20, 20, 1},
                  Colored(Color(0.1f, 0.1f, 0.12f, 1), "Unlit/Color"));
        label = Entity::Create("Label");
        label->SetPosition({0, 1.5f, 0});
        text = label->AddComponent<TextMesh>();
        text->SetText("HELLO");
        text->SetColor(Color::Red());
        text->SetCharacterSize(0.5f);
    }
    // Takes a new picture on each call, so a change made to the scene counts from the next Shoot
    // on.
    Ink Shoot() const { return FindInk(*ScreenCapture::CaptureScreenshotAsTexture(), Reddish); }
    // The text's line box as the camera sees it, in pixels.
    Rect ProjectedBox() const {
        // The box is 0.5 m high, the line height at character size 0.5. Its 2.4 m width is a bound
        // that the word must stay within, not the word's measured width.
        glm::vec3 low = camera->WorldToScreenPoint(label->Position() + glm::vec3(-1.2f, -0.25f, 0));
        glm::vec3 high = camera->WorldToScreenPoint(label->Position() + glm::vec3(1.2f, 0.25f, 0));
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }

    Camera* camera = nullptr;
    Entity* label = nullptr;
    TextMesh* text = nullptr;
};

TEST_F(TextMeshDrawingTest, IsDrawnInItsColourInsideItsLineBox_AndNotWhenHiddenOrEmpty) {
    const Ink shown = Shoot();
    const Rect box = ProjectedBox();
    ASSERT_GT(shown.count, 50);
    // The one pixel of slack above and below allows for the rounding of the projected box.
    EXPECT_GE(shown.minY, static_cast<int>(box.y) - 1);
    EXPECT_LE(shown.maxY, static_cast<int>(box.y + box.height) + 1);
    EXPECT_GT(shown.minX, static_cast<int>(box.x)) << "the five letters are narrower than 2.4 m";
    EXPECT_LT(shown.maxX, static_cast<int>(box.x + box.width));
    EXPECT_NEAR((shown.minX + shown.maxX) / 2.0, 160.0, 2.0) << "centred on its object";
    EXPECT_GT(shown.Height(), 0.6 * box.height) << "capitals fill most of the line";

    // A way to make the text disappear and the step that undoes it. Each restore must put the
    // scene back exactly, since the next case starts from it and the ink is compared with the
    // first picture.
    struct Case {
        const char* name;
        std::function<void()> hide;
        std::function<void()> restore;
    };
    const Case cases[] = {
        {"behind the camera",
         [&] {
             // This is 2 m behind the camera, which stands at z -4.
             label->SetPosition({0, 1.5f, -6});
         },
         [&] {
             label->SetPosition({0, 1.5f, 0});
         }},
        {"inactive", [&] { label->SetActive(false); }, [&] { label->SetActive(true); }},
        {"alpha 0", [&] { text->SetColor(Color::Red().WithAlpha(0)); },
         [&] { text->SetColor(Color::Red()); }},
        {"empty text", [&] { text->SetText(""); }, [&] { text->SetText("HELLO"); }},
        {"behind an opaque cube",
         [&] {
             // The cube's near face is 1.5 m wide and 2.25 m from the eye, so at the text's
             // distance of 4 m it hides 1.5 * 4 / 2.25 = 2.67 m, more than the 2.4 m box. The name
             // lets the restore step find the cube again.
             MakeShape("Cube", Mesh::CreateCube(), {0, 1.5f, -1}, glm::vec3(1.5f), Colored(Color::Blue()))
                 ->SetName("Blocker");
         },
         [&] { DestroyImmediate(FindEntity("Blocker")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hide();
        EXPECT_EQ(Shoot().count, 0);
        c.restore();
        EXPECT_EQ(Shoot().count, shown.count) << "drawn again as before";
    }
}

TEST_F(TextMeshDrawingTest, DoublingTheCharacterSizeOrTheFontSizeDoublesTheLetters) {
    const int height = Shoot().Height();
    ASSERT_GT(height, 10);
    text->SetCharacterSize(1.0f);
    EXPECT_NEAR(Shoot().Height(), 2 * height, 1);
    // Character size and font size multiply, so the first goes back to 0.5 before the second is
    // doubled; otherwise the letters would grow fourfold. The line height then is 0.5 * 2 = 1.
    text->SetCharacterSize(0.5f);
    text->SetFontSize(2 * TextMesh::kReferenceFontSize);
    EXPECT_NEAR(Shoot().Height(), 2 * height, 1);
    EXPECT_FLOAT_EQ(text->LineHeight(), 1.0f);
}

TEST_F(TextMeshDrawingTest, ReadsFromBehindItsForwardAxis_AndShowsMirroredFromTheOtherSide) {
    // An L is not symmetrical, so the share of ink in its left half tells the letter from its
    // mirror image.
    text->SetText("L");
    const Ink front = Shoot();
    ASSERT_GT(front.count, 10);
    EXPECT_GT(front.leftShare, 0.6) << "the stem of the L is on the left";

    // The camera moves as far behind the text as it was in front, 4 m, and turns half round to
    // face it. The letter should therefore keep its size and differ only in being mirrored.
    camera->entity()->SetPosition({0, 1.5f, 4});
    camera->entity()->SetEulerAngles({0, 180, 0});
    DestroyImmediate(FindEntity("Backdrop"));  // it would stand between the camera and the text
    const Ink back = Shoot();
    // Allows a tenth of the count plus 2 pixels, since the mirrored edges need not fall on the
    // same pixels: for 100 pixels of ink, 12 either way.
    EXPECT_NEAR(back.count, front.count, front.count / 10 + 2);
    EXPECT_NEAR(back.Height(), front.Height(), 1);
    EXPECT_LT(back.leftShare, 0.4) << "seen from behind, the stem is on the right";
}

TEST_F(TextMeshDrawingTest, GeneratedLettersAreBoxesLaidOutAsTheTextAndReplaceTheFlatText) {
    text->SetText("HI A\nBC");
    text->GenerateLetters();
    std::vector<Entity*> letters = text->Letters();
    ASSERT_EQ(letters.size(), 5u) << "the space and the line break only advance";
    const char* names[] = {"H", "I", "A", "B", "C"};
    for (size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(letters[i]->Name(), names[i]);
        EXPECT_EQ(letters[i]->Parent(), label);
        EXPECT_NE(letters[i]->GetComponent<MeshRenderer>(), nullptr);
        ASSERT_EQ(letters[i]->ChildCount(), 1);
        // Each letter box carries one child, a flat text with that single character. Its position
        // is in the box's own space, so the -0.5 below is independent of the letter's size.
        const Entity* face = letters[i]->Children().front();
        EXPECT_EQ(face->Name(), TextMesh::kLetterFaceName);
        EXPECT_EQ(face->GetComponent<TextMesh>()->Text(), names[i]) << "each box shows its character";
        EXPECT_LT(face->LocalPosition().z, -0.5f) << "just in front of the box";
    }
    const float advance = TextMesh::kLetterAdvance * text->LineHeight();
    EXPECT_NEAR(letters[1]->LocalPosition().x - letters[0]->LocalPosition().x, advance, 1e-5f);
    EXPECT_NEAR(letters[2]->LocalPosition().x - letters[1]->LocalPosition().x, 2 * advance, 1e-5f);
    EXPECT_NEAR(letters[0]->LocalPosition().x + letters[2]->LocalPosition().x, 0.0f, 1e-5f)
        << "each line centred";
    EXPECT_NEAR(letters[0]->LocalPosition().y - letters[3]->LocalPosition().y, text->LineHeight(), 1e-5f);
    EXPECT_EQ(Shoot().count, 0) << "the flat red text is no longer drawn";
    // The characters on the boxes have a colour of their own, which did not count as red in the
    // picture before. Turning them red makes the same Shoot see them.
    text->SetLetterFaceColor(Color::Red());
    EXPECT_GT(Shoot().count, 20) << "the characters on the boxes' faces";

    SolidText::AddBoxColliders(*text);
    SolidText::AddRigidBodies(*text);
    // Called a second time on purpose: a letter that already has a body must not get another, so
    // the count below is 1.
    SolidText::AddRigidBodies(*text);
    for (Entity* letter : letters) {
        EXPECT_EQ(letter->GetComponents<BoxCollider>().size(), 1u);
        EXPECT_EQ(letter->GetComponents<Rigidbody>().size(), 1u);
    }
    SolidText::RemoveBoxColliders(*text);
    for (Entity* letter : letters) {
        EXPECT_EQ(letter->GetComponent<BoxCollider>(), nullptr);
    }

    // Generating again replaces the boxes, so from here the list is fetched anew and the pointers
    // in letters are no longer used.
    text->SetText("OK");
    text->GenerateLetters();
    ASSERT_EQ(text->Letters().size(), 2u) << "a new generation replaces the old letters";
    EXPECT_EQ(text->Letters()[0]->Name(), "O");
}

}  // namespace
}  // namespace platform
