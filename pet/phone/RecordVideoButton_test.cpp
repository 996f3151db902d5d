/*
 * Tests the record button over simulated time, from the press through the countdown to the end
 * event. The fixture hangs the button and its ring below a container, ties the start and end
 * events to the screen recorder, and counts requests and endings. The tests then move the device's
 * clock and check what is drawn and what was called.
 */
#include "pet/phone/RecordVideoButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/UsageAnalytics.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/services/ScreenRecorder.h"
#include "platform/ui/FillRing.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

// The record button bound to the phone's screen recording, as the main scene binds it.
class RecordVideoButtonTest : public ::testing::Test {
protected:
    RecordVideoButtonTest() {
        platform::Entity* container = platform::Entity::Create("RecordButtonContainer");
        platform::Entity* object = platform::Entity::Create("RecordVideoButton", container);
        object->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({100, 100});
        face = object->AddComponent<platform::ui::Image>();
        platform::Entity* ringObject = platform::Entity::Create("Countdown", object);
        ringObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({120, 120});
        ring = ringObject->AddComponent<platform::ui::FillRing>();
        record = object->AddComponent<RecordVideoButton>();
        record->RecordingButtonContainer = container;
        record->button = face;
        record->countdown = ring;
        record->onRecoringStart.Add([] { platform::services::ScreenRecorder::Current().StartRecording(); });
        record->onRecordingEnd.Add([this] {
            platform::services::ScreenRecorder::Current().StopRecording();
            ++ends;
        });
        // Counted apart from the start event, because it belongs to the request: a press that
        // stops a recording must leave it alone.
        RecordVideoButton::OnRecordVideoStarted->Add([this] { ++asked; });
        // A frame passes so that Start's reset is done before a test presses the button; a later
        // reset would clear isRecording.
        device.StepFrames(1);
    }
    // The button scales all axes alike, so one speaks for the rest.
    float Scale() const { return record->RecordingButtonContainer->LocalScale().x; }

    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::ui::Image* face = nullptr;
    platform::ui::FillRing* ring = nullptr;
    RecordVideoButton* record = nullptr;
    int ends = 0;
    int asked = 0;
};

TEST_F(RecordVideoButtonTest, ThirtySecondsFillTheRingAndEmptyTheFaceThenAllResets) {
    record->RecordButtonPressed();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(record->isRecording);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    EXPECT_TRUE(platform::services::ScreenRecorder::Current().IsRecording());
    const auto& events = platform::UsageAnalytics::Current().Events();
    // The event is sent within the press itself, as no frame has passed yet.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Video Recording Started");
    ASSERT_TRUE(events[0].parameters);
    EXPECT_EQ(std::get<std::string>(events[0].parameters->front().second), RecordVideoButton::kNoLocationId)
        << "no AR location here";

    // Half of the thirty seconds. The tolerances allow for the last drawn frame not falling
    // exactly on the half.
    device.Advance(15.0);
    EXPECT_NEAR(ring->FillPercent(), 50, 1);
    EXPECT_NEAR(face->FillAmount(), 0.5f, 0.01f);
    // 15 + 15.1 makes 30.1 seconds, just past the limit, so the loop has ended without a second
    // press.
    device.Advance(15.1);
    EXPECT_FALSE(record->isRecording);
    EXPECT_EQ(ring->FillPercent(), 0);
    EXPECT_FLOAT_EQ(face->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(platform::services::ScreenRecorder::Current().Calls(),
              (std::vector<std::string>{"start", "stop"}));
}

TEST_F(RecordVideoButtonTest, ASecondPressEndsTheRecordingAtTheNextFrame) {
    record->RecordButtonPressed();
    device.Advance(10.0);
    record->RecordButtonPressed();
    // The press only clears the flag; the routine acts on it when it resumes at the next frame.
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(asked, 1) << "stopping asks for nothing";
    device.StepFrames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // This passes the time at which the full thirty seconds would have run out, showing that the
    // stopped routine does not end a second time.
    device.Advance(25.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(RecordVideoButtonTest, WithoutAFaceOrARingOnlyTheScaleAndTheEventsRemain) {
    // The routine checks both references on each pass, so its timing and its events do not depend
    // on them.
    record->button = nullptr;
    record->countdown = nullptr;
    record->RecordButtonPressed();
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    device.Advance(30.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace tessel
