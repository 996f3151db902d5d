/*
 * Steps a simulated device through frames and checks in what order, and at what real times, a
 * gaze-driven group shows and hides its buttons. Build makes the scene and has to run first, since
 * the eye, container and group are null until then. The tests then turn the eye, step frames and
 * compare the fixture's two vectors, which the buttons fill through borrowed pointers. One helper
 * holds the full show and hide sequence, so it can run at normal speed and with the game's time
 * stopped.
 */
#include "home/widgets/ShowOnLook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/ui/ControllerAttachedDockButton.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::Entity;

// A dock button that writes down when it is shown and hidden, in real seconds.
class RecordingDockButton : public ControllerAttachedDockButton {
public:
    // Both vectors belong to the fixture. Build must set the pointers before a show or hide can
    // happen, as Record uses them without a check.
    std::vector<std::string>* calls = nullptr;
    std::vector<double>* times = nullptr;
    void ShowPanel() override { Record("show "); }
    void HidePanel() override { Record("hide "); }

private:
    // Each call adds one entry to both vectors, so the name and the time of a call share an index
    // until one vector is cleared.
    void Record(const std::string& what) {
        calls->push_back(what + entity()->Name());
        times->push_back(platform::Time::UnscaledTime());
    }
};

// The length of a frame at 72 frames a second. Dividing seconds by it gives a frame count, which
// the casts round down: 1.1 s is 79.2, so 79 frames.
constexpr double kFrame = 1.0 / 72.0;

// A group of four buttons over a box two metres ahead of the eye, which starts looking away.
struct ShowOnLookTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* eye = nullptr;
    Entity* container = nullptr;
    ShowOnLook* group = nullptr;
    std::vector<RecordingDockButton*> buttons;
    std::vector<std::string> calls;
    std::vector<double> times;

    void Build(int count) {
        // Waking is held back until ResumeWake, so the group's fields and its effect list are
        // filled in before it wakes.
        device.SuspendWake();
        eye = Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        LookAway();
        Entity* object = Entity::Create("Controller");
        object->SetPosition({0, 0, 2});
        object->AddComponent<platform::BoxCollider>(glm::vec3(0.5f));
        container = Entity::Create("Container", object);
        container->SetLocalEulerAngles({0, 30, 0});
        group = object->AddComponent<ShowOnLook>();
        group->m_TotalFadeTime = 1.0f;
        group->m_ContainerTransform = platform::Ref<Entity>(container);
        group->m_ForwardTransform = platform::Ref<Entity>(eye);
        for (int i = 0; i < count; ++i) {
            auto* button =
                Entity::Create("Button" + std::to_string(i), container)->AddComponent<RecordingDockButton>();
            button->calls = &calls;
            button->times = &times;
            buttons.push_back(button);
            group->m_Effects.emplace_back(button);
        }
        device.ResumeWake();
        device.StepFrames(2);
    }
    // The box stands at z = 2 with the eye at the origin, so a yaw of 180 degrees faces away from
    // it and a yaw of 0 faces it.
    void LookAway() { eye->SetEulerAngles({0, 180, 0}); }
    void LookAtGroup() { eye->SetEulerAngles({0, 0, 0}); }
    // Real seconds since `start` of each recorded call.
    std::vector<double> Since(double start) const {
        std::vector<double> since;
        for (double t : times) {
            since.push_back(t - start);
        }
        return since;
    }
};

// Four buttons and a total of one second: each shows a quarter second after the one before, the
// first a quarter second after the look begins; looking away hides them in the same order.
void ExpectStaggeredShowAndHide(ShowOnLookTest& test, double timeScale) {
    test.Build(4);
    for (size_t i = 0; i < test.buttons.size(); ++i) {
        // One second shared by four buttons gives steps of 0.25 s, so the delays are 0, 0.25, 0.5
        // and 0.75.
        EXPECT_FLOAT_EQ(test.buttons[i]->m_Delay, 0.25f * static_cast<float>(i));
    }
    EXPECT_FALSE(test.container->ActiveSelf()) << "folded away until looked at";
    platform::Time::SetTimeScale(timeScale);
    test.LookAtGroup();
    // The start comes from the same unscaled clock that Record reads, so the differences also hold
    // at a time scale of 0.
    const double start = platform::Time::UnscaledTime();
    // One frame is enough for the look to register and the container to unfold, well before the
    // first button is due.
    test.device.StepFrames(1);
    EXPECT_TRUE(test.group->IsLookedAt());
    EXPECT_TRUE(test.container->ActiveSelf());
    // With the frame already stepped this makes 80 frames, about 1.11 s, just past the last show
    // at 1.0 s.
    test.device.StepFrames(static_cast<int>(1.1 / kFrame));
    ASSERT_EQ(test.calls,
              (std::vector<std::string>{"show Button0", "show Button1", "show Button2", "show Button3"}));
    const std::vector<double> shown = test.Since(start);
    for (size_t i = 0; i < shown.size(); ++i) {
        // The shows are due at 0.25, 0.5, 0.75 and 1.0 s, give or take two and a half frames,
        // about 0.035 s.
        EXPECT_NEAR(shown[i], 0.25 * static_cast<double>(i + 1), 2.5 * kFrame) << i;
    }
    // The names are cleared but the times are not, so from here the two vectors no longer match by
    // index; the hides are checked by order alone.
    test.calls.clear();
    test.LookAway();
    // 43 frames are about 0.597 s: past the hides at 0.25 and 0.5 s, short of the one at 0.75 s.
    // The second 43 bring it to about 1.19 s, past the last one.
    test.device.StepFrames(static_cast<int>(0.6 / kFrame));
    EXPECT_EQ(test.calls, (std::vector<std::string>{"hide Button0", "hide Button1"})) << "half way through";
    test.device.StepFrames(static_cast<int>(0.6 / kFrame));
    EXPECT_EQ(test.calls,
              (std::vector<std::string>{"hide Button0", "hide Button1", "hide Button2", "hide Button3"}));
    // The time scale goes back to normal so that the helper leaves no pause behind.
    platform::Time::SetTimeScale(1.0);
}

TEST_F(ShowOnLookTest, FourButtonsShowAQuarterSecondApartAndHideInTheSameOrder) {
    ExpectStaggeredShowAndHide(*this, 1.0);
}

TEST_F(ShowOnLookTest, TheButtonsKeepTheirRealTimeWhileTheGameIsPaused) {
    ExpectStaggeredShowAndHide(*this, 0.0);
}

TEST_F(ShowOnLookTest, LookingAwayHalfWayStopsTheShowAndHidesFromTheFirst) {
    Build(4);
    LookAtGroup();
    // After about 0.597 s two buttons have been shown and the third is still waiting. The hide
    // that follows runs over all four, including the two that were never shown.
    device.StepFrames(static_cast<int>(0.6 / kFrame));
    LookAway();
    device.StepFrames(static_cast<int>(1.1 / kFrame));
    EXPECT_EQ(calls, (std::vector<std::string>{"show Button0", "show Button1", "hide Button0", "hide Button1",
                                               "hide Button2", "hide Button3"}));
}

TEST_F(ShowOnLookTest, AGroupWithoutButtonsSaysSoOnceAndStaysIdle) {
    // The capture starts before Build, so a message logged while the group wakes is counted too.
    platform::testing::LogCapture log;
    Build(0);
    LookAtGroup();
    device.StepFrames(10);
    EXPECT_EQ(log.Count("ShowOnLook on Controller has no panels to show; it stays idle"), 1);
    EXPECT_FALSE(group->IsLookedAt());
    // Forced calls must also leave an empty group alone: its container stays active, whereas a
    // group of four has folded its container away by the end of Build.
    group->ForceShow();
    group->ForceHide();
    EXPECT_TRUE(container->ActiveSelf()) << "nothing touched it";
}

}  // namespace
}  // namespace tessel
