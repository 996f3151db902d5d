/*
 * Checks scene loading, asynchronous operations and template copies against real devices. Small
 * builders create scenes whose recorder components write their hooks into a journal, and event
 * handlers add their own lines to it, so one list shows the order of everything. Loads made
 * directly from a test body run inside the call, while asynchronous ones advance only as the test
 * steps the device. The last device test uses two devices to show whose context the hooks run in.
 */
#include "platform/scenes/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/HookProbe.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/Recorder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// A controller that registers itself when it wakes and destroys newcomers, as scene singletons do.
class SelfRegistering : public Behaviour {
public:
    // Kept per device, so each test's new device starts with no instance and a count of zero.
    static inline PerDevice<Ref<SelfRegistering>> instance;
    static inline PerDevice<int> duplicatesDestroyed;

protected:
    void Awake() override {
        // The reference reads as null once its object is destroyed, so after a reload the newcomer
        // registers instead of counting as a duplicate.
        if (*instance && instance->Get() != this) {
            ++duplicatesDestroyed.Get();
            Destroy(entity());
            return;
        }
        instance = Ref<SelfRegistering>(this);
    }
};

// The scene builders are plain functions without access to the fixture, so they reach the running
// test's journal through this pointer.
std::vector<std::string>* g_Journal = nullptr;

void BuildMenu() {
    Entity::Create("Menu")->AddComponent<testing::Recorder>(g_Journal);
}

void BuildHome() {
    Entity::Create("Controller")->AddComponent<SelfRegistering>();
    Entity::Create("Home")->AddComponent<testing::Recorder>(g_Journal);
}

// Registering the same names for every test replaces the earlier entries, so the process-wide
// registry does not grow. The device is declared after the journal and is therefore destroyed
// first, while the journal that recorders were given still exists.
struct SceneTest : ::testing::Test {
    SceneTest() {
        g_Journal = &journal;
        SceneRegistry::Register("Menu", 0, BuildMenu);
        SceneRegistry::Register("Home", 1, BuildHome);
    }
    ~SceneTest() override { g_Journal = nullptr; }

    std::vector<std::string> journal;
    Device device;
};

TEST_F(SceneTest, SingleLoadDestroysOpenScenesBeforeNewObjectsWakeAndNotifiesInOrder) {
    SceneManager::Current().LoadScene("Menu");
    Entity* kept = Entity::Create("Kept");
    KeepAcrossLoads(kept);
    device.Step(1.0 / 72);
    // Drops the hooks of Menu's own load, so the list below holds only what the second load
    // causes.
    journal.clear();

    SceneManager::Current().OnSceneUnloaded.Add(
        [this](Scene s) { journal.push_back("unloaded:" + s.Name()); });
    SceneManager::Current().OnActiveSceneChanged.Add(
        [this](Scene from, Scene to) { journal.push_back("active:" + from.Name() + "->" + to.Name()); });
    SceneManager::Current().OnSceneLoaded.Add(
        [this](Scene s, LoadSceneMode) { journal.push_back("loaded:" + s.Name()); });
    SceneManager::Current().LoadScene("Home");

    // Old objects go first, then their scene is reported; new objects wake before the active-scene
    // and loaded notifications.
    EXPECT_THAT(journal, ElementsAre("Menu.OnDisable", "Menu.OnDestroy", "unloaded:Menu", "Home.Awake",
                                     "Home.OnEnable", "active:Menu->Home", "loaded:Home"));
    EXPECT_EQ(FindEntity("Kept"), kept);
    EXPECT_EQ(SceneManager::Current().ActiveScene().Name(), "Home");
    // The kept entity's scene is not counted among the loaded ones.
    EXPECT_EQ(SceneManager::Current().SceneCount(), 1);
}

TEST_F(SceneTest, AsyncSingleLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::Current().LoadScene("Menu");
    auto op = SceneManager::Current().LoadSceneAsync("Home");
    ASSERT_TRUE(op);
    op->SetAllowSceneActivation(false);
    // At 0.3 per frame the load reaches 0.9 on the third frame; the other seven show that it stays
    // there.
    device.StepFrames(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::Current().ActiveScene().Name(), "Menu");

    op->SetAllowSceneActivation(true);
    // Allowing activation again just sets the same flag, so the scene still loads once.
    op->SetAllowSceneActivation(true);
    // One step is enough, because progress is already at 0.9 and only the flag was missing.
    device.Step(1.0 / 72);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::Current().ActiveScene().Name(), "Home");
    EXPECT_EQ(FindEntity("Menu"), nullptr);
}

// Each reload destroys the old controller before the new one wakes, so no newcomer ever finds a
// live instance and the duplicate count stays at zero.
TEST_F(SceneTest, SceneThatReloadsItselfKeepsExactlyOneSelfRegisteringSingleton) {
    SceneManager::Current().LoadScene("Home");
    device.Step(1.0 / 72);
    for (int i = 0; i < 3; ++i) {
        SceneManager::Current().LoadScene("Home");
        device.Step(1.0 / 72);
    }
    EXPECT_EQ(FindAll<SelfRegistering>().size(), 1u);
    EXPECT_EQ(*SelfRegistering::duplicatesDestroyed, 0);
    EXPECT_TRUE(*SelfRegistering::instance);
}

TEST_F(SceneTest, UnknownSceneGivesNoOperationAndALogLine) {
    testing::LogCapture capture;
    // Both forms fail while resolving the name, so nothing is queued and no later step is needed
    // to see the result.
    EXPECT_EQ(SceneManager::Current().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(SceneManager::Current().LoadScene("Nowhere"));
    EXPECT_TRUE(capture.Contains("Scene 'Nowhere' is not registered and cannot be loaded"));
}

TEST_F(SceneTest, AdditiveLoadAndAsyncUnloadLeaveAFewFramesLater) {
    SceneManager::Current().LoadScene("Menu");
    auto load = SceneManager::Current().LoadSceneAsync("Home", LoadSceneMode::Additive);
    // Progress goes 0.3, 0.6, 0.9, and the load activates in the step that reaches 0.9.
    device.StepFrames(3);
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(SceneManager::Current().SceneCount(), 2);
    EXPECT_EQ(SceneManager::Current().ActiveScene().Name(), "Menu");

    bool unloaded = false;
    SceneManager::Current().OnSceneUnloaded.Add([&unloaded](Scene s) { unloaded = s.Name() == "Menu"; });
    auto unload = SceneManager::Current().UnloadSceneAsync("Menu");
    ASSERT_TRUE(unload);
    // The unload starts with two frames left: this step leaves one, and the next one closes the
    // scene.
    device.Step(1.0 / 72);
    EXPECT_FALSE(unloaded);
    EXPECT_TRUE(FindEntity("Menu"));
    device.Step(1.0 / 72);
    EXPECT_TRUE(unloaded);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(FindEntity("Menu"), nullptr);
    // Menu was active, so the first scene still loaded takes its place.
    EXPECT_EQ(SceneManager::Current().ActiveScene().Name(), "Home");
}

TEST_F(SceneTest, LoadRequestedDuringAFrameHappensAtItsSceneStep) {
    struct Loader : Behaviour {
        void Update() override {
            // Limits the request to a single frame, so the load is not asked for again later.
            if (Time::FrameCount() == 1) {
                SceneManager::Current().LoadScene("Home");
                loadedInsideCall = FindEntity("Home") != nullptr;
            }
        }
        // Starts as true, so the false expected below also proves that Update ran.
        bool loadedInsideCall = true;
    };
    auto* loader = Entity::Create("Loader")->AddComponent<Loader>();
    // The single-mode load destroys the objects of the open scenes; the loader must survive it
    // because the test reads it afterwards.
    KeepAcrossLoads(loader->entity());
    device.Step(1.0 / 72);
    EXPECT_FALSE(loader->loadedInsideCall);
    EXPECT_TRUE(FindEntity("Home"));
}

Entity* BuildCarrot() {
    Entity* root = Entity::Create("Carrot");
    root->SetLocalPosition({0, 1, 0});
    // The recorder sits on a child, which shows that the whole tree wakes and that only the root's
    // name gets the suffix.
    Entity::Create("Leaf", root)->AddComponent<testing::Recorder>(g_Journal);
    return root;
}

TEST_F(SceneTest, TemplatesInstantiateAsNamedClonesThatWakeAfterPlacement) {
    TemplateRegistry::Register("Prefabs/Carrot", BuildCarrot);
    Entity* parent = Entity::Create("Basket");
    parent->SetPosition({10, 0, 0});
    Entity* clone = Instantiate("Prefabs/Carrot", parent);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Name(), "Carrot (Clone)");
    EXPECT_EQ(clone->Parent(), parent);
    // The template's own (0, 1, 0) becomes local to the basket at (10, 0, 0), giving (10, 1, 0) in
    // the world.
    EXPECT_FLOAT_EQ(clone->Position().x, 10.0f);
    EXPECT_FLOAT_EQ(clone->Position().y, 1.0f);
    // Checked before further copies are made, as each of them adds its own two entries.
    EXPECT_THAT(journal, ElementsAre("Leaf.Awake", "Leaf.OnEnable"));

    Entity* kept = Instantiate("Prefabs/Carrot", parent, true);
    // Keeping the world placement leaves x at the template's 0 instead of moving it by the
    // basket's 10.
    EXPECT_FLOAT_EQ(kept->Position().x, 0.0f);

    Entity* placed = Instantiate("Prefabs/Carrot", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(placed->Position().z, 3.0f);

    testing::LogCapture capture;
    EXPECT_EQ(Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(capture.Contains("Template 'Prefabs/Missing' is not registered"));
}

TEST(SceneManager, LoadsAndInstantiationRunHooksUnderTheTargetDeviceWhoeverCalls) {
    SceneRegistry::Register("ScopeProbe", 90,
                            [] { Entity::Create("Probe")->AddComponent<testing::HookProbe>(); });
    TemplateRegistry::Register("ScopeProbeTemplate", [] {
        Entity* root = Entity::Create("Template");
        root->AddComponent<testing::HookProbe>();
        return root;
    });
    Simulation simulation;
    Device& a = simulation.AddDevice(testing::Named("A"));
    Device& b = simulation.AddDevice(testing::Named("B"));
    Entity* parentOnB = nullptr;
    // The parent is made before the load, which is additive so that the parent is not destroyed by
    // it.
    b.Run([&] { parentOnB = Entity::Create("Parent"); });
    a.Run([&] {
        SceneManager::Of(b).LoadScene("ScopeProbe", LoadSceneMode::Additive);
        Instantiate("ScopeProbeTemplate", parentOnB);
        Instantiate("ScopeProbeTemplate", glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0), parentOnB);
    });
    // Nothing was recorded for the calling device, although every call was made while it was
    // current.
    a.Run([] { EXPECT_TRUE(testing::HookProbe::seen->empty()); });
    b.Run([&] {
        // One pair comes from the scene load and one from each of the two Instantiate forms.
        EXPECT_THAT(*testing::HookProbe::seen,
                    ElementsAre("Awake@B", "OnEnable@B", "Awake@B", "OnEnable@B", "Awake@B", "OnEnable@B"));
        EXPECT_EQ(FindAll<testing::HookProbe>().size(), 3u);
    });
    // The registry outlives the test, so the scene is removed from it here.
    SceneRegistry::Unregister("ScopeProbe");
}

// A template's root is told without a copy left behind or woken, and built only once per device.
TEST_F(SceneTest, ATemplateIsDescribedOnceWithoutWakingOrKeepingACopy) {
    int builds = 0;
    TemplateRegistry::Register("DescribedCard", [&builds] {
        ++builds;
        Entity* card = Entity::Create("Card");
        card->SetTag("Tiles");
        card->SetLocalScale(glm::vec3(2.0f));
        card->SetLocalEulerAngles({0, 30, 0});
        // This component would set the device's instance if it woke, which makes an unwanted wake
        // visible below.
        card->AddComponent<SelfRegistering>();
        return card;
    });
    const auto described = DescribeTemplate("DescribedCard");
    ASSERT_TRUE(described.has_value());
    EXPECT_EQ(described->name, "Card");
    EXPECT_EQ(described->tag, "Tiles");
    EXPECT_EQ(described->localScale, glm::vec3(2.0f));
    // The angle has passed through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(described->localRotation).y), 30.0f, 1e-3f);
    EXPECT_EQ(FindEntity("Card"), nullptr);
    EXPECT_FALSE(*SelfRegistering::instance) << "the described copy never woke";
    // Answered from the device's stored description, which is why the build count stays at one.
    EXPECT_EQ(DescribeTemplate("DescribedCard")->tag, "Tiles");
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(DescribeTemplate("NoSuchTemplate").has_value());
}

}  // namespace
}  // namespace platform
