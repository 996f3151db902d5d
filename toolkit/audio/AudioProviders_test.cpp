/*
 * Checks ShuffleBag and the clip providers built around it, with fixed expectations for draws,
 * resets and keys. The bag tests work on plain lists, while the provider tests attach components
 * to entities and read clips back through GetClip. The category test builds a small tree with
 * waking suspended, resumes it, and then looks at which providers were registered. Both fixtures
 * hold a platform device, so each test body runs with a fresh one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/audio/AudioClipCategory.h"
#include "toolkit/audio/AudioClipPool.h"
#include "toolkit/audio/AudioClipSequence.h"
#include "toolkit/audio/ShuffleBag.h"
#include "toolkit/audio/SingleAudioClip.h"

namespace Kettleforge::Audio {
namespace {

AudioClip Clip(const std::string& name) {
    return std::make_shared<platform::AudioClip>(name, 1.0f);
}

// GoogleTest builds a new fixture object for each test, so the device exists before the body
// starts and is destroyed after it ends.
class ShuffleBagTest : public ::testing::Test {
protected:
    platform::Device device;
};

TEST_F(ShuffleBagTest, EveryItemIsDrawnOncePerCycleOverManyCycles) {
    // Seeding from the loop counter makes each run repeatable, and the seed goes into the failure
    // message so that a bad draw order can be reproduced.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        platform::Random::InitState(seed);
        ShuffleBag<int> bag;
        for (int i = 0; i < 5; ++i) {
            bag.Add(i);
        }
        std::map<int, int> lastOfCycle;
        for (int cycle = 0; cycle < 6; ++cycle) {
            // A set swallows repeats, so a clip drawn twice within a cycle would leave fewer than
            // five entries and fail the comparison below.
            std::set<int> drawn;
            for (int i = 0; i < 5; ++i) {
                drawn.insert(bag.Pick());
                // Picking moves an item from the available list to the used one, so the total
                // stays at 5 throughout the cycle.
                EXPECT_EQ(bag.Count(), 5);
            }
            EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4})) << "seed " << seed << " cycle " << cycle;
            // The lists swap roles at the start of the next Pick, not at the end of this one, so a
            // finished cycle reads 0 available and 5 used.
            EXPECT_EQ(bag.AvailableCount(), 0);
            EXPECT_EQ(bag.UsedCount(), 5);
        }
    }
}

TEST_F(ShuffleBagTest, ResetMakesEverythingAvailableAgainAndAnEmptyBagGivesNothing) {
    ShuffleBag<AudioClip> bag;
    // An empty bag returns T{}, which for a shared pointer is null.
    EXPECT_EQ(bag.Pick(), nullptr);
    EXPECT_EQ(bag.Count(), 0);

    for (const char* name : {"a", "b", "c"}) {
        bag.Add(Clip(name));
    }
    bag.Pick();
    bag.Pick();
    EXPECT_EQ(bag.AvailableCount(), 1);
    // Two of three clips were drawn, leaving 1 available; Reset appends the two used ones back,
    // giving 3 available and 0 used.
    bag.Reset();
    EXPECT_EQ(bag.AvailableCount(), 3);
    EXPECT_EQ(bag.UsedCount(), 0);
}

TEST_F(ShuffleBagTest, ABagOverAListSharesIt) {
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{1});
    ShuffleBag<int> bag(list);
    // Added after construction on purpose: the bag holds the same vector, so the 2 can be drawn in
    // the first cycle.
    list->push_back(2);
    std::set<int> drawn{bag.Pick(), bag.Pick()};
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
    // Drawn items move to the bag's own second list, so two picks leave the caller's vector empty.
    EXPECT_TRUE(list->empty());
}

class ProviderTest : public ::testing::Test {
protected:
    platform::Device device;
    platform::testing::LogCapture log;
};

TEST_F(ProviderTest, ASequenceKeepsGivingItsLastClipUntilReset) {
    auto* sequence = platform::Entity::Create("seq")->AddComponent<AudioClipSequence>();
    EXPECT_EQ(sequence->GetClip(), nullptr);
    sequence->Clips = {Clip("A"), Clip("B"), Clip("C")};
    std::vector<std::string> names;
    // Five reads over three clips go past the end, where the sequence stays on C and does not wrap
    // round to A.
    for (int i = 0; i < 5; ++i) {
        names.push_back(sequence->GetClip()->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "C", "C"}));
    sequence->Reset();
    EXPECT_EQ(sequence->GetClip()->Name(), "A");
}

TEST_F(ProviderTest, APoolDrawsEachClipOncePerCycleAndResets) {
    auto* pool = platform::Entity::Create("pool")->AddComponent<AudioClipPool>();
    pool->Clips = {Clip("a"), Clip("b"), Clip("c")};
    std::set<std::string> first{pool->GetClip()->Name(), pool->GetClip()->Name(), pool->GetClip()->Name()};
    EXPECT_EQ(first, (std::set<std::string>{"a", "b", "c"}));
    // The fourth draw begins a new cycle: all three clips become available and one is taken, which
    // leaves 2.
    pool->GetClip();
    EXPECT_EQ(pool->ClipBag().AvailableCount(), 2);
    pool->Reset();
    EXPECT_EQ(pool->ClipBag().AvailableCount(), 3);

    auto* empty = platform::Entity::Create("empty")->AddComponent<AudioClipPool>();
    EXPECT_EQ(empty->GetClip(), nullptr);
}

TEST_F(ProviderTest, CategoriesCollectProvidersByKeyAndProvidersKnowTheirCategory) {
    // Built the way a scene is: the whole tree first, then everything wakes.
    device.SuspendWake();
    platform::Entity* root = platform::Entity::Create("Effects");
    auto* category = root->AddComponent<AudioClipCategory>();
    category->CategoryKey = "effects";

    platform::Entity* group = platform::Entity::Create("group", root);
    auto* click = platform::Entity::Create("Click", group)->AddComponent<SingleAudioClip>();
    click->Clip = Clip("click.wav");
    auto* pool = platform::Entity::Create("pool", group)->AddComponent<AudioClipPool>();
    pool->PoolKey = "QuorvelSounds";
    auto* duplicate = platform::Entity::Create("other", group)->AddComponent<AudioClipSequence>();
    // The same key as the pool above, chosen to provoke the warning and to show which of the two
    // providers keeps the key.
    duplicate->PoolKey = "QuorvelSounds";
    platform::Entity* hidden = platform::Entity::Create("hidden", root);
    hidden->AddComponent<SingleAudioClip>();
    hidden->SetActive(false);
    device.ResumeWake();

    EXPECT_TRUE(
        log.Contains("You have two providers with the same key within a category...this will lead to "
                     "ambiguous results. Create a pool instead."));
    // Four providers sit below the root, but the second holder of the shared key and the one on
    // the inactive entity are not counted.
    EXPECT_EQ(category->ProviderCount(), 2u);
    // No key was set on this provider, so it is found under the name of its entity.
    EXPECT_EQ(category->GetProvider("Click"), click);
    EXPECT_EQ(category->GetProvider("QuorvelSounds"), pool);
    EXPECT_FALSE(category->HasKey("hidden"));
    EXPECT_EQ(category->GetProvider("missing"), nullptr);
    EXPECT_EQ(click->GetCategory(), "effects");
    EXPECT_EQ(click->GetClip()->Name(), "click.wav");
    // Losing the key does not cut a provider off from its category: the duplicate still reports
    // it.
    EXPECT_EQ(duplicate->GetCategory(), "effects");
}

}  // namespace
}  // namespace Kettleforge::Audio
