/*
 * Covers three helpers around the event bus: the manager that counts its listeners, the grouped
 * consumer wrappers and the button that raises an event. Each test raises events on a simulated
 * device and compares what the listeners recorded, and where warnings matter also what was logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/events/KFEventConsumerWrapperCollection.h"
#include "toolkit/events/KFEventManager.h"
#include "toolkit/events/KFEventTriggerButton.h"
#include "toolkit/events/KFWeakReferenceEventManager.h"

namespace Kettleforge::Events {
namespace {

using tessel::KFEventData;

TEST(KFWeakReferenceEventManagerTest, CountsFollowTheCallsAndTriggerReachesListeners) {
    platform::Device device;
    platform::testing::LogCapture log;
    KFWeakReferenceEventManager manager;
    int calls = 0;
    KFEventListener listener([&](const KFEventData&) { ++calls; });
    // The same listener is added twice and kept twice, so one trigger calls it two times.
    manager.AddListener(5, listener);
    manager.AddListener(5, listener);
    manager.RemoveListener(
        5, KFEventListener([](const KFEventData&) {}));  // not in the list: count drops anyway
    KFEventData payload(5, nullptr);
    manager.Trigger(payload);
    EXPECT_EQ(calls, 2);
    // The count follows the calls and not the list: two additions minus one removal that matched
    // nothing gives 1, although two calls were just made.
    EXPECT_EQ(manager.ListenerCount(5), 1);

    manager.RemoveListener(8, listener);
    EXPECT_TRUE(log.Contains("Trying to remove a listener, but no one was listening for event: 8"));
    // Drops the warning so that the debug text is compared alone.
    log.Clear();
    manager.PrintDebugInfo();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Listeners Active:\n5 has: 1\n"});
}

class ConsumerCollectionTest : public ::testing::Test {
protected:
    void Trigger(int32_t code) {
        KFEventData payload(code, nullptr);
        KFEventManager::TriggerEvent(payload);
    }
    platform::Device device;
    platform::testing::LogCapture log;
    std::vector<std::string> heard;
    // Each call makes a separate listener that appends its name to the shared list, which thus
    // shows who was called and in what order.
    KFEventListener Hear(const std::string& name) {
        return KFEventListener([this, name](const KFEventData&) { heard.push_back(name); });
    }
};

TEST_F(ConsumerCollectionTest, ReplacingAWrapperWarnsOnceStopsTheOldOneAndListensOnlyWhenAsked) {
    KFEventConsumerWrapperCollection collection;
    collection.RegisterListener(7, Hear("old"), 0, true);
    // Replaces a listening wrapper by one that is not started.
    collection.RegisterListener(7, Hear("new"), 0, false);
    EXPECT_EQ(
        log.Count(
            "You are replacing one event listener with another. You should avoid doing this! Event Id: 7"),
        1);
    EXPECT_EQ(collection.ConsumerGroups().at(0).size(), 1u);
    Trigger(7);
    // Silence proves two things: the old listener was taken off the bus, and the new one was not
    // put on it.
    EXPECT_TRUE(heard.empty());

    // Replacing again logs a second warning, which is why the count was checked earlier.
    collection.RegisterListener(7, Hear("newest"), 0, true);
    Trigger(7);
    EXPECT_EQ(heard, std::vector<std::string>{"newest"});
}

TEST_F(ConsumerCollectionTest, GroupsStartAndStopTogetherAndCanStartAgain) {
    KFEventConsumerWrapperCollection collection;
    collection.RegisterListener(1, Hear("g0"));
    // One code may appear in several groups; only a second registration within the same group
    // replaces the first.
    collection.RegisterListener(1, Hear("g2"), 2);
    collection.StartListening(2);
    collection.StartListening(2);  // already listening: registered once
    Trigger(1);
    // Group 0 was never started, and the repeated start of group 2 did not make its listener heard
    // twice.
    EXPECT_EQ(heard, std::vector<std::string>{"g2"});

    // Now both groups are listening, so the stop that follows has to reach each of them.
    collection.StartListening();
    collection.StopAllListening();
    heard.clear();
    Trigger(1);
    EXPECT_TRUE(heard.empty());

    // A stop keeps the wrappers in their groups, so a start is enough to hear them again without
    // registering anew.
    collection.StartListening(0);
    Trigger(1);
    EXPECT_EQ(heard, std::vector<std::string>{"g0"});
    collection.StartListening(99);  // unused group: nothing happens
    // The lookup itself creates the group, so an empty entry stays behind.
    EXPECT_EQ(collection.ConsumerGroups().count(99), 1u);
}

TEST(KFEventTriggerButtonTest, AClickRaisesItsCodeWithTheButtonAsSource) {
    platform::Device device;
    platform::Entity* entity = platform::Entity::Create("button");
    entity->AddComponent<platform::ui::RectTransform>();
    auto* button = entity->AddComponent<platform::ui::Button>();
    auto* trigger = entity->AddComponent<tessel::KFEventTriggerButton>();
    trigger->EventToTrigger = 6;

    std::vector<std::pair<int32_t, void*>> raised;
    // The two payload fields are copied, so they can be checked after the dispatch has ended.
    KFEventManager::StartListening(6, KFEventListener([&](const KFEventData& data) {
                                       raised.emplace_back(data.EventType, data.Source);
                                   }));
    // Gives the added components a frame in which to start before the click is made by hand.
    device.StepFrames(1);
    platform::events::PointerEventData click;
    button->OnPointerClick(click);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, 6);
    // The sender is the trigger component, not the platform button on the same entity.
    EXPECT_EQ(raised[0].second, static_cast<void*>(trigger));
}

}  // namespace
}  // namespace Kettleforge::Events
