/*
 * Exercises pools, multi-pools and the registry on a simulated device with captured logs. The
 * fixture registers small templates whose components count hook calls and wake-ups or supply a
 * key, and each test then drives Get and Return and checks names, order, counts and log texts. The
 * counters are static, so they outlive a test and have to be reset before they are compared. Later
 * tests also cover the guardian and the poolable parent, which send copies back through the
 * registry.
 */
#include "toolkit/pooling/KFObjectPooler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/pooling/IPoolKeyProvider.h"
#include "toolkit/pooling/KFObjectMultiPool.h"
#include "toolkit/pooling/KFObjectPool.h"
#include "toolkit/pooling/KFPoolableGuardian.h"
#include "toolkit/pooling/KFPoolableParent.h"

namespace Kettleforge::Pooling {
namespace {

struct Hooks {
    int created = 0;
    int init = 0;
    int deinit = 0;
};

// Counts hook calls over all instances together, so a test can check totals without holding on to
// each component.
class Poolable : public platform::Behaviour, public IPoolableComponent {
public:
    static inline Hooks hooks;
    void OnComponentCreated() override { ++hooks.created; }
    void InitComponent() override {
        ++hooks.init;
        inUse = true;
    }
    void DeInitComponent() override {
        ++hooks.deinit;
        inUse = false;
    }
    bool InUse() const override { return inUse; }
    bool inUse = false;
};

class KeyProvider : public platform::Component, public tessel::IPoolKeyProvider {
public:
    explicit KeyProvider(int32_t key) : key(key) {}
    int32_t GetPoolKey() const override { return key; }
    int32_t key;
};

// Shows whether building a template woke its components. SetUp does not reset the count, so the
// test that reads it does.
class Woken : public platform::Behaviour {
public:
    static inline int wakes = 0;

protected:
    void Awake() override { ++wakes; }
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Poolable::hooks = {};
        platform::TemplateRegistry::Register("PooledThing", [] {
            platform::Entity* e = platform::Entity::Create("PooledThing");
            e->AddComponent<Poolable>();
            return e;
        });
        platform::TemplateRegistry::Register("KeyedThing", [] {
            platform::Entity* e = platform::Entity::Create("KeyedThing");
            // Shares key 7 with OtherKeyedThing below, so pools of the two different templates
            // meet under one key.
            e->AddComponent<KeyProvider>(7);
            e->AddComponent<Woken>();
            return e;
        });
        platform::TemplateRegistry::Register("OtherKeyedThing", [] {
            platform::Entity* e = platform::Entity::Create("OtherKeyedThing");
            e->AddComponent<KeyProvider>(7);
            return e;
        });
        platform::TemplateRegistry::Register("Unkeyed", [] { return platform::Entity::Create("Unkeyed"); });
    }

    // A registry whose fields are set before it wakes.
    KFObjectPooler* MakePooler(std::function<void(KFObjectPooler&)> configure = nullptr) {
        platform::Entity* holder = platform::Entity::Create("pooler");
        holder->SetTag(KFObjectPooler::Tag);
        // Awake builds and fills the pools from the fields, so the object stays inactive until
        // configure has set them; switching it on then wakes the registry.
        holder->SetActive(false);
        auto* pooler = holder->AddComponent<KFObjectPooler>();
        if (configure) {
            configure(*pooler);
        }
        holder->SetActive(true);
        return pooler;
    }

    // Declared before the log, so the device exists first and is destroyed last.
    platform::Device device;
    platform::testing::LogCapture log;
};

TEST_F(PoolTest, APoolGrowsByOneNamesCopiesByNumberAndReusesReturnedCopies) {
    platform::Entity* holding = platform::Entity::Create("holding");
    KFObjectPool pool("single-audio", 256, "PooledThing", holding, 2);
    pool.InitPool();
    ASSERT_EQ(pool.NumCreated(), 2);
    EXPECT_EQ(pool.NumAvailable(), 2);
    ASSERT_EQ(holding->ChildCount(), 2);
    EXPECT_EQ(holding->GetChild(0)->Name(), "single-audio0");
    EXPECT_FALSE(holding->GetChild(1)->ActiveSelf());
    EXPECT_EQ(holding->GetChild(1)->Position(), KFObjectPool::farAwaySpawnPoint);
    pool.InitPool();  // idle copies exist: nothing more is made
    EXPECT_EQ(pool.NumCreated(), 2);

    platform::Entity* parent = platform::Entity::Create("parent");
    platform::Entity* first = pool.Get({1, 2, 3}, parent);
    // Takes the second prepared copy, which leaves the queue empty and forces the next Get to make
    // number 2.
    pool.Get();
    platform::Entity* third = pool.Get({0, 5, 0});
    EXPECT_EQ(first->Name(), "single-audio0");
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_EQ(first->Position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(third->Name(), "single-audio2");
    EXPECT_EQ(third->Position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(pool.NumCreated(), 3);
    EXPECT_EQ(pool.NumAvailable(), 0);
    EXPECT_EQ(third->GetComponent<KFPoolableGuardian>()->PoolName, "single-audio");
    EXPECT_EQ(third->GetComponent<KFPoolableGuardian>()->PoolKey, 256);

    pool.Return(first);
    pool.Return(first);  // already idle: not queued twice
    EXPECT_EQ(pool.NumAvailable(), 1);
    EXPECT_EQ(first->Parent(), holding);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.NumAvailable(), 0);
    // Two copies were prepared and one was made on demand, giving 3. Four Get calls ran init, the
    // reuse of the first copy included. The second Return stopped at the idle check, so deinit ran
    // once.
    EXPECT_EQ(Poolable::hooks.created, 3);
    EXPECT_EQ(Poolable::hooks.init, 4);
    EXPECT_EQ(Poolable::hooks.deinit, 1);
}

TEST_F(PoolTest, TheLongestIdleCopyComesFirstAsTheQueueWrapsAndGrows) {
    platform::Entity* holding = platform::Entity::Create("holding");
    KFObjectPool pool("q", 1, "PooledThing", holding, 3);
    pool.InitPool();
    std::vector<platform::Entity*> copies;
    // Three copies are prepared and two more are made on demand, so copies[i] is named "q"
    // followed by i.
    for (int i = 0; i < 5; ++i) {
        copies.push_back(pool.Get());
    }
    auto names = [&pool](int count) {
        std::vector<std::string> result;
        for (int i = 0; i < count; ++i) {
            result.push_back(pool.Get()->Name());
        }
        return result;
    };
    // Returned out of number order, so the test can tell queue order from creation order.
    for (int i : {3, 0, 4, 1, 2}) {
        pool.Return(copies[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(names(2), (std::vector<std::string>{"q3", "q0"}));
    // The queue held q4, q1, q2 after the two requests; these returns put q3 and q0 behind them.
    pool.Return(copies[3]);
    pool.Return(copies[0]);
    // One idle copy destroyed by someone else drops out of the line; the others keep their places.
    platform::DestroyImmediate(copies[1]);
    // q1 is gone, leaving q4, q2, q3 and q0 alive.
    EXPECT_EQ(pool.NumAvailable(), 4);
    // Four requests drain the queue in order and the last two make q5 and q6, which brings the
    // total made to seven.
    EXPECT_EQ(names(6), (std::vector<std::string>{"q4", "q2", "q3", "q0", "q5", "q6"}));
    EXPECT_EQ(pool.NumCreated(), 7);
    // Rounds 0 and 1 queue q0 and q2; the other 38 meet copies that are already idle and add
    // nothing.
    for (int round = 0; round < 40; ++round) {
        pool.Return(copies[static_cast<size_t>(round % 2 == 0 ? 0 : 2)]);
    }
    EXPECT_EQ(pool.NumAvailable(), 2);
}

TEST_F(PoolTest, AnIdleCopyDestroyedElsewhereIsNeverHandedOut) {
    platform::Entity* holding = platform::Entity::Create("holding");
    KFObjectPool pool("p", 1, "PooledThing", holding, 1);
    pool.InitPool();
    platform::DestroyImmediate(holding->GetChild(0));
    EXPECT_EQ(pool.NumAvailable(), 0);
    platform::Entity* copy = pool.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsAlive());
    // The destroyed copy had used number 0, and numbers are not given out again.
    EXPECT_EQ(copy->Name(), "p1");
}

TEST_F(PoolTest, MissingKeysWarnAndGiveNothing) {
    // No definitions are set, so the registry wakes without a single pool.
    KFObjectPooler* pooler = MakePooler();
    EXPECT_EQ(pooler->Get(99), nullptr);
    EXPECT_TRUE(log.Contains("Missing Key: 99! Nothing to get!!"));
    pooler->Return(98, platform::Entity::Create("stray"));
    EXPECT_TRUE(log.Contains("Missing Key: 98! Nothing to return to queue!!"));
}

TEST_F(PoolTest, ASecondPoolUnderAKeyNeedsASelectorAndThenFormsAMultiPool) {
    platform::Entity* selectorHolder = platform::Entity::Create("selector");
    auto* selector = selectorHolder->AddComponent<KFDefaultMultiPoolSelector>();
    KFObjectPooler* withSelector = MakePooler([&](KFObjectPooler& p) {
        // The selector is tied to a template, not to a number; KeyedThing's provider turns it into
        // key 7.
        p.SelectorDefinitions.push_back(KFPoolSelectorDefinition{"KeyedThing", selector});
    });
    platform::Entity* holding = withSelector->entity();
    // The pools start with size 0, so each copy counted below was made by a request.
    ASSERT_TRUE(withSelector->AddPool(7, std::make_shared<KFObjectPool>("a", 7, "KeyedThing", holding, 0)));
    ASSERT_TRUE(
        withSelector->AddPool(7, std::make_shared<KFObjectPool>("b", 7, "OtherKeyedThing", holding, 0)));
    auto* multi = dynamic_cast<KFObjectMultiPool*>(withSelector->PoolFor(7));
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->Keys(), (std::vector<std::string>{"a", "b"}));

    std::set<std::string> pools;
    std::vector<platform::Entity*> handedOut;
    // With two pools and even draws, the chance that 40 draws miss one of them is 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        handedOut.push_back(withSelector->Get(7));
        pools.insert(handedOut.back()->GetComponent<KFPoolableGuardian>()->PoolName);
    }
    EXPECT_EQ(pools, (std::set<std::string>{"a", "b"}));
    for (platform::Entity* copy : handedOut) {
        // The copies do not say which pool they came from except through their guardian, so this
        // checks the way back by name.
        copy->GetComponent<KFPoolableGuardian>()->ReturnToPool();
    }
    EXPECT_EQ(multi->NumAvailable(), 40);
    // Nothing was returned between the requests, so each of the 40 had to make a copy, whichever
    // pool was picked.
    EXPECT_EQ(multi->NumCreated(), 40);

    // The same pool name twice inside one multi-pool is refused.
    EXPECT_TRUE(withSelector->AddPool(7, std::make_shared<KFObjectPool>("a", 7, "KeyedThing", holding, 0)));
    // AddPool still answers true here, because the slot accepted the call; the refusal shows in
    // the log and in the unchanged number of names.
    EXPECT_TRUE(
        log.Contains("Cannot add two pools to a multipool that have the same poolname! Already have a a"));
    EXPECT_EQ(multi->Keys().size(), 2u);
}

TEST_F(PoolTest, WithoutASelectorTheSecondPoolIsRefusedAndTheFirstStaysUsable) {
    KFObjectPooler* pooler = MakePooler();
    ASSERT_TRUE(
        pooler->AddPool(5, std::make_shared<KFObjectPool>("first", 5, "PooledThing", pooler->entity(), 0)));
    // No selector is defined for key 5, so the merge is refused and the slot goes on holding the
    // first pool.
    EXPECT_FALSE(
        pooler->AddPool(5, std::make_shared<KFObjectPool>("second", 5, "PooledThing", pooler->entity(), 0)));
    EXPECT_TRUE(
        log.Contains("You need to define a selector for the poolkey 5 cannot add multiple pools with the "
                     "same key without a selector defined!"));
    platform::Entity* copy = pooler->Get(5);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "first0");
}

TEST_F(PoolTest, DefinitionsBuildPoolsWhenTheRegistryWakesAndKeysComeFromTheTemplate) {
    // Other tests make KeyedThing copies too and would leave their wake-ups in the static count.
    Woken::wakes = 0;
    KFObjectPooler* pooler = MakePooler([](KFObjectPooler& p) {
        p.PoolDefinitions =
            std::vector<KFObjectPoolDefinition>{{"KeyedThing", "keyed", 3}, {"Unkeyed", "plain", 1}};
    });
    // Asking the template for its key woke nothing; the three made copies woke.
    EXPECT_EQ(Woken::wakes, 3);
    ASSERT_TRUE(pooler->HasPool(7));
    EXPECT_EQ(pooler->PoolFor(7)->NumAvailable(), 3);
    EXPECT_TRUE(log.Contains("Your game object does not have a IPoolKeyProvider - it needs one!"));
    // Unkeyed has no provider, so its pool is registered under the fallback key -1 instead of
    // being dropped.
    EXPECT_TRUE(pooler->HasPool(-1));
}

TEST_F(PoolTest, DebugInfoShowsTheIdleShareAndFlagsLowOnes) {
    KFObjectPooler* pooler = MakePooler();
    // Key 3 is added before key 1, so the expected text shows order of adding, not numeric order.
    pooler->AddPool(3, std::make_shared<KFObjectPool>("eight", 3, "PooledThing", pooler->entity(), 0));
    pooler->AddPool(1, std::make_shared<KFObjectPool>("spare", 1, "PooledThing", pooler->entity(), 2));
    // AddPool does not fill a pool, so the two idle copies have to be asked for.
    pooler->PoolFor(1)->InitPool();
    for (int i = 0; i < 8; ++i) {
        pooler->Get(3);
    }
    // The comparison below covers the complete list of captured texts, so earlier messages must
    // go.
    log.Clear();
    pooler->PrintDebugInfo();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Pools Data:\n"
                                                    "3:0%!!! ) Lifetime Created: 8 Current Available: 0\n"
                                                    "1:100%) Lifetime Created: 2 Current Available: 2\n"});
}

TEST_F(PoolTest, GuardiansReturnAfterARealTimeDelayOrDestroyWithoutARegistry) {
    KFObjectPooler* pooler = MakePooler();
    pooler->AddPool(2, std::make_shared<KFObjectPool>("p", 2, "PooledThing", pooler->entity(), 0));
    platform::Entity* copy = pooler->Get(2);
    // With the time scale at 0, scaled time stands still; the copy can only come back if the delay
    // counts real time.
    platform::Time::SetTimeScale(0);
    copy->GetComponent<KFPoolableGuardian>()->ReturnToPoolAfterDelay(0.5f);
    // 0.4 s is short of the 0.5 s delay; the next step brings the total to 0.6 s and passes it.
    device.Advance(0.4);
    EXPECT_TRUE(copy->ActiveSelf());
    device.Advance(0.2);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(pooler->PoolFor(2)->NumAvailable(), 1);
    // The scale is set through a static call, so it is put back for whatever runs next.
    platform::Time::SetTimeScale(1);

    // Without a registry there is no pool to go back to, so the guardian is expected to destroy
    // its object.
    platform::DestroyImmediate(pooler->entity());
    platform::Entity* orphan = platform::Entity::Create("orphan");
    orphan->AddComponent<KFPoolableGuardian>()->ReturnToPool();
    EXPECT_TRUE(log.Contains("Destroying pooler game object"));
    // A ref can be tested after the object is gone, where the plain pointer could not.
    platform::Ref<platform::Entity> orphanRef(orphan);
    device.StepFrames(1);
    EXPECT_FALSE(orphanRef);
}

TEST_F(PoolTest, DestroyingAPoolableParentSendsItsActivePooledDescendantsBack) {
    KFObjectPooler* pooler = MakePooler();
    pooler->AddPool(2, std::make_shared<KFObjectPool>("p", 2, "PooledThing", pooler->entity(), 0));
    // Both ways of destroying are tried on the same registry. The first round sends its active
    // copy back, so the second round's first Get reuses it.
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "immediate" : "end of frame");
        platform::Entity* parent = platform::Entity::Create("parent");
        parent->AddComponent<KFPoolableParent>();
        platform::Entity* middle = platform::Entity::Create("middle", parent);
        platform::Ref<platform::Entity> deep(pooler->Get(2, {}, middle));
        platform::Ref<platform::Entity> hidden(pooler->Get(2, {}, middle));
        // Both copies sit two levels below the parent and differ in being active: the active one
        // must return to the pool, the inactive one is expected to die with the parent.
        hidden->SetActive(false);

        if (immediate) {
            platform::DestroyImmediate(parent);
        } else {
            platform::Destroy(parent);
            device.StepFrames(1);
        }
        ASSERT_TRUE(deep);
        EXPECT_EQ(deep->Parent(), pooler->entity());
        EXPECT_FALSE(deep->ActiveSelf());
        EXPECT_FALSE(hidden);
    }
}

}  // namespace
}  // namespace Kettleforge::Pooling
