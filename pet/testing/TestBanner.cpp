/*
 * Builds by hand the object tree an EphemeralMessageDisplay needs, so tests can drive one without
 * a scene. Two sibling places mark where the panel rests on and off screen, and the component's
 * fields are wired to them before it wakes.
 */
#include "pet/testing/TestBanner.h"

#include <glm/vec2.hpp>

#include "pet/speech/EphemeralMessageDisplay.h"
#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel::pettesting {
namespace {

platform::ui::RectTransform* BannerPlace(const char* name, platform::Entity* parent, glm::vec2 at) {
    auto* rect = platform::Entity::Create(name, parent)->AddComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta({600, 100});
    rect->SetAnchoredPosition(at);
    return rect;
}

}  // namespace

EphemeralMessageDisplay* BuildTestBanner() {
    platform::Entity* canvas = platform::Entity::Create("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    canvas->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({600, 400});
    // The panel is a child of the off-screen place at offset zero, so the banner begins hidden at
    // (0, 300).
    platform::ui::RectTransform* on = BannerPlace("OnScreen", canvas, {0, 100});
    platform::ui::RectTransform* off = BannerPlace("OffScreen", canvas, {0, 300});
    platform::ui::RectTransform* panel = BannerPlace("Panel", off->entity(), {0, 0});
    panel->entity()->AddComponent<platform::ui::CanvasGroup>();
    platform::Entity* words = platform::Entity::Create("Text", panel->entity());
    words->AddComponent<platform::ui::RectTransform>();
    platform::Entity* object = platform::Entity::Create("Banner", canvas);
    // Kept inactive while the component is added and its fields are filled, so that it wakes only
    // at the SetActive(true) below, with every reference set.
    object->SetActive(false);
    object->AddComponent<platform::ui::RectTransform>();
    auto* banner = object->AddComponent<EphemeralMessageDisplay>();
    banner->Display = words->AddComponent<platform::ui::Text>();
    banner->EphemeralDisplayContainer = panel;
    // Both orientations share one place, so results don't depend on the screen's shape.
    banner->OnScreenLandscapePosition = banner->OnScreenPortraitPosition = on;
    banner->OffScreenLandscapePosition = banner->OffScreenPortraitPosition = off;
    object->SetActive(true);
    return banner;
}

}  // namespace tessel::pettesting
