#include "home/widgets/TesselDropdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tessel {
namespace {

using platform::Entity;

// The TV's panels, which write down each hold.
struct RecordingTvPanels : TvPanelView {
    std::vector<float> blocks;
    bool Exists() const override { return true; }
    void BlockForDuration(float seconds) override { blocks.push_back(seconds); }
};

struct TesselDropdownTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    // Shared with the seam, so the tests can read the holds that the dropdown sends through it.
    std::shared_ptr<RecordingTvPanels> tv = std::make_shared<RecordingTvPanels>();
    TesselDropdown* dropdown = nullptr;
    platform::events::PointerEventData pointer;

    TesselDropdownTest() {
        Seam<TvPanelView>::Set(tv);
        Entity* canvas = Element("Canvas", {400, 400});
        canvas->AddComponent<platform::ui::Canvas>()->SetRenderMode(
            platform::ui::Canvas::RenderMode::WorldSpace);
        dropdown = Element("Dropdown", {160, 30}, canvas)->AddComponent<TesselDropdown>();
        dropdown->AddOptions(std::vector<std::string>{"Small", "Large"});
        // The builder makes the list with a "Content" child, under which the item builder then
        // puts the items.
        dropdown->listBuilder = [this](Entity* parent) {
            Entity* list = Element("List", {160, 60}, parent);
            Element("Content", {160, 60}, list);
            return list;
        };
        pointer.button = platform::events::InputButton::Left;
    }
    // The seam outlives the fixture, so the default goes back in and later tests do not reach this
    // recorder.
    ~TesselDropdownTest() override { Seam<TvPanelView>::SetDefault(); }

    static Entity* Element(const char* name, glm::vec2 size, Entity* parent = nullptr) {
        Entity* e = Entity::Create(name, parent);
        e->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(size);
        return e;
    }
    void ItemsWithToggles(bool toggles) {
        // The flag is captured by value because the builder runs later, when this call has already
        // returned.
        dropdown->itemBuilder = [toggles](Entity* content) {
            Entity* item = Element("Item", {160, 30}, content);
            if (toggles) {
                item->AddComponent<platform::ui::Toggle>();
            }
            Element("Label", {160, 30}, item)->AddComponent<platform::ui::Text>();
            return item;
        };
    }
    static bool KitRaycasterOnly(const Entity* canvas) {
        // The count makes sure that no second graphic raycaster sits beside the kit's own.
        return canvas->GetComponent<platform::pointerkit::KitGraphicRaycaster>() &&
               canvas->GetComponents<platform::ui::GraphicRaycaster>().size() == 1;
    }
};

TEST_F(TesselDropdownTest, TheListOpensOverItsBlockerForTheLaserAndLingersAMomentOfRealTimeAfterClosing) {
    ItemsWithToggles(true);
    dropdown->OnPointerClick(pointer);
    ASSERT_TRUE(dropdown->IsExpanded());
    Entity* list = dropdown->ListEntity();
    Entity* blocker = dropdown->BlockerEntity();
    // The list sorts one above its blocker, so the blocker covers the rest of the canvas without
    // covering the list.
    EXPECT_EQ(list->GetComponent<platform::ui::Canvas>()->SortingOrder(), 30000);
    EXPECT_EQ(blocker->GetComponent<platform::ui::Canvas>()->SortingOrder(), 29999);
    EXPECT_TRUE(KitRaycasterOnly(list)) << "the list answers the pointer kit";
    EXPECT_TRUE(KitRaycasterOnly(blocker)) << "and so does its blocker";

    // With the time scale at 0, only a delay on real time can run out.
    platform::Time::SetTimeScale(0.0);
    // The handle turns false once the list is destroyed, where the raw pointer would dangle.
    platform::Ref<Entity> closed(list);
    dropdown->Hide();
    // No time has passed since Hide, so the hold was sent in the same call that closed the list.
    EXPECT_EQ(tv->blocks, (std::vector<float>{0.2f})) << "the TV's panels are held first";
    // The two advances reach 0.1 and 0.2 s, one on each side of the 0.15 s linger.
    device.Advance(0.1);
    EXPECT_TRUE(closed) << "still there a tenth of a second later";
    device.Advance(0.1);
    EXPECT_FALSE(closed) << "gone after 0.15 s of real time, the game paused";
    platform::Time::SetTimeScale(1.0);
}

// As a user reaches it: the right hand's laser opens the list, and pulling the trigger anywhere else
// on the canvas, on the blocker, closes it.
TEST_F(TesselDropdownTest, TheLaserOpensTheListAndAPressOnTheBlockerClosesIt) {
    ItemsWithToggles(true);
    testing::TestRig rig;
    rig.Build(device);
    Entity* canvas = dropdown->entity()->Parent();
    canvas->SetPosition({0.0f, 1.5f, 1.5f});
    // At this scale the 400-unit canvas is 0.4 m wide, so its edges lie 0.2 m from its centre.
    canvas->SetLocalScale(glm::vec3(0.001f));
    canvas->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    Element("Backdrop", {400, 400}, canvas)->AddComponent<platform::ui::Image>();
    // The backdrop was added after the dropdown and covers the whole canvas, so the dropdown moves
    // to the end of the siblings to lie on top and take the laser.
    dropdown->entity()->SetAsLastSibling();
    dropdown->SetTargetGraphic(dropdown->entity()->AddComponent<platform::ui::Image>());
    device.StepFrames(2);

    auto& runtime = platform::HeadsetRuntime::Of(device);
    // The aim gets two frames to settle before the trigger is pulled, and three more let the press
    // be handled.
    auto pressAt = [&](glm::vec3 point) {
        runtime.Aim(platform::ControllerKind::RightTouch, point);
        device.StepFrames(2);
        runtime.Press(platform::ControllerKind::RightTouch, platform::ControllerButton::IndexTrigger, 1);
        device.StepFrames(3);
    };
    pressAt(dropdown->entity()->Position());
    ASSERT_TRUE(dropdown->IsExpanded()) << "the laser opened the list";
    platform::Ref<Entity> list(dropdown->ListEntity());
    // 0.17 m is 170 canvas units: inside the canvas, which reaches 200 from its centre, and clear
    // of the dropdown, which reaches 80 sideways and 15 up.
    pressAt(canvas->Position() + glm::vec3(0.17f, 0.17f, 0.0f));
    EXPECT_FALSE(dropdown->IsExpanded()) << "the press on the blocker closed it";
    // Every press of the laser holds the TV's panels a tenth of a second; the closing holds them 0.2 s.
    ASSERT_FALSE(tv->blocks.empty());
    // The hold for the closing comes last, after the one for the press that caused it.
    EXPECT_FLOAT_EQ(tv->blocks.back(), 0.2f);
    // Exactly one hold of 0.2 s means the list was closed once. Comparing floats exactly works
    // here because the recorder keeps the very value it is given.
    EXPECT_EQ(std::count(tv->blocks.begin(), tv->blocks.end(), 0.2f), 1);
    device.Advance(0.2);
    EXPECT_FALSE(list);
}

TEST_F(TesselDropdownTest, ATemplateWhoseItemsHaveNoToggleSaysSoAndOpensNothing) {
    ItemsWithToggles(false);
    // The capture has to be in place before the click, since the click is what makes the dropdown
    // check its items.
    platform::testing::LogCapture log;
    dropdown->OnPointerClick(pointer);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(log.ContainsPrefix("Dropdown: the list template is not valid"));
}

}  // namespace
}  // namespace tessel
