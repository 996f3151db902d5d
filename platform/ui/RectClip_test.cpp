#include "platform/ui/RectClip.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/math/Ray.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/testing/Pixels.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

// A blue backdrop 200 x 120 units (1 cm each) facing a camera 4 m away, with a clipped 100 x 60
// viewport in its middle, and a red 40 x 40 item placed in the viewport by each case.
struct ClipTest : ::testing::Test {
    Device device;
    DeviceScope scope{&device};
    Camera* camera = nullptr;
    Entity* backdrop = nullptr;
    Entity* viewport = nullptr;
    GraphicRaycaster* raycaster = nullptr;

    ClipTest() {
        Entity* eye = Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 1.5f, -4});
        camera = eye->AddComponent<Camera>();
        camera->SetScreenSize(320, 180);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.5f, 0.5f, 0.5f);

        backdrop = Entity::Create("Backdrop");
        backdrop->SetPosition({0, 1.5f, 0});
        backdrop->SetLocalScale(glm::vec3(0.01f));
        backdrop->AddComponent<RectTransform>()->SetSizeDelta({200, 120});
        backdrop->AddComponent<Canvas>();
        backdrop->AddComponent<Image>()->SetColor(Color::Blue());
        raycaster = backdrop->AddComponent<GraphicRaycaster>();
        viewport = Element("Viewport", backdrop, {0, 0}, {100, 60});
        viewport->AddComponent<RectClip>();
    }

    static Entity* Element(const std::string& name, Entity* parent, glm::vec2 position, glm::vec2 size) {
        Entity* e = Entity::Create(name, parent);
        auto* rect = e->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return e;
    }

    // The dominant channel of the pixel showing a point of the backdrop ('r', 'g' or 'b').
    char ColourAt(const Texture& shot, glm::vec2 backdropPoint) const {
        glm::vec3 screen = camera->WorldToScreenPoint(backdrop->TransformPoint({backdropPoint, 0}));
        return testing::DominantChannel(
            shot.GetPixel32(static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y)));
    }
    // The names the pointer hits on a ray from the camera through a point of the backdrop.
    std::vector<std::string> HitsAt(glm::vec2 backdropPoint) const {
        glm::vec3 from = camera->entity()->Position();
        glm::vec3 target = backdrop->TransformPoint({backdropPoint, 0});
        events::PointerEventData data;
        data.ray = Ray(from, glm::normalize(target - from));
        std::vector<events::RaycastResult> results;
        raycaster->Raycast(data, results);
        std::vector<std::string> names;
        for (const auto& hit : results) {
            names.push_back(hit.entity->Name());
        }
        return names;
    }
};

TEST_F(ClipTest, AnItemShowsAndTakesThePointerOnlyInsideTheViewport) {
    const std::vector<std::string> itemAndBackdrop = {"Item", "Backdrop"};
    const std::vector<std::string> backdropOnly = {"Backdrop"};
    struct Case {
        const char* where;
        float itemX;                  // the item's centre, in viewport units
        std::optional<float> shown;   // a backdrop x where the item shows
        std::optional<float> hidden;  // a backdrop x where the item lies but the backdrop shows
    } cases[] = {
        {"inside", 0, 0.0f, std::nullopt},
        {"straddling the right edge", 45, 35.0f, 60.0f},
        {"outside, on the backdrop", 80, std::nullopt, 80.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Entity* item = Element("Item", viewport, {c.itemX, 0}, {40, 40});
        item->AddComponent<Image>()->SetColor(Color::Red());
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(shot);
        if (c.shown) {
            EXPECT_EQ(ColourAt(*shot, {*c.shown, 0}), 'r');
            EXPECT_EQ(HitsAt({*c.shown, 0}), itemAndBackdrop);
        }
        if (c.hidden) {
            EXPECT_EQ(ColourAt(*shot, {*c.hidden, 0}), 'b') << "the backdrop's pixels stay";
            EXPECT_EQ(HitsAt({*c.hidden, 0}), backdropOnly) << "the hidden part takes no pointer";
        }
        DestroyImmediate(item);
    }
}

TEST_F(ClipTest, ADisabledClipLetsItsItemsShowAndTakeThePointerEverywhere) {
    viewport->GetComponent<RectClip>()->SetEnabled(false);
    Entity* item = Element("Item", viewport, {80, 0}, {40, 40});
    item->AddComponent<Image>()->SetColor(Color::Red());
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(ColourAt(*shot, {80, 0}), 'r');
    EXPECT_EQ(HitsAt({80, 0}), (std::vector<std::string>{"Item", "Backdrop"}));
}

}  // namespace
}  // namespace platform::ui
