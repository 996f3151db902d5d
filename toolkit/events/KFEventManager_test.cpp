/*
 * Pins down the bus through its static calls: calling order, listener identity, changes made
 * during a dispatch, failing listeners, removed owners and the debug text. Listeners append their
 * names to a shared journal or raise a counter, and the tests compare that record with the
 * expected one after a trigger. Where the record is not enough, they look at the event of the code
 * itself for its count or for a given listener.
 */
#include "toolkit/events/KFEventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"

namespace Kettleforge::Events {
namespace {

using tessel::KFEventData;

constexpr int32_t kCode = 3;

// A listener that writes its name into a shared journal and can run a side effect first.
struct Named {
    std::string name;
    std::vector<std::string>* journal;
    std::function<void()> effect = nullptr;

    // The name is written before the effect runs, so the journal shows the listener even when its
    // effect throws.
    void OnEvent(const KFEventData&) {
        journal->push_back(name);
        if (effect) {
            effect();
        }
    }
    // Each call builds a new listener, but object and member are the same, so it equals the
    // earlier ones and can be used to remove them. The object must stay at its address while it is
    // registered.
    KFEventListener Listener() { return KFEventListener(this, &Named::OnEvent); }
};

class EventBusTest : public ::testing::Test {
protected:
    // Drops the result; the test of a failing listener calls TriggerEvent itself to see it.
    void Trigger(int32_t code = kCode) {
        KFEventData payload(code, nullptr);
        KFEventManager::TriggerEvent(payload);
    }
    // GoogleTest builds a new fixture for each test, so each one runs with a device of its own,
    // and the bus keeps one manager per device.
    platform::Device device;
    std::vector<std::string> journal;
};

TEST_F(EventBusTest, ListenersRunInInsertionOrderAndAFreedSlotIsReused) {
    Named a{"a", &journal}, b{"b", &journal}, c{"c", &journal}, d{"d", &journal};
    KFEventManager::StartListening(kCode, a.Listener());
    KFEventManager::StartListening(kCode, b.Listener());
    KFEventManager::StartListening(kCode, c.Listener());
    Trigger();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));

    journal.clear();
    KFEventManager::StopListening(kCode, b.Listener());
    // Removing b freed the middle slot and d takes it, so the order becomes a, d, c rather than a,
    // c, d.
    KFEventManager::StartListening(kCode, d.Listener());
    Trigger();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "d", "c"}));
}

TEST_F(EventBusTest, SameObjectAndMemberIsOneListenerBeforeAndDuringADispatch) {
    Named a{"a", &journal};
    KFEventManager::StartListening(kCode, a.Listener());
    // A second listener object with an equal identity: the add changes nothing and the journal
    // shows a single call.
    KFEventManager::StartListening(kCode, a.Listener());
    Trigger();
    EXPECT_EQ(journal, std::vector<std::string>{"a"});

    // Two adds during a dispatch of a listener that was not registered yet.
    Named b{"b", &journal};
    Named adder{"adder", &journal, [&] {
                    KFEventManager::StartListening(kCode, b.Listener());
                    KFEventManager::StartListening(kCode, b.Listener());
                }};
    KFEventManager::StartListening(kCode, adder.Listener());
    Trigger();
    // The three are a, adder and b. Both adds of b were made while adder ran, yet b is counted
    // once; otherwise this would be 4.
    EXPECT_EQ(KFEventManager::Manager().EventFor(kCode)->Count(), 3);

    // One removal must silence b completely, which the journal below would disprove if a second
    // registration were left.
    KFEventManager::StopListening(kCode, b.Listener());
    journal.clear();
    // Without this, adder would ask for b again during the next trigger.
    adder.effect = nullptr;
    Trigger();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "adder"}));
}

TEST_F(EventBusTest, DistinctListenersNeverCollide) {
    // Free functions each get their own identity; one member on two objects, or two members on one
    // object, are different listeners.
    int calls = 0;
    // The two lambdas do the same thing, but each listener drew its own token, so both are
    // registered and one trigger raises the counter to 2.
    KFEventListener first([&](const KFEventData&) { ++calls; });
    KFEventListener second([&](const KFEventData&) { ++calls; });
    Named x{"x", &journal}, y{"y", &journal};
    struct TwoMembers {
        std::vector<std::string>* journal;
        void One(const KFEventData&) { journal->push_back("one"); }
        void Two(const KFEventData&) { journal->push_back("two"); }
    } both{&journal};

    // The list holds copies, and a copy keeps its identity. That is why the original variable can
    // remove its registered copy further down.
    for (const KFEventListener& l :
         {first, second, x.Listener(), y.Listener(), KFEventListener(&both, &TwoMembers::One),
          KFEventListener(&both, &TwoMembers::Two)}) {
        KFEventManager::StartListening(kCode, l);
    }
    Trigger();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"x", "y", "one", "two"}));

    KFEventManager::StopListening(kCode, first);
    calls = 0;
    Trigger();
    // Only second is left of the two function listeners, so the counter goes from 0 to 1.
    EXPECT_EQ(calls, 1);
}

TEST_F(EventBusTest, ChangesDuringADispatchWaitForItsEnd) {
    Named late{"late", &journal};
    Named self{"self", &journal};
    // The listener removes itself and adds another while it is being called; neither change may
    // disturb the run in progress.
    self.effect = [&] {
        KFEventManager::StopListening(kCode, self.Listener());
        KFEventManager::StartListening(kCode, late.Listener());
    };
    Named after{"after", &journal};
    KFEventManager::StartListening(kCode, self.Listener());
    KFEventManager::StartListening(kCode, after.Listener());

    Trigger();
    // The self-removing listener ran; the one it added did not.
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "after"}));
    journal.clear();
    Trigger();
    // The first slot was freed by self and then filled by late, which therefore runs ahead of
    // after although it was added later.
    EXPECT_EQ(journal, (std::vector<std::string>{"late", "after"}));
}

TEST_F(EventBusTest, RemovalsApplyBeforeAdditionsAfterADispatch) {
    Named registered{"registered", &journal};
    Named stranger{"stranger", &journal};
    // The two listeners get opposite sequences: registered is removed and then added, stranger is
    // added and then removed.
    Named changer{"changer", &journal, [&] {
                      KFEventManager::StopListening(kCode, registered.Listener());
                      KFEventManager::StartListening(kCode, registered.Listener());
                      KFEventManager::StartListening(kCode, stranger.Listener());
                      KFEventManager::StopListening(kCode, stranger.Listener());
                  }};
    KFEventManager::StartListening(kCode, changer.Listener());
    KFEventManager::StartListening(kCode, registered.Listener());
    Trigger();
    // The removed one was still called in its turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"changer", "registered"}));

    const KFEvent* event = KFEventManager::Manager().EventFor(kCode);
    // Applying the calls in the order they were made would keep registered and lose stranger. The
    // outcome is the reverse: adding a listener again does not cancel its pending removal, and a
    // removal does not cancel a pending addition.
    EXPECT_FALSE(event->HasListener(registered.Listener()));
    EXPECT_TRUE(event->HasListener(stranger.Listener()));
}

TEST_F(EventBusTest, NestedDispatchRunsWholeAndChangesApplyOnceAtTheOutermostEnd) {
    Named added{"added", &journal};
    Named first{"first", &journal};
    // Limits the recursion to one level: the inner dispatch calls trigger again, which then finds
    // the flag set and does nothing more.
    bool nested = false;
    Named trigger{
        "trigger", &journal, [&] {
            if (!nested) {
                nested = true;
                KFEventManager::StopListening(kCode, first.Listener());
                KFEventManager::StartListening(kCode, added.Listener());
                Trigger();
                // Still deferred: the inner dispatch ended but the outer one goes on.
                EXPECT_TRUE(KFEventManager::Manager().EventFor(kCode)->HasListener(first.Listener()));
            }
        }};
    Named last{"last", &journal};
    KFEventManager::StartListening(kCode, first.Listener());
    KFEventManager::StartListening(kCode, trigger.Listener());
    KFEventManager::StartListening(kCode, last.Listener());

    Trigger();
    // The outer run calls first and trigger; the inner run, started inside trigger, calls first,
    // trigger and last; then the outer run goes on with its own last. The listener called added is
    // absent, as its addition waits for the outer end.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "trigger", "first", "trigger", "last", "last"}));
    const KFEvent* event = KFEventManager::Manager().EventFor(kCode);
    EXPECT_FALSE(event->HasListener(first.Listener()));
    EXPECT_TRUE(event->HasListener(added.Listener()));
}

TEST_F(EventBusTest, AFailingListenerEndsTheDispatchWithoutEscapingAndDeferredChangesStillApply) {
    platform::testing::LogCapture log;
    Named added{"added", &journal};
    Named thrower{"thrower", &journal, [&] {
                      // Both changes are requested before the throw, so they are already pending
                      // when the dispatch breaks off.
                      KFEventManager::StopListening(kCode, thrower.Listener());
                      KFEventManager::StartListening(kCode, added.Listener());
                      throw std::runtime_error("broken");
                  }};
    Named after{"after", &journal};
    KFEventManager::StartListening(kCode, thrower.Listener());
    KFEventManager::StartListening(kCode, after.Listener());

    KFEventData payload(kCode, nullptr);
    bool completed = true;
    // The exception must stay inside the bus; the caller learns of it only through the false
    // result and the log.
    EXPECT_NO_THROW(completed = KFEventManager::TriggerEvent(payload));
    EXPECT_FALSE(completed);
    // The listener called after is missing, since a failure ends the run at that point.
    EXPECT_EQ(journal, std::vector<std::string>{"thrower"});
    EXPECT_TRUE(log.Contains("A listener of event 3 failed: broken"));

    // No longer dispatching: the changes were applied and later changes take effect at once.
    journal.clear();
    EXPECT_TRUE(KFEventManager::TriggerEvent(payload));
    // With thrower removed, added has taken its slot, so the same payload now gets through without
    // a failure.
    EXPECT_EQ(journal, (std::vector<std::string>{"added", "after"}));
}

class ListeningComponent : public platform::Component {
public:
    int* calls = nullptr;
    void OnEvent(const KFEventData&) { ++*calls; }
};

TEST_F(EventBusTest, ListenersOfDestroyedOwnersAreSkippedAndDropped) {
    int calls = 0;
    platform::Entity* entity = platform::Entity::Create("listener");
    auto* component = entity->AddComponent<ListeningComponent>();
    component->calls = &calls;
    // The component is its own owner here, because the member-function constructor sets the owner
    // for classes derived from the platform object.
    KFEventManager::StartListening(kCode, KFEventListener(component, &ListeningComponent::OnEvent));
    // A plain function has no object to watch, so the entity is passed as owner explicitly.
    KFEventManager::StartListening(kCode, KFEventListener([&](const KFEventData&) { ++calls; }, entity));
    Trigger();
    EXPECT_EQ(calls, 2);

    platform::DestroyImmediate(entity);
    Trigger();
    // Both listeners stay silent: the count is still the 2 from before the entity was destroyed.
    EXPECT_EQ(calls, 2);
    // The trigger also dropped both listeners. The event itself stays, so the lookup does not give
    // null.
    EXPECT_EQ(KFEventManager::Manager().EventFor(kCode)->Count(), 0);
}

TEST_F(EventBusTest, RemovingFromAnUnusedCodeWarnsAndDebugInfoListsCodesInFirstUse) {
    platform::testing::LogCapture log;
    // The warning depends on the code alone. The failed removal must not create an entry either,
    // as 42 is missing from the listing below.
    KFEventManager::StopListening(42, KFEventListener([](const KFEventData&) {}));
    EXPECT_TRUE(log.Contains("Trying to remove a listener, but no one was listening for event: 42"));

    Named a{"a", &journal}, b{"b", &journal}, c{"c", &journal};
    KFEventManager::StartListening(9, a.Listener());
    KFEventManager::StartListening(4, c.Listener());
    // The second add for 9 raises its count but does not move it behind 4.
    KFEventManager::StartListening(9, b.Listener());
    KFEventManager::StopListening(4, c.Listener());
    // A registered code: removing a stranger says nothing.
    log.Clear();
    KFEventManager::StopListening(9, c.Listener());
    EXPECT_TRUE(log.Texts().empty());

    KFEventManager::PrintDebugInfo();
    // Code 9 comes first with a and b, then code 4, still listed with 0 after its only listener
    // left.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Listeners Active:\n9 has: 2\n4 has: 0\n"});
}

}  // namespace
}  // namespace Kettleforge::Events
