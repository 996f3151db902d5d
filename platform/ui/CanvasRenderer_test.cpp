/*
 * Checks what canvases look like by building small scenes, taking a screenshot and reading single
 * pixels back. View supplies a camera with a 320 x 180 picture and helpers that place panels,
 * labels and cubes before it; colours are compared by their dominant channel, so small differences
 * in shading do not matter. The two table tests give every case a device and a view of its own,
 * while the others use those of the fixture. Further tests count paint calls and log lines, to pin
 * down when drawing happens and how often a warning is repeated.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/ScreenFade.h"
#include "platform/render/Texture.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/Pixels.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

// The tests compare the result with 'r', 'g' or 'b', and with '-' where no channel stands out, as
// in grey or black.
char Dominant(Color32 pixel) {
    return testing::DominantChannel(pixel);
}

// The limit lies well below the grey background (about 128 in each channel) and a green panel's
// green, so neither counts as dark, while the softened rim of a black letter still can.
bool Dark(Color32 p) {
    return p.r < 90 && p.g < 90 && p.b < 90;
}

// Equal channels, so a pixel where nothing was drawn reads as '-'.
constexpr Color kBackground{0.5f, 0.5f, 0.5f};

// A camera 4 m in front of the origin at eye height, over a grey background, and the things the
// tests put before it.
struct View {
    Camera* camera = nullptr;

    // Creates entities, so a device must already be in scope. The eye is level with panels at
    // height 1.5, which puts a panel at x = 0 behind the centre pixel (160, 90).
    View() {
        Entity* eye = Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 1.5f, -4});
        camera = eye->AddComponent<Camera>();
        camera->SetScreenSize(320, 180);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = kBackground;
    }

    // A world-space canvas 2 m wide and 1.2 m high (200 x 120 units of 1 cm) facing the camera.
    Entity* MakePanel(const std::string& name, glm::vec3 position, Color color) {
        Entity* panel = Entity::Create(name);
        panel->SetPosition(position);
        // Turns units into centimetres: 200 x 0.01 = 2 m wide, 120 x 0.01 = 1.2 m high.
        panel->SetLocalScale(glm::vec3(0.01f));
        panel->AddComponent<RectTransform>()->SetSizeDelta({200, 120});
        panel->AddComponent<Canvas>();
        // The image sits on the canvas's own entity, so it is painted before the children, which
        // then cover it.
        panel->AddComponent<Image>()->SetColor(color);
        return panel;
    }

    // An element filling its parent's rectangle.
    template <typename T = Image>
    T* AddFilling(Entity* parent, const std::string& name) {
        Entity* child = Entity::Create(name, parent);
        child->AddComponent<RectTransform>()->Stretch();
        return child->AddComponent<T>();
    }

    // Black words on a coloured panel are what Dark looks for.
    Text* AddLabel(Entity* parent, const std::string& words, int32_t size) {
        auto* text = AddFilling<Text>(parent, "Label");
        text->SetText(words);
        text->SetFontSize(size);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color::Black());
        return text;
    }

    Entity* MakeCube(glm::vec3 position, Color color) {
        Entity* cube = Entity::Create("Cube");
        cube->SetPosition(position);
        cube->AddComponent<MeshFilter>(Mesh::CreateCube());
        auto material = std::make_shared<Material>("Standard");
        material->SetColor(color);
        cube->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return cube;
    }

    // The pixel showing a point of an element's plane.
    Color32 At(const Texture& shot, const Entity& element, glm::vec2 local) const {
        // Going through the element's transform and the camera lets tests name points in panel
        // units, wherever the panel stands. The fraction of the pixel position is cut off.
        glm::vec3 screen = camera->WorldToScreenPoint(element.TransformPoint({local, 0}));
        return shot.GetPixel32(static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y));
    }
};

// The scope refers to the device, so the device is declared first: it is built before the scope
// and destroyed after it.
struct DeviceInScope {
    Device device;
    DeviceScope scope{&device};
};

// The order of the bases matters: the device has to be current before View's constructor creates
// the camera entity.
class CanvasRendererTest : public ::testing::Test, protected DeviceInScope, protected View {};

// The cube and the panel stand on different sides of the view, so one picture shows both a mesh
// and a canvas without either hiding the other.
TEST_F(CanvasRendererTest, WorldPanel_ShowsItsColourAndTheDarkPixelsOfItsWords_BesideTheCube) {
    Entity* cube = MakeCube({-1.5f, 1.0f, 1}, Color::Red());
    Entity* panel = MakePanel("Panel", {1.0f, 1.5f, 0}, Color::Green());
    AddLabel(panel, "Tessel", 40);  // laid out 120 x 40 units in the middle of the panel

    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    glm::vec3 cubeOnScreen = camera->WorldToScreenPoint(cube->Position());
    EXPECT_EQ(Dominant(shot->GetPixel32(static_cast<int32_t>(cubeOnScreen.x),
                                        static_cast<int32_t>(cubeOnScreen.y))),
              'r');
    // These points lie 10 units inside the panel's edges at 100 and 60, and well outside the
    // words, so they show the bare panel.
    for (glm::vec2 corner :
         {glm::vec2(-90, -50), glm::vec2(-90, 50), glm::vec2(90, 50), glm::vec2(90, -50)}) {
        EXPECT_EQ(Dominant(At(*shot, *panel, corner)), 'g') << corner.x << ", " << corner.y;
    }

    // Every dark pixel of the picture lies where the words are, and they run across their width.
    glm::vec3 textMin = camera->WorldToScreenPoint(panel->TransformPoint({-64, -24, 0}));
    // The box is the 120 x 40 label with 4 units to spare on each side: 60 + 4 = 64 and 20 + 4 =
    // 24.
    glm::vec3 textMax = camera->WorldToScreenPoint(panel->TransformPoint({64, 24, 0}));
    int dark = 0, outside = 0, leftHalf = 0, rightHalf = 0;
    for (int32_t y = 0; y < shot->Height(); ++y) {
        for (int32_t x = 0; x < shot->Width(); ++x) {
            if (!Dark(shot->GetPixel32(x, y))) {
                continue;
            }
            ++dark;
            // Both limits are inclusive, so a dark pixel on the box's border is not counted as
            // outside.
            bool inside = x >= textMin.x && x <= textMax.x && y >= textMin.y && y <= textMax.y;
            outside += inside ? 0 : 1;
            (x < (textMin.x + textMax.x) / 2 ? leftHalf : rightHalf) += 1;
        }
    }
    EXPECT_GT(dark, 40);
    EXPECT_EQ(outside, 0);
    // Both halves need dark pixels: a total alone would also pass if the letters were piled up at
    // one end.
    EXPECT_GT(leftHalf, 10);
    EXPECT_GT(rightHalf, 10);

    // The words are the label's: without it the panel is plain green.
    panel->FindChild("Label")->SetActive(false);
    // The first picture does not change with the scene, so a new one is needed to see the label
    // gone.
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(Dominant(At(*shot, *panel, {0, 0})), 'g');
    EXPECT_EQ(Dominant(At(*shot, *panel, {-20, 5})), 'g');
}

// Each case names the colour expected at the centre pixel, where all its objects overlap, so the
// letter tells which one ended up in front.
TEST_F(CanvasRendererTest, SortingOrderDrawingOrderGroupsAndSwitches_DecideWhatShows) {
    struct Case {
        const char* name;
        std::function<void(View&)> build;
        char centre;
    };
    // Straight ahead of the eye and 4 m away; a smaller z is nearer to the camera.
    const glm::vec3 spot{0, 1.5f, 0};
    const Case cases[] = {
        {"a higher sorting order is in front, whatever the creation order",
         [spot](View& t) {
             // Red is both farther away and created first, so only its higher order can bring it
             // to the front.
             t.MakePanel("Red", spot, Color::Red())->GetComponent<Canvas>()->SetSortingOrder(1);
             t.MakePanel("Blue", spot + glm::vec3(0, 0, -0.5f), Color::Blue());
         },
         'r'},
        {"among equal orders the nearer is in front",
         [spot](View& t) {
             // Blue is 3.5 m from the eye and red 4 m. With equal orders the farther canvas is
             // painted first, so red goes down before blue covers it.
             t.MakePanel("Blue", spot + glm::vec3(0, 0, -0.5f), Color::Blue());
             t.MakePanel("Red", spot, Color::Red());
         },
         'b'},
        {"a later element of a canvas draws over an earlier one in its plane",
         [spot](View& t) {
             t.AddFilling(t.MakePanel("Red", spot, Color::Red()), "Cover")->SetColor(Color::Blue());
         },
         'b'},
        {"a nested canvas without its own order draws with its parent",
         [spot](View& t) {
             Entity* parent = t.MakePanel("Red", spot, Color::Red());
             // The raised order gives the case its meaning: if the nested canvas were sorted by
             // itself with a lower order, it would fall behind red.
             parent->GetComponent<Canvas>()->SetSortingOrder(5);
             auto* nested = t.AddFilling(parent, "Nested");
             nested->SetColor(Color::Blue());
             nested->entity()->AddComponent<Canvas>();
         },
         'b'},
        {"a nested canvas with its own lower order draws behind its parent",
         [spot](View& t) {
             Entity* parent = t.MakePanel("Red", spot, Color::Red());
             parent->GetComponent<Canvas>()->SetSortingOrder(5);
             auto* nested = t.AddFilling(parent, "Nested");
             nested->SetColor(Color::Blue());
             auto* canvas = nested->entity()->AddComponent<Canvas>();
             // Overriding makes the nested canvas a batch of its own. Its order 0 is painted
             // before the parent's 5, so the parent's red covers it although it is the child.
             canvas->SetOverrideSorting(true);
             canvas->SetSortingOrder(0);
         },
         'r'},
        {"a disabled nested canvas hides its part",
         [spot](View& t) {
             auto* nested = t.AddFilling(t.MakePanel("Red", spot, Color::Red()), "Nested");
             nested->SetColor(Color::Blue());
             // The image stays enabled; it is the disabled canvas on the same entity that makes
             // the painter skip the entity and everything below it.
             nested->entity()->AddComponent<Canvas>()->SetEnabled(false);
         },
         'r'},
        {"a canvas group at alpha 0 hides its elements",
         [spot](View& t) {
             // The panel leaves no trace, so the grey background shows and the result is '-'.
             t.MakePanel("Red", spot, Color::Red())->AddComponent<CanvasGroup>()->SetAlpha(0);
         },
         '-'},
        {"an inactive element is not drawn",
         [spot](View& t) {
             // Switches off the entity, which also stops the walk to its children; the next case
             // switches off only the graphic.
             t.AddFilling(t.MakePanel("Red", spot, Color::Red()), "Cover")->entity()->SetActive(false);
         },
         'r'},
        {"a disabled element is not drawn",
         [spot](View& t) {
             t.AddFilling(t.MakePanel("Red", spot, Color::Red()), "Cover")->SetEnabled(false);
         },
         'r'},
        {"a disabled canvas hides everything on it",
         [spot](View& t) {
             Entity* panel = t.MakePanel("Red", spot, Color::Red());
             t.AddFilling(panel, "Cover")->SetColor(Color::Blue());
             // The root canvas forms no batch when disabled, so neither the panel's own image nor
             // the child is painted.
             panel->GetComponent<Canvas>()->SetEnabled(false);
         },
         '-'},
        {"a nearer mesh hides the panel",
         [spot](View& t) {
             t.MakePanel("Red", spot, Color::Red());
             // World canvases are drawn after the meshes, so the panel comes later and is kept
             // back only by the nearer cube's depth.
             t.MakeCube(spot + glm::vec3(0, 0, -1), Color::Blue());
         },
         'b'},
        {"a panel in front of a mesh hides it",
         [spot](View& t) {
             t.MakeCube(spot + glm::vec3(0, 0, 1), Color::Blue());
             t.MakePanel("Red", spot, Color::Red());
         },
         'r'},
        {"a shape draws its fill",
         [spot](View& t) {
             auto* shape = t.AddFilling<RectangleShape>(t.MakePanel("Red", spot, Color::Red()), "Shape");
             shape->SetFillColor(Color::Blue());
             shape->RebuildMesh();
         },
         'b'},
    };
    // A fresh device per case keeps the panels of earlier cases out of the picture. The scope must
    // exist before the view, which creates its camera on the current device; it hides the
    // fixture's device until the end of the pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device caseDevice;
        DeviceScope caseScope(&caseDevice);
        View view;
        c.build(view);
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(shot);
        EXPECT_EQ(Dominant(shot->GetPixel32(160, 90)), c.centre);
    }
}

TEST_F(CanvasRendererTest, HalfAGroupsAlpha_BlendsThePanelWithWhatIsBehind) {
    Entity* panel = MakePanel("Red", {0, 1.5f, 0}, Color::Red());
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    Color32 centre = shot->GetPixel32(160, 90);
    // Red is 0.5 x 255 + 0.5 x 127.5 = 191.25; green gets only the background's half, 0.5 x 127.5
    // = 63.75. The tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(centre.r, 191, 2);  // half red over the grey background
    EXPECT_NEAR(centre.g, 64, 2);
}

// A texture with a red left half and a blue right half.
std::shared_ptr<Texture> RedBlue() {
    // Two pixels in one row, so u below 0.5 falls on red and u above 0.5 on blue.
    auto texture = std::make_shared<Texture>(2, 1);
    texture->SetPixel32(0, 0, Color32(255, 0, 0, 255));
    texture->SetPixel32(1, 0, Color32(0, 0, 255, 255));
    return texture;
}

TEST_F(CanvasRendererTest, Sprites_RawImagesAndFills_ShowTheirTexturesWhereTheyBelong) {
    // Points in the units of the 200 x 120 panel. Left and right lie at u = (-60 + 100) / 200 =
    // 0.2 and at 0.8, away from the seam between the colours.
    const glm::vec2 left(-60, 0), right(60, 0), topLeft(-60, 40), topRight(60, 40), bottomRight(60, -40);
    struct Case {
        const char* name;
        std::function<void(Entity* panel)> build;
        std::vector<std::pair<glm::vec2, char>> expected;
    };
    const Case cases[] = {
        {"a sprite shows its texture over the rectangle",
         [](Entity* panel) { panel->GetComponent<Image>()->SetSprite(Sprite::FromTexture(RedBlue())); },
         {{left, 'r'}, {right, 'b'}}},
        {"a sprite cut from part of a texture shows only that part",
         [](Entity* panel) {
             // Works on a copy of the sprite, whose rectangle is in pixels: it starts at x = 1 and
             // is one pixel wide, which leaves only the blue one.
             auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(RedBlue()));
             sprite->textureRect = {1, 0, 1, 1};
             panel->GetComponent<Image>()->SetSprite(sprite);
         },
         {{left, 'b'}, {right, 'b'}}},
        {"a raw image shows its UV rectangle",
         [](Entity* panel) {
             // Both components sit on the same entity, so the panel's image is switched off to let
             // only the raw image show.
             panel->GetComponent<Image>()->SetEnabled(false);
             auto* raw = panel->AddComponent<RawImage>();
             raw->SetTexture(RedBlue());
             // Half the texture is stretched over the panel: the right point reads u = 0.8 x 0.5 =
             // 0.4, still red.
             raw->SetUvRect({0, 0, 0.5f, 1});
         },
         {{left, 'r'}, {right, 'r'}}},
        {"a raw image's material crops its texture by its scale and offset",
         [](Entity* panel) {
             panel->GetComponent<Image>()->SetEnabled(false);
             auto* raw = panel->AddComponent<RawImage>();
             raw->SetTexture(RedBlue());
             auto material = std::make_shared<Material>("UI/Default");
             // With scale 0.5 and offset 0.5 the left point reads 0.2 x 0.5 + 0.5 = 0.6 and the
             // right one 0.9, both in the blue half.
             material->SetTextureScale("_MainTex", {0.5f, 1});
             material->SetTextureOffset("_MainTex", {0.5f, 0});
             raw->SetMaterial(material);
         },
         {{left, 'b'}, {right, 'b'}}},
        {"a shape draws its rendering material's texture, not later changes to the shared material",
         [](Entity* panel) {
             panel->GetComponent<Image>()->SetEnabled(false);
             auto* shape = panel->AddComponent<RectangleShape>();
             auto material = std::make_shared<Material>("UI/Default");
             material->SetMainTexture(RedBlue());
             shape->SetMaterial(material);
             // Has to come before the texture is taken from the shared material below: the case
             // expects the shape to keep what it had at this call.
             shape->RebuildMesh();
             material->SetMainTexture(nullptr);
         },
         {{left, 'r'}, {right, 'b'}}},
        {"the image colour tints the sprite",
         [](Entity* panel) {
             auto* image = panel->GetComponent<Image>();
             image->SetSprite(Sprite::FromTexture(RedBlue()));
             // The tint multiplies each channel: red (1, 0, 0) becomes black, which has no
             // dominant channel, and blue stays as it was.
             image->SetColor(Color(0, 0, 1));
         },
         {{left, '-'}, {right, 'b'}}},
        {"a horizontal fill shows the part from its origin",
         [](Entity* panel) {
             auto* image = panel->GetComponent<Image>();
             image->SetSprite(Sprite::FromTexture(RedBlue()));
             image->SetType(Image::Type::Filled);
             image->SetFillMethod(Image::FillMethod::Horizontal);
             // Half of 200 units is kept, from x = -100 to 0, so the point at -60 is covered and
             // the one at 60 shows the background.
             image->SetFillAmount(0.5f);
         },
         {{left, 'r'}, {right, '-'}}},
        {"a quarter of a radial fill from the top, clockwise, is the top right",
         [](Entity* panel) {
             auto* image = panel->GetComponent<Image>();
             image->SetColor(Color::Green());
             image->SetType(Image::Type::Filled);
             // Only the origin and the amount are set; the case relies on the image's default
             // method being the clockwise radial one. A quarter turn from the top ends at the
             // right, so of the three points only the top right is covered.
             image->SetFillOrigin(2);
             image->SetFillAmount(0.25f);
         },
         {{topRight, 'g'}, {topLeft, '-'}, {bottomRight, '-'}}},
        {"a sliced sprite keeps its border at the edges and stretches the middle",
         [](Entity* panel) {
             // A red frame one pixel wide around a single green pixel.
             auto texture = std::make_shared<Texture>(3, 3);
             texture->Fill(Color::Red());
             texture->SetPixel32(1, 1, Color32(0, 255, 0, 255));
             auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(texture, "frame", 5));
             sprite->border = glm::vec4(1);  // 20 units at 5 pixels a unit
             auto* image = panel->GetComponent<Image>();
             image->SetSprite(sprite);
             // Slicing puts the left border at -100 to -80 and the top one at 40 to 60, so -92 and
             // 52 hit red. The point at -60 tells slicing from plain stretching, where the left
             // third, down to about -33, would be red.
             image->SetType(Image::Type::Sliced);
         },
         {{glm::vec2(0, 0), 'g'},
          {glm::vec2(-60, 0), 'g'},
          {glm::vec2(-92, 0), 'r'},
          {glm::vec2(0, 52), 'r'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device caseDevice;
        DeviceScope caseScope(&caseDevice);
        View view;
        // White leaves the texture's colours unchanged unless a case sets a tint.
        Entity* panel = view.MakePanel("Panel", {0, 1.5f, 0}, Color::White());
        c.build(panel);
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(shot);
        // The point is projected with this case's own view; the fixture's camera belongs to
        // another device.
        for (auto [point, colour] : c.expected) {
            EXPECT_EQ(Dominant(view.At(*shot, *panel, point)), colour) << point.x << ", " << point.y;
        }
    }
}

TEST_F(CanvasRendererTest, ScreenSpaceCanvas_CoversTheViewOnTopOfEverything_ButNotRenderTextures) {
    MakePanel("World", {0, 1.5f, 0}, Color::Blue());
    Entity* overlay = Entity::Create("Overlay");
    overlay->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
    overlay->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    Entity* strip = Entity::Create("LeftHalf", overlay);
    auto* rect = strip->AddComponent<RectTransform>();
    // Anchors from 0 to 0.5 with no extra size cover the left half of the canvas whatever its
    // size, so on the screen x below 160 is red.
    rect->SetAnchors({0, 0}, {0.5f, 1});
    rect->SetSizeDelta({0, 0});
    strip->AddComponent<Image>()->SetColor(Color::Red());
    auto* fade = camera->entity()->AddComponent<ScreenFade>();
    fade->color = Color::Black();
    // A full black fade hides the world panel, so red can only come from an overlay drawn after
    // the fade.
    fade->alpha = 1;

    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(Dominant(shot->GetPixel32(10, 10)), 'r');
    EXPECT_EQ(Dominant(shot->GetPixel32(150, 170)), 'r') << "over the world panel and the fade";
    // The overlay has no graphic here, so the pixel shows the faded scene beneath it.
    EXPECT_EQ(shot->GetPixel32(170, 90), Color32(0, 0, 0, 255)) << "the right half is faded out";

    // The fade is taken away so that the panel's colour can be read in the texture.
    fade->alpha = 0;
    camera->SetTargetTexture(std::make_shared<RenderTexture>(320, 180));
    ASSERT_TRUE(camera->Render());
    // The pixel lies in the half that the strip covers on the screen, so blue shows that the
    // overlay was left out of the render texture.
    EXPECT_EQ(Dominant(camera->TargetTexture()->GetPixel32(150, 90)), 'b');
}

// Draws nothing and only counts its calls; the counter is mutable because Paint is const.
struct CountingGraphic : Graphic {
    mutable int paints = 0;
    void Paint(CanvasPainter&) const override { ++paints; }
};

TEST_F(CanvasRendererTest, NothingIsPaintedUntilAPictureIsAskedFor) {
    Entity* panel = MakePanel("Panel", {0, 1.5f, 0}, Color::Green());
    auto* counter = AddFilling<CountingGraphic>(panel, "Counter");
    // Frames pass without a picture, so the count has to stay at 0; the capture then paints the
    // graphic exactly once.
    device.StepFrames(10);
    EXPECT_EQ(counter->paints, 0);
    ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(counter->paints, 1);
}

TEST_F(CanvasRendererTest, WithoutAReadableFont_TextIsLeftOutOnce_AndTheRestIsDrawn) {
    // Has to exist before the first picture, which is when the font is needed and the warning is
    // logged.
    testing::LogCapture log;
    Font::SetFile(FontFace::Regular, "/nonexistent/font.ttf");
    Entity* panel = MakePanel("Panel", {0, 1.5f, 0}, Color::Green());
    AddLabel(panel, "Hidden", 60);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    // A second picture with the same unreadable font: the count of 1 below shows that the warning
    // is not repeated.
    ScreenCapture::CaptureScreenshotAsTexture();
    // Put back before the checks, and needed for the last picture, which expects words again.
    Font::SetFile(FontFace::Regular, {});
    // The large label is centred on this pixel, so green shows that the words were left out while
    // the panel was still drawn.
    EXPECT_EQ(Dominant(shot->GetPixel32(160, 90)), 'g');
    int warnings = 0;
    for (const std::string& line : log.Texts()) {
        warnings += line.find("/nonexistent/font.ttf") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);

    shot = ScreenCapture::CaptureScreenshotAsTexture();
    int dark = 0;
    // Scans 120 pixels of the middle row, 100 to 219, because a single pixel could fall between
    // two letters.
    for (int32_t x = 100; x < 220; ++x) {
        dark += Dark(shot->GetPixel32(x, 90)) ? 1 : 0;
    }
    EXPECT_GT(dark, 3) << "the default font is read again once the setting is cleared";
}

// The warnings of a picture about graphics that no canvas draws, by the object they name.
std::vector<std::string> CanvaslessWarnings(const testing::LogCapture& log) {
    std::vector<std::string> named;
    for (const auto& line : log.Lines()) {
        // Both the level and the renderer's own phrase must match, so other warnings do not
        // disturb the counts. The whole line is kept, since it holds the object's path.
        if (line.level == LogLevel::Warning &&
            line.text.find(CanvasRenderer::kGraphicWithoutCanvas) != std::string::npos) {
            named.push_back(line.text);
        }
    }
    return named;
}

TEST_F(CanvasRendererTest, AGraphicWithoutACanvas_IsNamedOnceWhenAPictureIsDrawn_AndOneUnderACanvasIsNot) {
    testing::LogCapture log;
    Entity* panel = MakePanel("Panel", {0, 1.5f, 0}, Color::Green());
    Entity* stray = Entity::Create("Stray");
    stray->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
    // Active, enabled and under no canvas: the only one of the three graphics that should be
    // named.
    stray->AddComponent<Image>();
    Entity* off = Entity::Create("SwitchedOff");
    off->AddComponent<RectTransform>();
    // Also without a canvas, but a disabled graphic would not be drawn anyway and is passed over.
    off->AddComponent<Image>()->SetEnabled(false);
    // Made first and put under a canvas before any picture, as templates do.
    Entity* adopted = Entity::Create("Adopted");
    adopted->AddComponent<RectTransform>();
    adopted->AddComponent<Image>();
    // From here on the graphic finds the panel's canvas above it, so the first picture has nothing
    // to report about it.
    adopted->SetParent(panel);
    device.StepFrames(2);
    EXPECT_TRUE(CanvaslessWarnings(log).empty()) << "judged when a picture is drawn, not at creation";

    ScreenCapture::CaptureScreenshotAsTexture();
    // The second picture meets the same stray graphic, whose id is already remembered, so the list
    // still holds one line.
    ScreenCapture::CaptureScreenshotAsTexture();
    const std::vector<std::string> named = CanvaslessWarnings(log);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_NE(named[0].find("\"Stray\""), std::string::npos) << named[0];
}

TEST_F(CanvasRendererTest, AGraphicWithoutACanvas_IsNamedAlsoWhereNoCanvasExists) {
    testing::LogCapture log;
    // The scene has no canvas at all, so the drawing that logs the warning must have been
    // registered by the graphic itself.
    Entity* stray = Entity::Create("Lonely");
    stray->AddComponent<RectTransform>();
    stray->AddComponent<Image>();
    ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(CanvaslessWarnings(log).size(), 1u);
}

}  // namespace
}  // namespace platform::ui
