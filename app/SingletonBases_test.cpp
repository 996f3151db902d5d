/*
 * Exercises the lazy lookup through a bare controller type: it yields null while the device holds
 * no instance, creates nothing itself, and picks up an instance added later.
 */
#include <gtest/gtest.h>

#include "app/SceneSingleton.h"
#include "platform/core/Simulation.h"

namespace tessel {

// Passes itself as the template argument, so this type has its own gInstance, shared with no other
// controller type.
class Controller : public SceneSingleton<Controller> {};

namespace {

using platform::Entity;
using platform::FindAll;

TEST(SceneSingleton, FindsLazilyAndNeverCreates) {
    platform::Device device;
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_TRUE(FindAll<Controller>(true).empty());
    auto* created = Entity::Create("Controller")->AddComponent<Controller>();
    EXPECT_EQ(Controller::getInstance(), created);
    platform::DestroyImmediate(created->entity());
    EXPECT_EQ(Controller::Instance(), nullptr) << "a destroyed cached instance counts as unset";
}

TEST(SceneSingleton, CacheIsPerDevice) {
    platform::Simulation simulation;
    auto& a = simulation.AddDevice();
    auto& b = simulation.AddDevice();
    Controller* inA = nullptr;
    a.Run([&] { inA = Entity::Create("C")->AddComponent<Controller>(); });
    a.Run([&] { EXPECT_EQ(Controller::Instance(), inA); });
    // The instance cached for the first device must not leak into the second one's slot.
    b.Run([&] { EXPECT_EQ(Controller::Instance(), nullptr); });
}

}  // namespace
}  // namespace tessel
