/*
 * Drives the interface widgets on a device and checks what a user would see or hear. The button
 * and item tests share a fixture with a canvas, a pointer ray and sound playback; they move the
 * ray and step frames, or call the widget directly. The fitter, level bar and layout tests build
 * only the entities they need, and the last two use a headset rig to check placement in space.
 * Widgets are wired by filling their reference fields; the button and the item stay inactive until
 * that is done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/EventSystem.h"
#include "platform/events/PointerInputModule.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/SFXInstance.h"
#include "training/platform/audio/SFXManager.h"
#include "training/platform/testing/RigFixture.h"
#include "training/platform/ui/Crosshair.h"
#include "training/platform/ui/FloatingUI.h"
#include "training/platform/ui/GenericButton.h"
#include "training/platform/ui/GenericLayout.h"
#include "training/platform/ui/LevelBarAnimator.h"
#include "training/platform/ui/SelectableItem.h"
#include "training/platform/ui/TextureFitter.h"

namespace Mindloft::UI {
namespace {

namespace ui = platform::ui;

// Makes an entity with a sized RectTransform; a null parent puts it at the top level. The size is
// in the parent's units, so inside the scaled canvas 100 by 50 is 1 by 0.5 m.
platform::Entity* Element(const std::string& name, platform::Entity* parent, glm::vec2 size) {
    platform::Entity* element = platform::Entity::Create(name, parent);
    element->AddComponent<ui::RectTransform>()->SetSizeDelta(size);
    return element;
}

// A device with a world-space canvas 2 m ahead, the event system with a ray pointer, and the
// programme's audio hub for the interface sounds.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.Run([this] {
            platform::Entity* audio = platform::Entity::Create("Audio");
            sfx = platform::Entity::Create("SFX", audio)->AddComponent<Audio::SFXManager>();
            sfx->_audioObjectsParent = platform::Entity::Create("Sounds", audio);
            audio->AddComponent<Audio::AudioManager>()->_sfxManager = sfx;

            platform::Entity* events = platform::Entity::Create("EventSystem");
            events->AddComponent<platform::events::EventSystem>();
            pointer = events->AddComponent<platform::events::RayPointerInputModule>();
            // From the origin along +z, which meets the canvas that stands at z = 2.
            pointer->SetRay({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});

            canvas = Element("Canvas", nullptr, {400, 300});
            canvas->SetPosition({0.0f, 0.0f, 2.0f});
            // 400 by 300 units become 4 by 3 m, so a ray at height 5 passes above it.
            canvas->SetLocalScale(glm::vec3(0.01f));
            canvas->AddComponent<ui::Canvas>();
            canvas->AddComponent<ui::GraphicRaycaster>();
        });
    }

    GenericButton* MakeButton() {
        GenericButton* generic = nullptr;
        device.Run([&] {
            platform::Entity* object = Element("Button", canvas, {100, 50});
            // Kept inactive until its button, icon, label and listener are in place, so the
            // widget's first enabling finds them.
            object->SetActive(false);
            object->AddComponent<ui::Image>();
            auto* button = object->AddComponent<ui::Button>();
            ui::ColorBlock colors = button->Colors();
            // Blue and yellow differ clearly, so a test can tell the resting icon colour from the
            // hovered one.
            colors.normalColor = platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
            colors.highlightedColor = platform::Color(1.0f, 1.0f, 0.0f, 1.0f);
            button->SetColors(colors);
            generic = object->AddComponent<GenericButton>();
            generic->_button = platform::Ref<ui::Button>(button);
            platform::Entity* icon = Element("Icon", object, {20, 20});
            generic->_icon = platform::Ref<ui::Image>(icon->AddComponent<ui::Image>());
            // The icon lies over the button; as a raycast target it could catch the ray in the
            // button's place.
            icon->GetComponent<ui::Image>()->SetRaycastTarget(false);
            generic->_label =
                platform::Ref<ui::Text>(Element("Label", object, {80, 20})->AddComponent<ui::Text>());
            // Added before activation, so the log also holds the first notice, false, given when
            // the button comes up.
            generic->Hovered.Add([this](GenericButton*, bool hovered) { hovers.push_back(hovered); });
            object->SetActive(true);
        });
        return generic;
    }

    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> names;
        for (Audio::SFXInstance* sound : sfx->SoundsInScene()) {
            names.push_back(sound->Name());
        }
        return names;
    }

    platform::Device device;
    platform::Entity* canvas = nullptr;
    platform::events::RayPointerInputModule* pointer = nullptr;
    Audio::SFXManager* sfx = nullptr;
    std::vector<bool> hovers;
};

TEST_F(WidgetsTest, AButtonsIconShowsTheHighlightedColourAtRestAndTheNormalOneUnderThePointer) {
    // Moved away before the button exists, so it starts at rest.
    pointer->SetRay({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f});  // off the canvas
    GenericButton* button = MakeButton();
    const ui::ColorBlock& colors = button->Component()->Colors();
    EXPECT_EQ(button->_icon->GetColor(), colors.highlightedColor);
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(hovers, (std::vector<bool>{false}));

    pointer->SetRay({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    device.StepFrames(2);
    EXPECT_TRUE(button->IsHovered());
    EXPECT_EQ(button->_icon->GetColor(), colors.normalColor);
    // Entering plays one sound, not one for each of the two frames.
    ASSERT_EQ(SoundsPlayed().size(), 1u);
    EXPECT_NE(SoundsPlayed().front().find("Hover"), std::string::npos);

    pointer->SetRay({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    device.StepFrames(2);
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(button->_icon->GetColor(), colors.highlightedColor);
    // One notice for the start, one for entering and one for leaving; staying under the pointer
    // adds none.
    EXPECT_EQ(hovers, (std::vector<bool>{false, true, false}));
}

TEST_F(WidgetsTest, LabelsAndIconsShowExactlyWhenTheyHaveSomething) {
    GenericButton* button = MakeButton();
    device.Run([&] {
        button->SetLabel("");
        // A null sprite hides the icon's entity, just as an empty text hides the label's.
        button->SetIcon(nullptr);
        EXPECT_FALSE(button->_label->entity()->ActiveSelf());
        EXPECT_FALSE(button->_icon->entity()->ActiveSelf());
        button->SetLabel("Start");
        EXPECT_TRUE(button->_label->entity()->ActiveSelf());
        EXPECT_EQ(button->_label->GetText(), "Start");
        button->SetIsSelected(true);
        EXPECT_EQ(button->Component()->TargetGraphic()->GetColor(),
                  button->Component()->Colors().selectedColor);
    });
}

TEST_F(WidgetsTest, ASelectableItemReportsItsToggle) {
    device.Run([&] {
        platform::Entity* object = Element("Item", canvas, {100, 50});
        object->SetActive(false);
        auto* item = object->AddComponent<tessel::SelectableItem>();
        item->_toggle = platform::Ref<ui::Toggle>(object->AddComponent<ui::Toggle>());
        std::vector<bool> values;
        item->ValueChanged.Add([&](tessel::SelectableItem*, bool on) { values.push_back(on); });
        object->SetActive(true);
        item->SetId(7);
        // Off at first, so this call is a change; the repeat is none, and three calls leave two
        // notices.
        item->Toggle(true);
        item->Toggle(true);  // no change, no notice
        item->Toggle(false);
        EXPECT_EQ(values, (std::vector<bool>{true, false}));
        EXPECT_EQ(item->Id(), 7);
    });
}

TEST(TextureFitter, FitsCropsAndStretchesByTheSmallerMargin) {
    struct Case {
        glm::vec2 texture, frame;
        ScaleMode mode;
        glm::vec2 size;
    };
    // Take the ratios of frame to texture. For 200 by 100 in 100 by 100 they are 0.5 and 1:
    // fitting uses the smaller and gives 100 by 50, cropping the larger and gives 200 by 100. For
    // 50 by 60 in 100 by 200 they are 2 and 3.33, which gives 100 by 120 and about 166.7 by 200.
    const Case cases[] = {
        {{200, 100}, {100, 100}, ScaleMode::ScaleToFit, {100, 50}},
        {{200, 100}, {100, 100}, ScaleMode::ScaleAndCrop, {200, 100}},
        {{200, 100}, {100, 100}, ScaleMode::StretchToFill, {200, 100}},
        {{50, 60}, {100, 200}, ScaleMode::ScaleToFit, {100, 120}},
        {{50, 60}, {100, 200}, ScaleMode::ScaleAndCrop, {(200.0f * 50) / 60, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const glm::vec2 size = TextureFitter::FittedSize(c.texture, c.frame, c.mode);
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    }

    platform::Device device;
    device.Run([] {
        platform::Entity* frame = Element("Frame", nullptr, {100, 100});
        // Its own 10 by 10 must not matter: the size comes from the parent frame, where 200 by 100
        // fits as 100 by 50.
        platform::Entity* picture = Element("Picture", frame, {10, 10});
        auto* fitter = picture->AddComponent<TextureFitter>();
        fitter->_rawImage = platform::Ref<ui::RawImage>(picture->AddComponent<ui::RawImage>());
        fitter->SetTexture(std::make_shared<platform::Texture>(200, 100), ScaleMode::ScaleToFit);
        EXPECT_EQ(picture->GetComponent<ui::RectTransform>()->Size(), glm::vec2(100, 50));
        EXPECT_NE(fitter->_rawImage->Texture(), nullptr);
        // Clearing has to do both, hide the entity and drop the texture.
        fitter->Clear();
        EXPECT_FALSE(picture->ActiveSelf());
        EXPECT_EQ(fitter->_rawImage->Texture(), nullptr);
    });
}

TEST(LevelBarAnimator, ShowsTheLevelsAndPlaysOneTrigger) {
    platform::Device device;
    device.Run([] {
        // The single state has no transitions, so nothing uses up a trigger and its value can be
        // read afterwards.
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddParameter("LevelUp", platform::AnimatorParameterType::Trigger);
        controller->AddParameter("LevelDown", platform::AnimatorParameterType::Trigger);
        controller->AddState("Idle");
        platform::Entity* bar = platform::Entity::Create("LevelBar");
        auto* animator = bar->AddComponent<platform::Animator>(controller);
        auto* levels = bar->AddComponent<LevelBarAnimator>();
        levels->_animator = platform::Ref<platform::Animator>(animator);
        levels->_currentLevel =
            platform::Ref<ui::Text>(platform::Entity::Create("Now", bar)->AddComponent<ui::Text>());
        levels->_nextLevel =
            platform::Ref<ui::Text>(platform::Entity::Create("Next", bar)->AddComponent<ui::Text>());

        // A second change follows at once, with no frame between. LevelUp(4) means from 3 to 4, so
        // both texts are rewritten, and the LevelDown trigger still pending must be withdrawn, or
        // two animations would be waiting.
        levels->LevelDown(2);
        levels->LevelUp(4);
        EXPECT_EQ(levels->_currentLevel->GetText(), "Level 3");
        EXPECT_EQ(levels->_nextLevel->GetText(), "Level 4");
        EXPECT_TRUE(animator->GetBool("LevelUp"));
        EXPECT_FALSE(animator->GetBool("LevelDown"));
    });
}

TEST(GenericLayout, PopulatesVisibleCopiesAndClearsFromTheLastDownToTheTemplate) {
    platform::TemplateRegistry::Register("Prefabs/TestRow", [] {
        platform::Entity* row = platform::Entity::Create("Row");
        row->AddComponent<ui::Text>();
        return row;
    });
    std::vector<std::string> destroyed;  // outlives the device, whose end destroys the rest
    platform::Device device;
    device.Run([&] {
        platform::Entity* list = Element("List", nullptr, {100, 300});
        auto* layout = list->AddComponent<GenericLayout>();
        layout->_layout = platform::Ref<ui::LayoutGroup>(list->AddComponent<ui::VerticalLayoutGroup>());
        layout->_template = "Prefabs/TestRow";
        layout->_templateIsChildOfLayout = true;
        // Stands first in the list as child 0, in the place of a template that belongs to the
        // layout and must survive Clear.
        platform::Entity::Create("Template", list);
        std::vector<ui::Text*> rows = layout->Populate<ui::Text>(3);
        ASSERT_EQ(rows.size(), 3u);
        // The template and three copies make four children; they are named by position so that the
        // log shows the order of destruction.
        for (int i = 0; i < 4; ++i) {
            platform::Entity* child = list->GetChild(i);
            child->SetName("Child " + std::to_string(i));
            child->OnDestroying.Add([&destroyed, child] { destroyed.push_back(child->Name()); });
        }
        EXPECT_EQ(rows[0]->entity()->LocalScale(), glm::vec3(1.0f));
        layout->Clear();
    });
    // The log is read after a frame, so that destruction put off to the end of a frame is counted
    // too.
    device.StepFrames(1);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Child 3", "Child 2", "Child 1"}));
}

// The fixture brings the device, headset and player that the tests below move and read.
class RigWidgetsTest : public tessel::testing::RigFixture {};

TEST_F(RigWidgetsTest, AFloatingPanelSitsInFrontOfTheHeadFacingTheUserAndTrailsATurn) {
    device.StepFrames(1);  // the head at its default pose, looking level
    FloatingUI* panel = nullptr;
    device.Run([&] { panel = platform::Entity::Create("Panel")->AddComponent<FloatingUI>(); });
    device.StepFrames(1);
    const glm::vec3 eye = player->Camera()->Position();
    EXPECT_NEAR(glm::distance(panel->entity()->Position(), eye + glm::vec3(0.0f, 0.0f, 2.6f)), 0.0f, 1e-3f);
    // Its front (forward) points away from the user, so the user sees it.
    EXPECT_NEAR(glm::dot(panel->entity()->Forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-3f);

    // A quarter turn about the y axis takes the forward direction from +z to +x, so the panel's
    // goal moves from eye + (0, 0, 2.6) to eye + (2.6, 0, 0), about 3.68 m away.
    headset.SetHeadPose(
        {{0.0f, 1.6f, 0.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f))});
    const glm::vec3 turned = eye + glm::vec3(2.6f, 0.0f, 0.0f);
    float before = glm::distance(panel->entity()->Position(), turned);
    for (int frame = 0; frame < 5; ++frame) {
        // Each frame must bring it nearer, yet five frames must not cover the way.
        device.StepFrames(1);
        const float now = glm::distance(panel->entity()->Position(), turned);
        EXPECT_LT(now, before);
        EXPECT_GT(now, 0.5f);  // trailing, not jumping
        before = now;
    }
    device.Advance(5.0);
    EXPECT_NEAR(glm::distance(panel->entity()->Position(), turned), 0.0f, 0.01f);
}

TEST_F(RigWidgetsTest, ACrosshairTwoMetresAwayIsTwiceItsInitialScale) {
    device.StepFrames(1);
    Crosshair* crosshair = nullptr;
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("Crosshair");
        // At 2 m from the camera an initial scale of 1 should become 1 * 2 = 2, so the crosshair
        // looks as large as it would at 1 m.
        object->SetPosition(player->Camera()->Position() + glm::vec3(0.0f, 0.0f, 2.0f));
        crosshair = object->AddComponent<Crosshair>();
        crosshair->_mesh =
            platform::Ref<platform::MeshRenderer>(object->AddComponent<platform::MeshRenderer>());
        platform::Entity* lineObject = platform::Entity::Create("Line", object);
        crosshair->_line =
            platform::Ref<platform::LineRenderer>(lineObject->AddComponent<platform::LineRenderer>());
    });
    device.StepFrames(2);
    EXPECT_NEAR(crosshair->entity()->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NE(crosshair->_line->GetPosition(0), glm::vec3(0.0f));  // half-way to the active controller
    // Disabling has to put the line's point back to zero at once, without waiting for a frame.
    device.Run([&] { crosshair->SetEnabled(false); });
    EXPECT_EQ(crosshair->_line->GetPosition(0), glm::vec3(0.0f));
}

}  // namespace
}  // namespace Mindloft::UI
