/*
 * Checks asynchronous instantiation frame by frame. The fixture registers one template and
 * collects each delivered result in a vector, while the tests step a device and compare the
 * arrivals with the pending count. Results come only from stepping, so each check depends on the
 * frames run before it.
 */
#include "platform/resources/PackagedAssets.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/scenes/SceneRegistry.h"

namespace platform {
namespace {

constexpr const char* kPackaged = "Packaged/TestRock";

class PackagedAssetsTest : public ::testing::Test {
protected:
    PackagedAssetsTest() : scope(&device) {
        // The registry is reached statically, not through the device, so an earlier test in this
        // process may have registered the template already.
        if (!TemplateRegistry::Has(kPackaged)) {
            TemplateRegistry::Register(kPackaged, [] { return Entity::Create("Rock"); });
        }
    }

    void Load(const std::string& reference) {
        PackagedAssets::InstantiateAsync(reference,
                                         [this](const PackagedLoad& load) { loads.push_back(load); });
    }

    // Declared before the scope that takes its address: members are destroyed in reverse, so the
    // scope ends while the device still exists.
    Device device;
    DeviceScope scope;
    std::vector<PackagedLoad> loads;
};

TEST_F(PackagedAssetsTest, AnInstanceArrivesOnALaterFrameAndIsReleasedByDestroying) {
    Load(kPackaged);
    EXPECT_TRUE(loads.empty()) << "never inside the call";
    EXPECT_EQ(PackagedAssets::PendingLoads(), 1);
    device.StepFrames(2);
    ASSERT_EQ(loads.size(), 1u);
    ASSERT_TRUE(loads[0].Succeeded());
    EXPECT_EQ(loads[0].instance->Parent(), nullptr);
    EXPECT_EQ(PackagedAssets::PendingLoads(), 0);
    // Taken before the release, because the raw pointer could not show afterwards that the entity
    // is gone.
    Ref<Entity> rock(loads[0].instance);
    PackagedAssets::Release(loads[0].instance);
    device.StepFrames(1);
    EXPECT_FALSE(rock);
}

TEST_F(PackagedAssetsTest, HeldBackLoadsWaitUntilLetGoAndFailingOrUnknownOnesDeliverAFailure) {
    PackagedAssets::HoldBack(kPackaged);
    Load(kPackaged);
    // Two frames suffice for a load that isn't held, so an empty list after five shows the hold at
    // work.
    device.StepFrames(5);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(PackagedAssets::PendingLoads(), 1);
    PackagedAssets::LetGo(kPackaged);
    device.StepFrames(2);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_TRUE(loads[0].Succeeded());

    PackagedAssets::SetFailing(kPackaged, true);
    Load(kPackaged);
    Load("Packaged/Nothing");
    device.StepFrames(2);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_FALSE(loads[1].Succeeded());
    EXPECT_FALSE(loads[1].error.empty());
    EXPECT_FALSE(loads[2].Succeeded());
    EXPECT_EQ(loads[2].reference, "Packaged/Nothing");
}

}  // namespace
}  // namespace platform
