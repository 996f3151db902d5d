/*
 * Checks the controls by writing with an owner's control and reading the result with a receiver's,
 * with no network between them. The cases cover how far a receiver moves in a given time, and
 * which values enter the stream.
 */
#include "platform/relay/TransformSyncControls.h"

#include <gtest/gtest.h>

namespace platform::relay {
namespace {

// The owner's values read on a receiver.
template <typename Control, typename Value>
void Deliver(Control& owner, Control& receiver, const Value& value) {
    // The items the owner writes become the receiver's input. With synchronisation off in the
    // model, nothing would be written or read.
    RelayStream writing = RelayStream::ForWriting();
    owner.OnSerializeView(value, writing);
    RelayStream reading = RelayStream::ForReading(writing.TakeItems());
    // The current value is not used while reading, so a default one will do.
    receiver.OnSerializeView(Value{}, reading);
}

TEST(TransformSyncControlsTest, PositionMovesTowardsOrLerpsOrJumpsAsItsModelSays) {
    using Options = PositionModel::InterpolateOptions;
    // In 0.5 s the fixed speed of 2 covers 1 unit and the reported speed of 4 covers 2. The lerp
    // speed of 0.5 closes a quarter of the 10 units, which is 2.5.
    const struct {
        Options option;
        float expectedX;  // after 0.5 s from 0 towards 10
    } cases[] = {
        {Options::Disabled, 10.0f},
        {Options::FixedSpeed, 1.0f},
        {Options::SynchronizeValues, 2.0f},
        {Options::Lerp, 2.5f},
    };
    for (const auto& c : cases) {
        // Shows the option's number when a case fails.
        SCOPED_TRACE(static_cast<int>(c.option));
        PositionModel model;
        model.InterpolateOption = c.option;
        model.InterpolateMoveTowardsSpeed = 2.0f;
        model.InterpolateLerpSpeed = 0.5f;
        PositionControl owner(model);
        PositionControl receiver(model);
        owner.SetSynchronizedValues({4, 0, 0}, 30);
        Deliver(owner, receiver, glm::vec3(10, 0, 0));
        ASSERT_TRUE(receiver.Received());
        EXPECT_FLOAT_EQ(receiver.UpdatePosition({0, 0, 0}, 0.5f).x, c.expectedX);
    }
}

TEST(TransformSyncControlsTest, ValuesTravelOnlyWhenTheirModelSynchronisesAndNeverAsABareInteger) {
    PositionModel positions;
    RotationModel rotations;
    ScaleModel scales;  // off by default
    PositionControl position(positions);
    RotationControl rotation(rotations);
    ScaleControl scale(scales);
    RelayStream stream = RelayStream::ForWriting();
    position.OnSerializeView({1, 2, 3}, stream);
    rotation.OnSerializeView(glm::quat(1, 0, 0, 0), stream);
    scale.OnSerializeView({2, 2, 2}, stream);
    // Scale adds no item because its model is off.
    EXPECT_EQ(stream.Count(), 4u) << "position, speed, turn speed, rotation";
    for (const StreamItem& item : stream.Items()) {
        EXPECT_FALSE(std::holds_alternative<int32_t>(item));
    }

    RotationControl receiver(rotations);
    RotationControl sender(rotations);
    glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Deliver(sender, receiver, turned);
    // A quarter of a second allows 45 of the 90 degrees.
    glm::quat step = receiver.UpdateRotation(glm::quat(1, 0, 0, 0), 0.25f);  // 180 degrees a second
    EXPECT_NEAR(glm::degrees(glm::angle(step)), 45.0f, 0.01f);

    scales.SynchronizeEnabled = true;
    scales.InterpolateOption = ScaleModel::InterpolateOptions::MoveTowards;
    ScaleControl scaleSender(scales);
    ScaleControl scaleReceiver(scales);
    Deliver(scaleSender, scaleReceiver, glm::vec3(3, 1, 1));
    // At the default speed of 1, half a second moves x by 0.5 of the 2 units between 1 and 3.
    EXPECT_FLOAT_EQ(scaleReceiver.UpdateScale({1, 1, 1}, 0.5f).x, 1.5f);
}

}  // namespace
}  // namespace platform::relay
