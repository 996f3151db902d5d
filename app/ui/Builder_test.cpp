/*
 * Checks the builder's shapes on a simulated device: the size and colour of words, the colours a
 * button draws in its states, the check mark of a switch, and which texts the reading check
 * reports. Each test makes its own KitScene, so no objects carry over between them.
 */
#include "app/ui/Builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/ui/Legibility.h"
#include "app/ui/ReadingDistance.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tessel::kit {
namespace {

using platform::Entity;

// Members are initialised in the order they stand, and that order matters: the device and its
// scope must exist before the kit creates the canvas. They are destroyed in reverse.
struct KitScene {
    platform::Device device;
    platform::DeviceScope scope{&device};
    Builder kit{{0.001f, 1.2f}};
    Entity* canvas = kit.WorldCanvas("Canvas", nullptr, {600, 400}, {0, 1.4f, 1.2f});
};

TEST(KitBuilder, WordsTakeTheirRolesSizeAndTheirTonesColour) {
    KitScene scene;
    struct Case {
        TextRole role;
        Tone tone;
    };
    // The pairs cover all four roles, each with a different tone.
    const Case cases[] = {{TextRole::Title, Tone::Panel},
                          {TextRole::Body, Tone::Caption},
                          {TextRole::Small, Tone::Surface},
                          {TextRole::Label, Tone::Warning}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.role)) + " " + std::string(NameOf(c.tone)));
        platform::ui::Text* label =
            scene.kit.Label("Words", scene.canvas, "Hello", {300, 80}, {0, 0}, c.role, c.tone);
        EXPECT_EQ(label->FontSize(), FontSize(c.role, scene.kit.GetReading()));
        EXPECT_EQ(label->GetColor(), ColorsOf(c.tone).text);
        EXPECT_FALSE(label->RaycastTarget()) << "words must not take the laser from their button";
    }
}

TEST(KitBuilder, AButtonDrawsItsStateColoursOpaqueWithDarkWords) {
    KitScene scene;
    platform::ui::Button* button = scene.kit.TextButton("Go", scene.canvas, "Go", {200, 70}, {0, -100});
    auto* background = button->GetComponent<platform::ui::Image>();
    ASSERT_TRUE(background);
    scene.device.Advance(0.2);
    EXPECT_EQ(button->Colors().normalColor, Style::Button);
    // The background's own colour is white, so what it draws is the state's tint unchanged.
    EXPECT_EQ(background->DrawnColor(), Style::Button);
    button->SetInteractable(false);
    scene.device.Advance(0.2);
    EXPECT_EQ(background->DrawnColor(), Style::Disabled) << "a switched-off button stays opaque";
    auto* words = button->entity()->GetComponentInChildren<platform::ui::Text>();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->GetText(), "Go");
    EXPECT_EQ(words->GetColor(), Style::ButtonText);
}

TEST(KitBuilder, ASwitchShowsItsCheckMarkOnlyWhileOn) {
    KitScene scene;
    platform::ui::Toggle* toggle = scene.kit.Switch("Arc", scene.canvas, {460, 60}, {0, 0});
    ASSERT_TRUE(toggle->CheckGraphic());
    // The second true proves that the mark comes back after it was hidden.
    for (bool on : {true, false, true}) {
        toggle->SetIsOn(on);
        // The mark counts as hidden whether its object is inactive or its graphic is drawn
        // transparent, so the test does not depend on how the toggle hides it.
        EXPECT_EQ(toggle->CheckGraphic()->entity()->ActiveInHierarchy() &&
                      toggle->CheckGraphic()->DrawnColor().a > 0.5f,
                  on);
    }
}

TEST(KitBuilder, TheReadingCheckFindsSmallAndUnplacedWordsButNotTheKits) {
    KitScene scene;
    scene.kit.Label("Fine", scene.canvas, "Readable", {300, 80});
    scene.kit.Slider("Volume", scene.canvas, {300, 30}, {0, -150});
    platform::ui::Text* tiny = scene.kit.Label("Tiny", scene.canvas, "Too small", {300, 80});
    // At 1.2 m, size 12 makes capitals of 12 * 0.001 * 0.73 = 0.00876 m, about 0.42 degrees and
    // well under the minimum of 1.
    tiny->SetFontSize(12);
    // Has no parent, so no reading distance can be found above it.
    Entity* loose = Entity::Create("Loose");
    loose->AddComponent<platform::ui::Text>()->SetText("Nobody says where I am read");

    std::vector<SmallText> found = TextsTooSmallToRead();
    // Sorted by text so that the indices below do not depend on the order of the search.
    std::sort(found.begin(), found.end(),
              [](const SmallText& a, const SmallText& b) { return a.text < b.text; });
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "Nobody says where I am read");
    EXPECT_EQ(found[0].degrees, 0.0f);
    EXPECT_EQ(found[1].text, "Too small");
    EXPECT_NEAR(found[1].degrees, CapitalDegrees(12, scene.kit.GetReading()), 1e-4f);
}

}  // namespace
}  // namespace tessel::kit
