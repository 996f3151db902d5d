/*
 * Tests the entrance tween, the tab strip and the tag changer on a simulated device whose time
 * moves when a test steps it. Tests that need fields in place before OnEnable or Start suspend
 * waking, add and fill the components, and then resume. The tab tests build on the plain fixture
 * and drive the pointer handlers directly, then read materials and page states back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "braingames/frame/ui/InitialObjectTweening.h"
#include "braingames/frame/ui/TabButton.h"
#include "braingames/frame/ui/TabGroup.h"
#include "braingames/frame/ui/TagsChanger.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/events/PointerEventData.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kFrame = 1.0 / 72;

class ComponentsTest : public ::testing::Test {
protected:
    // Durations turn into frames at 72 a second, so 40 steps cover about 0.56 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            device.Step(kFrame);
        }
    }
    // The scope takes the device's address, so the device is declared first: it is built before
    // the scope and destroyed after it.
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(ComponentsTest, AnEntranceSetToFadeInStillGrowsToItsTarget) {
    // Without the suspension OnEnable would run inside AddComponent, with a zero duration and
    // target, before the fields below are set.
    device.SuspendWake();
    Entity* object = Entity::Create("Letter");
    auto* entrance = object->AddComponent<InitialObjectTweening>();
    entrance->AnimType = InitialObjectTweening::AnimationType::Fadein;
    entrance->initiateValue = true;
    entrance->StartingV3 = glm::vec3(0.0f);
    entrance->TargetV3 = glm::vec3(2.0f);
    entrance->Duration = 0.5f;
    device.ResumeWake();
    // Enabling has replaced the requested fade-in with Scale, and initiateValue has already put
    // the object at its starting scale.
    EXPECT_EQ(entrance->AnimType, InitialObjectTweening::AnimationType::Scale);
    EXPECT_EQ(object->LocalScale(), glm::vec3(0.0f));
    // The tween needs 0.5 s, which is 36 frames; 40 leave a small margin.
    Step(40);
    EXPECT_EQ(object->LocalScale(), glm::vec3(2.0f));
}

TEST_F(ComponentsTest, RandomDelaysDifferPerObjectWithinHalfASecond) {
    platform::Random::InitState(57);
    std::vector<float> delays;
    for (int i = 0; i < 20; ++i) {
        auto* entrance = Entity::Create("Letter")->AddComponent<InitialObjectTweening>();
        entrance->RandomizeDelay = true;
        entrance->PlayOnStart = false;
        // Adding the component enabled it once with RandomizeDelay still false. Switching it off
        // and on runs OnEnable again, this time drawing a delay, while PlayOnStart being false
        // keeps that second run from starting a tween.
        entrance->SetEnabled(false);
        entrance->SetEnabled(true);
        delays.push_back(entrance->Delay);
    }
    for (float delay : delays) {
        EXPECT_GE(delay, 0.0f);
        EXPECT_LE(delay, 0.5f);
    }
    std::sort(delays.begin(), delays.end());
    // std::unique drops only neighbouring duplicates, hence the sort before it. More than 10
    // distinct values out of 20 show that the delay is drawn per object, while leaving room for
    // chance repeats.
    EXPECT_GT(std::unique(delays.begin(), delays.end()) - delays.begin(), 10);
}

TEST_F(ComponentsTest, LoopingAndBackAndForthSetTheirLoopCounts) {
    struct Case {
        bool loop;
        bool pingpong;
        int loops;
    };
    // The last case matters most: back and forth without loop gives -1, not kLoopCount.
    for (const Case& c : {Case{false, false, 1}, Case{true, false, InitialObjectTweening::kLoopCount},
                          Case{true, true, InitialObjectTweening::kLoopCount}, Case{false, true, -1}}) {
        SCOPED_TRACE(::testing::Message() << c.loop << c.pingpong);
        device.SuspendWake();
        auto* entrance = Entity::Create("Letter")->AddComponent<InitialObjectTweening>();
        entrance->loop = c.loop;
        entrance->pingpong = c.pingpong;
        entrance->TargetV3 = glm::vec3(2.0f);
        entrance->Duration = 1.0f;
        device.ResumeWake();
        // A fatal check, because the next line dereferences the optional.
        ASSERT_TRUE(entrance->_tweenObject);
        EXPECT_EQ(entrance->_tweenObject->Loops(), c.loops);
    }
}

// Three tabs over three pages, each tab's look on its own renderer.
class TabStripTest : public ComponentsTest {
protected:
    // Builds the strip with waking suspended, so that each button has its group before its Start
    // subscribes it.
    void SetUp() override {
        device.SuspendWake();
        Entity* strip = Entity::Create("Tabs");
        group = strip->AddComponent<TabGroup>();
        group->tabIdelMat = std::make_shared<platform::Material>("Idle");
        group->tabHoverMat = std::make_shared<platform::Material>("Hover");
        group->tabActiveMat = std::make_shared<platform::Material>("Active");
        for (int i = 0; i < 3; ++i) {
            // Parenting the tabs to the strip gives them sibling indices 0 to 2, the same order in
            // which their pages are appended; TabGroup picks the page by that index.
            Entity* tab = Entity::Create("Tab", strip);
            auto* button = tab->AddComponent<TabButton>();
            button->tabGroup = group;
            button->backgroundMat = tab->AddComponent<platform::MeshRenderer>();
            tabs.push_back(button);
            group->objectToSwap.emplace_back(Entity::Create("Page"));
        }
        device.ResumeWake();
        // One frame lets each button's Start run and fill tabButtons.
        Step();
    }
    std::shared_ptr<platform::Material> Look(int tab) const {
        return tabs[tab]->backgroundMat->SharedMaterial();
    }
    std::vector<bool> Pages() const {
        std::vector<bool> shown;
        for (const auto& page : group->objectToSwap) {
            shown.push_back(page->ActiveSelf());
        }
        return shown;
    }

    platform::events::PointerEventData data;
    TabGroup* group = nullptr;
    std::vector<TabButton*> tabs;
};

TEST_F(TabStripTest, SelectingTheSecondTabShowsTheSecondPageAndHoverKeepsItsActiveLook) {
    EXPECT_EQ(group->tabButtons.size(), 3u);
    tabs[1]->OnPointerClick(data);
    EXPECT_EQ(Pages(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Look(1), group->tabActiveMat);
    EXPECT_EQ(Look(0), group->tabIdelMat);

    // Hovering the selected tab must leave its active look alone, while the unselected third tab
    // goes to hover and back to idle.
    tabs[1]->OnPointerEnter(data);
    EXPECT_EQ(Look(1), group->tabActiveMat);
    tabs[2]->OnPointerEnter(data);
    EXPECT_EQ(Look(2), group->tabHoverMat);
    tabs[2]->OnPointerExit(data);
    EXPECT_EQ(Look(2), group->tabIdelMat);
    EXPECT_EQ(Look(1), group->tabActiveMat);
}

TEST_F(ComponentsTest, ALetterLeavingTheRowHeightLosesItsTagTheNextFrame) {
    Entity* letter = Entity::Create("Letter");
    letter->SetLocalPosition({5.0f, 38.0f, 0.0f});
    letter->AddComponent<TagsChanger>();
    Step();
    EXPECT_EQ(letter->Tag(), "TEXTS");
    // Half a unit off is enough, since the height is compared for equality.
    letter->SetLocalPosition({5.0f, 38.5f, 0.0f});
    Step();
    EXPECT_EQ(letter->Tag(), "Untagged");
}

}  // namespace
}  // namespace tessel
