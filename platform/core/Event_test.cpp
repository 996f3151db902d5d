/*
 * Checks how listeners are added, removed and silenced, by recording the calls they receive. The
 * cases cover removal by identity and by token, changes to the list while a call is running, and
 * owners that are destroyed.
 */
#include "platform/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

struct Listener {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
    void OnOther(int v) { seen.push_back(-v); }
};

TEST(Event, AddAndRemoveByIdentityAndToken) {
    Event<int> event;
    Listener a, b;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    // A lambda has no object and member to be found by, so the token is the only way to remove it.
    EventToken token = event.Add([&b](int v) { b.seen.push_back(v * 10); });
    event.Invoke(1);
    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
    EXPECT_FALSE(event.Remove(&b, &Listener::OnValue)) << "identity includes the object";
    EXPECT_TRUE(event.Remove(token));
    event.Invoke(2);
    // The first call reaches all three listeners: 1 and -1 for a, 10 for b. By the second only
    // OnOther is left, which adds -2.
    EXPECT_THAT(a.seen, ElementsAre(1, -1, -2));
    EXPECT_THAT(b.seen, ElementsAre(10));
}

TEST(Event, ListenerRemovedDuringACallStillGetsThatCallButNotTheNext) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference, because the first handler is written before the token it removes
    // exists.
    EventToken second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);
        event.Add([&] { calls.push_back("added"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    calls.clear();
    // The first handler adds another listener again here, but that one would first run in a third
    // call.
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

struct OwnerBehaviour : Behaviour {
    int calls = 0;
    void OnPing() { ++calls; }
};

TEST(Event, ListenerWhoseOwnerWasDestroyedIsNeverCalled) {
    Device device;
    Event<> event;
    auto* owner = Entity::Create("Owner")->AddComponent<OwnerBehaviour>();
    event.Add(owner, &OwnerBehaviour::OnPing);
    int lambdaCalls = 0;
    // The owner is passed by hand here and is the entity; above, the component was taken as owner
    // from its type.
    event.Add([&lambdaCalls] { ++lambdaCalls; }, owner->entity());
    event.Invoke();
    EXPECT_EQ(owner->calls, 1);
    DestroyImmediate(owner->entity());
    event.Invoke();  // the owner's memory is still valid until the frame ends; it must not be called
    EXPECT_EQ(lambdaCalls, 1);
}

}  // namespace
}  // namespace platform
