/*
 * Checks when entities and components wake, start, update and go away, and what the lookup
 * functions find meanwhile. Most tests attach Recorder components that write lines such as
 * "A.Awake" into a shared journal, then step the device and compare the lines and their order. The
 * journal is often cleared between steps so that a check sees only what the last action caused.
 * Waking and enabling happen inside the call that causes them, while Start and the updates wait
 * for a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/Recorder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using testing::Recorder;

constexpr double kFrame = 1.0 / 72.0;

// Keeps the journal's order, so the result can be used to check sequence as well as presence. The
// match is on the end of the line: "Update" would pick up LateUpdate lines too, while ".Update"
// does not.
std::vector<std::string> WithSuffix(const std::vector<std::string>& journal, const std::string& suffix) {
    std::vector<std::string> picked;
    for (const auto& line : journal) {
        if (line.ends_with(suffix)) {
            picked.push_back(line);
        }
    }
    return picked;
}

TEST(Lifecycle, SceneObjectsWakeEnableStartThenUpdateInCreationOrder) {
    std::vector<std::string> journal;  // outlives the device, whose teardown still records
    Device device;
    Entity::Create("A")->AddComponent<Recorder>(&journal);
    Entity::Create("B")->AddComponent<Recorder>(&journal);
    // No frame has run yet. A is through both hooks before B exists, so the lines come in pairs
    // per entity.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));

    journal.clear();
    device.Step(kFrame);
    EXPECT_THAT(WithSuffix(journal, "Start"), ElementsAre("A.Start", "B.Start"));
    std::vector<std::string> withoutAppNotes;
    // The first frame also delivers the pause and focus notices, which have a test of their own
    // further down.
    for (auto& line : journal) {
        if (line.find("Pause") == std::string::npos && line.find("Focus") == std::string::npos) {
            withoutAppNotes.push_back(line);
        }
    }
    // The order is by phase first and by creation second: both components finish Start before
    // either updates, and both finish Update before any LateUpdate.
    EXPECT_THAT(withoutAppNotes,
                ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

class Spawner : public Behaviour {
public:
    explicit Spawner(std::vector<std::string>* journal) : m_Journal(journal) {}
    Ref<Recorder> spawned;

protected:
    void Update() override {
        // The handle doubles as the flag that keeps this to one child for as long as that child
        // lives.
        if (!spawned) {
            // The two lines bracket the creation in the journal, with the child's waking expected
            // between them.
            m_Journal->push_back("spawn");
            spawned = Entity::Create("Child")->AddComponent<Recorder>(m_Journal);
            m_Journal->push_back("spawned");
        }
    }

private:
    std::vector<std::string>* m_Journal;
};

TEST(Lifecycle, ObjectCreatedDuringUpdateWakesAtOnceAndStartsBeforeItsFirstUpdateNextFrame) {
    std::vector<std::string> journal;  // outlives the device, whose teardown still records
    Device device;
    Entity::Create("Spawner")->AddComponent<Spawner>(&journal);
    device.Step(kFrame);
    EXPECT_THAT(journal, IsSupersetOf({"spawn", "Child.Awake", "Child.OnEnable", "spawned"}));
    // The child appeared in the middle of the Update phase, but must wait for the next frame to
    // start and update.
    EXPECT_TRUE(WithSuffix(journal, "Child.Update").empty());
    EXPECT_TRUE(WithSuffix(journal, "Child.Start").empty());

    journal.clear();
    device.Step(kFrame);
    auto start = std::find(journal.begin(), journal.end(), "Child.Start");
    auto update = std::find(journal.begin(), journal.end(), "Child.Update");
    // Both lines must be present before their positions are compared; a missing one would be the
    // end iterator, and the comparison would say nothing about order.
    ASSERT_NE(start, journal.end());
    ASSERT_NE(update, journal.end());
    EXPECT_LT(start, update);
}

TEST(Lifecycle, InactiveObjectDoesNotWakeUntilActivated) {
    std::vector<std::string> journal;  // outlives the device, whose teardown still records
    Device device;
    Entity* parent = Entity::Create("Parent");
    // Switched off before the child gets its component, as AddComponent on an active entity would
    // wake it at once.
    parent->SetActive(false);
    Entity* child = Entity::Create("Child", parent);
    auto* recorder = child->AddComponent<Recorder>(&journal);
    device.StepFrames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(recorder->IsAwake());
    // The child was never switched off itself; its parent's state alone makes it inactive in the
    // hierarchy.
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Child.Awake", "Child.OnEnable"));
    device.Step(kFrame);
    // Start and the first Update fall in the same frame, and the three frames spent inactive left
    // no updates behind.
    EXPECT_EQ(recorder->updates, 1);
}

// Records whether the component on the child can already be found at the moment the parent wakes.
struct ChildFinder : Behaviour {
    bool foundChildOnWake = false;
    void Awake() override { foundChildOnWake = entity()->GetComponentInChildren<Recorder>() != nullptr; }
};

TEST(Lifecycle, ActivatingAParentMakesTheWholeSubtreeActiveBeforeAnyHookRuns) {
    std::vector<std::string> journal;
    Device device;
    Entity* parent = Entity::Create("Parent");
    parent->SetActive(false);
    // The parent is inactive, so Awake does not run here but inside SetActive(true), when the
    // child is in place.
    auto* finder = parent->AddComponent<ChildFinder>();
    Entity::Create("Child", parent)->AddComponent<Recorder>(&journal);
    parent->SetActive(true);
    EXPECT_TRUE(finder->foundChildOnWake);
    EXPECT_THAT(journal, ElementsAre("Child.Awake", "Child.OnEnable"));
}

TEST(Lifecycle, DisabledComponentStartsWhenFirstEnabled) {
    std::vector<std::string> journal;  // outlives the device, whose teardown still records
    Device device;
    auto* recorder = Entity::Create("R")->AddComponent<Recorder>(&journal);
    // By now the component is awake and has been enabled once, but no frame has run, so Start is
    // still owed to it.
    recorder->SetEnabled(false);
    device.StepFrames(2);
    EXPECT_TRUE(WithSuffix(journal, "Start").empty());
    recorder->SetEnabled(true);
    device.Step(kFrame);
    EXPECT_THAT(WithSuffix(journal, "Start"), ElementsAre("R.Start"));
    EXPECT_EQ(recorder->updates, 1);
}

TEST(Lifecycle, DeferredDestroyKeepsHandleUntilEndOfFrameThenReadsNull) {
    std::vector<std::string> journal;  // outlives the device, whose teardown still records
    Device device;
    Entity* entity = Entity::Create("Doomed");
    entity->AddComponent<Recorder>(&journal);
    Ref<Entity> handle(entity);
    device.Step(kFrame);

    // Only marks the entity. Until the next frame ends, the handle still holds and the entity is
    // still found by name, so code that runs in between can meet an object whose destruction is
    // pending.
    Destroy(entity);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(handle->IsDestroyPending());
    EXPECT_EQ(FindEntity("Doomed"), entity);
    journal.clear();
    device.Step(kFrame);
    EXPECT_FALSE(handle);
    EXPECT_EQ(FindEntity("Doomed"), nullptr);
    // Exactly one line, so OnDestroy runs once, when the entity is removed.
    EXPECT_THAT(WithSuffix(journal, "OnDestroy"), ElementsAre("Doomed.OnDestroy"));
}

class LateCallback : public Behaviour {
public:
    Ref<Entity> target;
    bool sawNull = false;

protected:
    void Update() override {
        if (Time::FrameCount() == 3) {
            sawNull = !target;
        }
    }
};

TEST(Lifecycle, DestroyedObjectsHandleReadsNullInALaterCallback) {
    Device device;
    Entity* target = Entity::Create("Target");
    auto* watcher = Entity::Create("Watcher")->AddComponent<LateCallback>();
    watcher->target = target;
    device.Step(kFrame);
    Destroy(target);
    // The target is removed at the end of the first of these two frames, so the Update of the
    // second is the first that can read null. That is the third frame in all, the one LateCallback
    // waits for.
    device.StepFrames(2);
    EXPECT_TRUE(watcher->sawNull);
}

TEST(Lifecycle, DestroyImmediateRemovesChildrenFromLastToFirst) {
    std::vector<std::string> journal;  // outlives the device, whose teardown still records
    Device device;
    Entity* root = Entity::Create("Root");
    root->AddComponent<Recorder>(&journal);
    for (const char* name : {"C1", "C2", "C3"}) {
        Entity::Create(name, root)->AddComponent<Recorder>(&journal);
    }
    journal.clear();
    Ref<Entity> handle(root);
    DestroyImmediate(root);
    EXPECT_FALSE(handle);
    // No frame is stepped: the whole subtree is gone when the call returns. Children go before
    // their parent, so a parent's OnDestroy runs after those of its children.
    EXPECT_THAT(WithSuffix(journal, "OnDestroy"),
                ElementsAre("C3.OnDestroy", "C2.OnDestroy", "C1.OnDestroy", "Root.OnDestroy"));
}

TEST(Lifecycle, ExecutionOrderOverrideRunsFirst) {
    // The inherited constructors let AddComponent pass the journal through to Recorder.
    struct Early : Recorder {
        using Recorder::Recorder;
        int ExecutionOrder() const override { return -100; }
    };
    std::vector<std::string> journal;  // outlives the device, whose teardown still records
    Device device;
    Entity::Create("Normal")->AddComponent<Recorder>(&journal);
    // Created second on purpose: by creation order it would update last, so only the lower
    // execution order can put it first.
    Entity::Create("Early")->AddComponent<Early>(&journal);
    device.Step(kFrame);
    EXPECT_THAT(WithSuffix(journal, ".Update"), ElementsAre("Early.Update", "Normal.Update"));
}

TEST(Lifecycle, FirstFrameDeliversOneResumeAndFocusAfterStart) {
    std::vector<std::string> journal;  // outlives the device, whose teardown still records
    Device device;
    Entity::Create("R")->AddComponent<Recorder>(&journal);
    device.StepFrames(3);
    // The closing bracket picks out the notices, which carry their argument in the line. Three
    // frames ran, yet each notice appears once.
    EXPECT_THAT(WithSuffix(journal, ")"), ElementsAre("R.Pause(false)", "R.Focus(true)"));
    journal.clear();
    device.SendPause(true);
    device.SendPause(false);
    // Checked without another step, so SendPause must deliver before it returns.
    EXPECT_THAT(journal, ElementsAre("R.Pause(true)", "R.Pause(false)"));
}

TEST(Lifecycle, FindFirstSeesDisabledAndUnwokenComponentsOnActiveEntitiesOnly) {
    Device device;
    Entity* inactive = Entity::Create("Inactive");
    inactive->SetActive(false);
    inactive->AddComponent<Recorder>(nullptr);
    EXPECT_EQ(FindFirst<Recorder>(), nullptr);
    // Passing true widens the search to inactive entities, which shows that the component exists
    // and was merely skipped above.
    EXPECT_EQ(FindAll<Recorder>(true).size(), 1u);

    auto* disabled = Entity::Create("Active")->AddComponent<Recorder>(nullptr);
    disabled->SetEnabled(false);
    // Being disabled does not hide a component; an inactive entity does.
    EXPECT_EQ(FindFirst<Recorder>(), disabled);
}

TEST(Lifecycle, FindByNamePathAndTag) {
    Device device;
    Entity* space = Entity::Create("TrackingSpace");
    Entity* eye = Entity::Create("CenterEyeAnchor", space);
    eye->SetTag("MainCamera");
    EXPECT_EQ(FindEntity("CenterEyeAnchor"), eye);
    EXPECT_EQ(FindEntityByPath("TrackingSpace/CenterEyeAnchor"), eye);
    // FindEntity also takes a name with a slash as a path from the root.
    EXPECT_EQ(FindEntity("TrackingSpace/CenterEyeAnchor"), eye);
    EXPECT_EQ(FindWithTag("MainCamera"), eye);
    EXPECT_EQ(eye->Path(), "TrackingSpace/CenterEyeAnchor");
    eye->SetActive(false);
    EXPECT_EQ(FindEntity("CenterEyeAnchor"), nullptr);
    // Switching the eye off hides it from the global search by name, but FindChild on its parent
    // still returns it.
    EXPECT_EQ(space->FindChild("CenterEyeAnchor"), eye);
}

TEST(Lifecycle, ChildrenChangedFiresOnAddRemoveAndReorder) {
    Device device;
    Entity* parent = Entity::Create("Parent");
    int changes = 0;
    parent->OnChildrenChanged.Add([&changes] { ++changes; });
    Entity* a = Entity::Create("A", parent);
    Entity* b = Entity::Create("B", parent);
    b->SetAsFirstSibling();
    a->SetParent(nullptr);
    // Two creations under the parent, one reorder and one departure make 4. B must really move for
    // the reorder to count, and it does, having been second behind A.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(parent->GetChild(0), b);
}

}  // namespace
}  // namespace platform
