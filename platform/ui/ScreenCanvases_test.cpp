/*
 * Resizes the screen and checks that an overlay canvas and its stretched child follow, while a
 * canvas without that render mode stays as it was.
 */
#include "platform/ui/ScreenCanvases.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

// A screen-space canvas spans the screen in its own units; its stretched elements hear the change.
TEST(ScreenCanvases, AScreenCanvasTakesTheNewSizeAndTellsItsStretchedElements) {
    Device device;
    DeviceScope scope{&device};
    Entity* overlay = Entity::Create("Overlay");
    overlay->AddComponent<RectTransform>()->SetSizeDelta({1280, 720});
    auto* canvas = overlay->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetScaleFactor(2.0f);
    Entity* world = Entity::Create("World");
    world->AddComponent<RectTransform>()->SetSizeDelta({600, 400});
    world->AddComponent<Canvas>();
    Entity* band = Entity::Create("Band", overlay);
    auto* bandRect = band->AddComponent<RectTransform>();
    bandRect->Stretch();
    int bandChanges = 0;
    // Added after Stretch, so the count leaves out the change made by stretching.
    bandRect->OnDimensionsChanged.Add([&] { ++bandChanges; });
    // The fitting function is not called here; setting the screen size must bring it about. At
    // scale 2 the canvas becomes 360 by 640.
    Screen::SetSize(720, 1280);
    EXPECT_EQ(overlay->GetComponent<RectTransform>()->Size(), glm::vec2(360, 640));
    EXPECT_EQ(bandRect->Size(), glm::vec2(360, 640));
    EXPECT_EQ(bandChanges, 1);
    EXPECT_EQ(world->GetComponent<RectTransform>()->Size(), glm::vec2(600, 400))
        << "a world canvas keeps its size";
}

}  // namespace
}  // namespace platform::ui
