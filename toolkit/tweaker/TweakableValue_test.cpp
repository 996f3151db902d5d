/*
 * Checks the attribute rules and the field handle against live and destroyed objects. The small
 * reflected types at the top give a field whose declared type differs from the type of the value
 * it holds. The handle tests set up a device and its scope before creating an entity, then work on
 * a component of that entity.
 */
#include "toolkit/tweaker/TweakableValue.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/tweaker/TweakableAttributes.h"
#include "toolkit/tweaker/example/TweakValueSourceObject.h"

namespace tweaked {

// The virtual destructor makes this polymorphic, so the type of the object behind a Reading
// pointer can be told at run time.
struct Reading {
    virtual ~Reading() = default;
    static void DescribeFields(platform::reflection::ClassBuilder<Reading>&) {}
};
struct PreciseReading : Reading {
    static void DescribeFields(platform::reflection::ClassBuilder<PreciseReading>& c) { c.Base<Reading>(); }
};
// No field is declared as PreciseReading, so it is registered explicitly; the constant exists for
// the side effect of its initializer.
inline const bool kPreciseReadingRegistered = platform::reflection::Register<PreciseReading>();

struct Holder {
    std::shared_ptr<Reading> reading = std::make_shared<PreciseReading>();
    static void DescribeFields(platform::reflection::ClassBuilder<Holder>& c) {
        c.Field<&Holder::reading>("reading",
                                  {std::make_shared<Kettleforge::Tweaker::TweakableFieldLabelsAttribute>()});
    }
};

}  // namespace tweaked

namespace Kettleforge::Tweaker {
namespace {

using platform::reflection::ClassOf;
using platform::reflection::ObjectRef;
using platform::reflection::TypeOf;

TEST(TweakAttributes, PageGroupsDefaultToOneKeptArray) {
    TweakablePageAttribute page("Main");
    const std::vector<std::string>& first = page.GroupsInOrder();
    EXPECT_EQ(first, std::vector<std::string>{"DefaultGroup"});
    // The addresses are compared, not the contents: the second read must return the stored list,
    // not an equal new one.
    EXPECT_EQ(&page.GroupsInOrder(), &first);
}

TEST(TweakAttributes, ARangeRefusesToCrossItself) {
    TweakableRangeAttribute range;
    EXPECT_EQ(range.Min(), std::numeric_limits<float>::lowest());
    EXPECT_FLOAT_EQ(range.Max(), 3.4028235e38f);
    // Max comes down to 10 first so that the later SetMin(20) has something to cross; Min then
    // goes to 2 so that SetMax(1) is refused in turn.
    ASSERT_TRUE(range.SetMax(10));
    EXPECT_EQ(range.Min(), -3.4028235e38f);
    platform::testing::LogCapture log;
    EXPECT_FALSE(range.SetMin(20));
    EXPECT_TRUE(log.Contains("Min cannot be more than max"));
    EXPECT_EQ(range.Min(), -3.4028235e38f);
    ASSERT_TRUE(range.SetMin(2));
    EXPECT_FALSE(range.SetMax(1));
    EXPECT_TRUE(log.Contains("Max cannot be less than min"));
    EXPECT_FLOAT_EQ(range.Max(), 10);
}

TEST(TweakableValue, TextFormAndValueType) {
    platform::Device device;
    // The scope holds a pointer to the device; declared second, it is destroyed first.
    platform::DeviceScope scope(&device);
    auto* source = platform::Entity::Create("Source")->AddComponent<TweakValueSourceObject>();
    const auto& type = ClassOf<TweakValueSourceObject>();
    TweakableValue intVal(ObjectRef::Of(*source), *type.FindField("IntVal"));
    EXPECT_EQ(intVal.ToString(), "FieldName: IntVal; Value: 5; Type: Int32");
    EXPECT_EQ(intVal.BaseFieldName(), "IntVal");
    EXPECT_TRUE(intVal.IsFieldType(TypeOf<int32_t>()));
    EXPECT_TRUE(intVal.SetValue(platform::reflection::Box::Of<int32_t>(8)));
    // Read from the component itself, which shows that the handle wrote through to the object.
    EXPECT_EQ(source->IntVal, 8);

    // The value's run-time type, not the field's declared one.
    tweaked::Holder holder;
    TweakableValue reading(ObjectRef::Of(holder), *ClassOf<tweaked::Holder>().FindField("reading"));
    EXPECT_TRUE(reading.IsFieldType(TypeOf<tweaked::PreciseReading>()));
    EXPECT_FALSE(reading.IsFieldType(TypeOf<tweaked::Reading>()));
}

TEST(TweakableValue, WritingIntoADestroyedComponentIsDropped) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    auto* source = platform::Entity::Create("Source")->AddComponent<TweakValueSourceObject>();
    TweakableValue value(ObjectRef::Of(*source), *ClassOf<TweakValueSourceObject>().FindField("Val2"));
    platform::DestroyImmediate(source->entity());
    // The capture opens after the destruction, so the message matched below comes from the
    // SetValue call.
    platform::testing::LogCapture log;
    EXPECT_FALSE(value.SetValue(platform::reflection::Box::Of<std::string>("late")));
    EXPECT_TRUE(log.ContainsPrefix("The object of tweakable field Val2 is gone"));
    // Reading through the same dead handle gives an empty box.
    EXPECT_FALSE(value.Value().HasValue());
}

}  // namespace
}  // namespace Kettleforge::Tweaker
