/*
 * Drives one game card through stepped frames and hand-made pointer calls, watching where its
 * quick actions slide and when the card counts as hovered. Build has to run first in a test,
 * because it fills the fixture's raw pointers. The group's local height is then the measure: 0 is
 * hidden, -1 is shown. Pointer handlers are called directly, so the test itself decides in which
 * order the card and the tutorial button hear of a move.
 */
#include "training/platform/screens/GameButton.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/ui/Button.h"
#include "training/platform/ui/GenericButton.h"

namespace tessel {
namespace {

constexpr double kFrame = 0.02;

// A card whose quick actions hide at its centre and show one metre below it, with a play and a
// tutorial action.
struct CardSlideTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    GameButton* card = nullptr;
    platform::Entity* group = nullptr;
    Mindloft::UI::GenericButton* tutorial = nullptr;
    platform::events::PointerEventData pointer;

    // The root is inactive while the parts are wired, so that the card's Awake finds the quick
    // action buttons and can subscribe to their hover. The single frame at the end runs Start.
    void Build(bool withStart = true) {
        platform::Entity* root = platform::Entity::Create("GameCard");
        root->SetActive(false);
        card = root->AddComponent<GameButton>();
        card->_button = platform::Ref<platform::ui::Button>(root->AddComponent<platform::ui::Button>());
        group = platform::Entity::Create("QuickActions", root);
        card->quickActionsGroup = platform::Ref<platform::Entity>(group);
        platform::Entity* shown = platform::Entity::Create("ShownAnchor", root);
        shown->SetLocalPosition({0.0f, -1.0f, 0.0f});
        card->quickActionsShownAnchor = platform::Ref<platform::Entity>(shown);
        card->quickActionsHiddenAnchor =
            platform::Ref<platform::Entity>(platform::Entity::Create("HiddenAnchor", root));
        auto action = [this](const char* name) {
            return platform::Entity::Create(name, group)->AddComponent<Mindloft::UI::GenericButton>();
        };
        if (withStart) {
            card->_buttonStart = platform::Ref<Mindloft::UI::GenericButton>(action("Play"));
        }
        tutorial = action("Tutorial");
        card->_buttonTutorial = platform::Ref<Mindloft::UI::GenericButton>(tutorial);
        // Half way between the anchors, so that a height of 0 after the first frame shows that
        // Start moved the group.
        group->SetLocalPosition({0.0f, -0.5f, 0.0f});
        root->SetActive(true);
        device.StepFrames(1, kFrame);
    }
    float GroupY() const { return group->LocalPosition().y; }
    void Frame() { device.StepFrames(1, kFrame); }
};

TEST_F(CardSlideTest, TheActionsStartHiddenAndSlideOutByFrameTimeTimesTheirSpeed) {
    Build();
    EXPECT_FLOAT_EQ(GroupY(), 0.0f) << "placed at the hidden anchor on the first frame";
    EXPECT_FALSE(card->IsHovered());

    card->OnPointerEnter(pointer);
    EXPECT_TRUE(card->IsHovered());
    Frame();
    EXPECT_NEAR(GroupY(), -0.1f, 1e-5f) << "a tenth of the way: 0.02 s at speed 5";
    Frame();
    EXPECT_NEAR(GroupY(), -0.19f, 1e-5f) << "a tenth of what is left";

    // The factor becomes 0.02 * 10 = 0.2, which leaves four fifths of -0.19, that is -0.152.
    card->buttonsAnimationSpeed = 10.0f;
    card->OnPointerExit(pointer);
    EXPECT_FALSE(card->IsHovered());
    Frame();
    EXPECT_NEAR(GroupY(), -0.152f, 1e-5f) << "back a fifth of the way at speed 10";
    // Each frame covers a share of the distance left, so the group closes in gradually; it must
    // come within 1e-4 of the anchor before Update deactivates it.
    device.Advance(3.0);
    EXPECT_NEAR(GroupY(), 0.0f, 1e-4f);
    EXPECT_FALSE(group->ActiveSelf()) << "once in, the actions wait out of sight";
    card->OnPointerEnter(pointer);
    EXPECT_TRUE(group->ActiveSelf());
}

TEST_F(CardSlideTest, MovingFromTheCardOntoTheTutorialKeepsTheActionsOut) {
    Build();
    card->OnPointerEnter(pointer);
    // Entered before the card is left: PointerLeft asks the tutorial button whether it is hovered,
    // and in the other order the group would be sent in first.
    tutorial->OnPointerEnter(pointer);
    card->OnPointerExit(pointer);
    EXPECT_TRUE(card->IsHovered());
    device.Advance(3.0);
    EXPECT_NEAR(GroupY(), -1.0f, 1e-3f);

    tutorial->OnPointerExit(pointer);
    EXPECT_FALSE(card->IsHovered()) << "leaving the tutorial takes them in";
}

TEST_F(CardSlideTest, ACardWithoutAPlayActionTakesItsActionsInEvenOverTheTutorial) {
    // With no play button, PointerLeft takes its first branch and never asks about the tutorial.
    Build(false);
    card->OnPointerEnter(pointer);
    tutorial->OnPointerEnter(pointer);
    card->OnPointerExit(pointer);
    EXPECT_FALSE(card->IsHovered());
}

TEST_F(CardSlideTest, ACardThatCannotBePressedKeepsItsActionsIn) {
    Build();
    // PointerEntered ignores both entries below, so the hidden anchor chosen in Start stays the
    // target.
    card->_button->SetInteractable(false);
    card->OnPointerEnter(pointer);
    tutorial->OnPointerEnter(pointer);
    EXPECT_FALSE(card->IsHovered());
    device.Advance(0.5);
    EXPECT_NEAR(GroupY(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace tessel
