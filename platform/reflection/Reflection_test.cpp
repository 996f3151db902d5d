/*
 * Checks reflection against a small family of described types: Dog derives from Animal and adds
 * numbers, an enumeration, a nested Span, a handle to a Shape and a function. Several tests take a
 * field from ClassOf<Dog>() and read or write it on a local Dog through an ObjectRef, with the
 * values passing as Box; the JSON test sets the same fields by name. The last test points the
 * reference at a component instead, to see what is left once that component is destroyed. The
 * expected names, texts and order follow from the defaults and descriptions of the types at the
 * top, so a change there must be carried into the expectations.
 */
#include "platform/reflection/Reflection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace reflected {

// The values run against the order of declaration on purpose of the sorting test: by value the
// order is Cheerful 0, Sleepy 1, Calm 2, while by declaration Calm comes first.
enum class Mood : int32_t { Calm = 2, Cheerful = 0, Sleepy = 1 };

}  // namespace reflected

// A specialisation has to stand in a namespace that encloses the template's own, so `reflected` is
// closed before it and opened again after. It must also come before the first use of Mood as a
// named enumeration, which is in Dog's fields below.
template <>
struct platform::EnumNames<reflected::Mood> {
    static constexpr platform::EnumEntry<reflected::Mood> entries[] = {
        {reflected::Mood::Calm, "Calm"},
        {reflected::Mood::Cheerful, "Cheerful"},
        {reflected::Mood::Sleepy, "Sleepy"}};
};

namespace reflected {

using platform::reflection::Attribute;
using platform::reflection::ClassBuilder;

struct Marker : Attribute {};
// Derives from Marker so that a lookup by family and a lookup by exact type give different answers
// for the same attribute.
struct SpecialMarker : Marker {};
struct Label : Attribute {
    explicit Label(std::string text) : text(std::move(text)) {}
    std::string text;
};

// The virtual destructor makes the type polymorphic, and only for such types does
// PointeeRuntimeType look at what a handle really points to. The empty description is still enough
// to make Shape a described class.
struct Shape {
    virtual ~Shape() = default;
    static void DescribeFields(ClassBuilder<Shape>&) {}
};
struct Circle : Shape {
    static void DescribeFields(ClassBuilder<Circle>& c) { c.Base<Shape>(); }
};

// Met through a handle to its base, so it makes itself known at start-up.
inline const bool kCircleRegistered = platform::reflection::Register<Circle>();

struct Span {
    float low = 0;
    float high = 1;
    // TextOf takes this member in preference to the type's full name. It has to be const, because
    // the value is read through a const reference.
    std::string ToString() const { return "span"; }
    static void DescribeFields(ClassBuilder<Span>& c) {
        c.Field<&Span::low>("low").Field<&Span::high>("high");
    }
};

struct Animal {
    virtual ~Animal() = default;
    int32_t legs = 4;
    std::string name = "Rex";
    static void DescribeFields(ClassBuilder<Animal>& c) {
        c.WithAttribute(std::make_shared<Label>("animal"));
        // `legs` carries the derived marker alone, with no plain Marker beside it; the attribute
        // test counts on that.
        c.Field<&Animal::legs>("legs", {std::make_shared<SpecialMarker>()}).Field<&Animal::name>("name");
    }
};

struct Dog : Animal {
    float weight = 12.5f;
    double height = 0.5;
    bool friendly = true;
    Mood mood = Mood::Cheerful;
    Span reach;
    // Declared as a handle to Shape but holding a Circle, so the declared and the run-time type
    // differ.
    std::shared_ptr<Shape> tag = std::make_shared<Circle>();
    // A field with no JSON form here: it is listed in the field table but does not appear in the
    // written object.
    std::function<void()> bark;
    static void DescribeFields(ClassBuilder<Dog>& c) {
        c.Base<Animal>().WithAttribute(std::make_shared<Marker>());
        c.Field<&Dog::weight>("weight", {std::make_shared<Marker>(), std::make_shared<Label>("kg")})
            .Field<&Dog::height>("height")
            .Field<&Dog::friendly>("friendly")
            .Field<&Dog::mood>("mood")
            .Field<&Dog::reach>("reach")
            .Field<&Dog::tag>("tag")
            .Field<&Dog::bark>("bark");
    }
};

}  // namespace reflected

namespace platform::reflection {
namespace {

using reflected::Dog;

// Keeps the order of the field table, since the order is what the caller compares.
std::vector<std::string> FieldNames(const ClassInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo* field : type.Fields()) {
        names.push_back(field->Name());
    }
    return names;
}

TEST(Reflection, FieldsComeInheritedFirstInDeclarationOrder) {
    EXPECT_EQ(FieldNames(ClassOf<Dog>()),
              (std::vector<std::string>{"legs", "name", "weight", "height", "friendly", "mood", "reach",
                                        "tag", "bark"}));
    // Addresses are compared, not contents, as there is one record per class.
    EXPECT_EQ(ClassOf<Dog>().Base(), &ClassOf<reflected::Animal>());
    EXPECT_EQ(TypeOf<Dog>().Class(), &ClassOf<Dog>());
    // A type without a description has a null describedClass operation, which Class() turns into
    // null.
    EXPECT_EQ(TypeOf<int32_t>().Class(), nullptr);
}

TEST(Reflection, AttributesByFamilyAndByExactType) {
    const ClassInfo& dog = ClassOf<Dog>();
    const FieldInfo* legs = dog.FindField("legs");
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(legs->AttributesOf<reflected::Marker>().size(), 1u);     // the subclass is of the family
    EXPECT_EQ(legs->ExactAttributes<reflected::Marker>().size(), 0u);  // but not exactly a Marker
    EXPECT_NE(legs->FirstExact<reflected::SpecialMarker>(), nullptr);
    EXPECT_EQ(dog.FindField("weight")->FirstExact<reflected::Label>()->text, "kg");
    EXPECT_TRUE(dog.FindField("height")->Attributes().empty());
    // Class attributes include the bases'.
    ASSERT_EQ(dog.ClassAttributesOf<reflected::Label>().size(), 1u);
    EXPECT_EQ(dog.ClassAttributesOf<reflected::Label>()[0]->text, "animal");
    // Only Dog's own description adds a Marker; Animal contributes the Label found above.
    EXPECT_EQ(dog.ExactClassAttributes<reflected::Marker>().size(), 1u);
}

TEST(Reflection, BoxedReadingAndWritingWithWidening) {
    Dog dog;
    ObjectRef ref = ObjectRef::Of(dog);
    const ClassInfo& type = ClassOf<Dog>();
    EXPECT_EQ(type.FindField("legs")->Get(ref).ToText(), "4");
    EXPECT_EQ(type.FindField("legs")->Get(ref).Type()->Name(), "Int32");
    // 12.5 has an exact binary form, so the text has no rounding digits to allow for.
    EXPECT_EQ(type.FindField("weight")->Get(ref).ToText(), "12.5");
    EXPECT_EQ(type.FindField("friendly")->Get(ref).ToText(), "True");
    EXPECT_EQ(type.FindField("mood")->Get(ref).ToText(), "Cheerful");
    EXPECT_EQ(type.FindField("reach")->Get(ref).ToText(), "span");

    struct Case {
        const char* field;
        Box value;
        bool written;
    };
    // The cases run in order on the same dog, and each later check sees the sum of them. `name` is
    // first refused a number and then takes a text, which shows that a refusal does not block the
    // next write.
    const Case cases[] = {
        {"weight", Box::Of<int32_t>(7), true},         // an integer into a float
        {"height", Box::Of<float>(2.5f), true},        // a float into a double
        {"legs", Box::Of<float>(3.5f), false},         // never narrowed
        {"name", Box::Of<int32_t>(1), false},          // nor converted to text
        {"name", Box::Of<std::string>("Fido"), true},  //
        {"mood", Box::Of<int32_t>(1), false},          // an enumeration takes only its own type
        {"legs", Box(), false},                        // no value
    };
    for (const Case& c : cases) {
        EXPECT_EQ(type.FindField(c.field)->Set(ref, c.value), c.written) << c.field;
    }
    EXPECT_FLOAT_EQ(dog.weight, 7.0f);
    EXPECT_DOUBLE_EQ(dog.height, 2.5);
    // Still the default: the refused 3.5 was not cut down to 3.
    EXPECT_EQ(dog.legs, 4);
    EXPECT_EQ(dog.name, "Fido");
    EXPECT_EQ(dog.mood, reflected::Mood::Cheerful);
}

TEST(Reflection, ValueTypeIsTheRunTimeTypeOfWhatAHandlePointsTo) {
    Dog dog;
    Box tag = ClassOf<Dog>().FindField("tag")->Get(ObjectRef::Of(dog));
    // The pointee's run-time id is looked up among the remembered records. Were Circle not
    // registered, the lookup would fall back to the element type, Shape.
    EXPECT_EQ(tag.Type(), &TypeOf<reflected::Circle>());
    EXPECT_EQ(tag.StoredType(), &TypeOf<std::shared_ptr<reflected::Shape>>());
    EXPECT_EQ(&ClassOf<Dog>().FindField("tag")->DeclaredType(), &TypeOf<std::shared_ptr<reflected::Shape>>());
    dog.tag = nullptr;
    Box nothing = ClassOf<Dog>().FindField("tag")->Get(ObjectRef::Of(dog));
    // An empty handle is still a stored value, so the box has one; it is only the run-time type
    // that is null, as nothing is pointed to.
    EXPECT_TRUE(nothing.HasValue());
    EXPECT_EQ(nothing.Type(), nullptr);
}

TEST(Reflection, EnumerationNamesByValueAndParsing) {
    const TypeInfo& mood = TypeOf<reflected::Mood>();
    EXPECT_TRUE(mood.IsEnum());
    EXPECT_FALSE(TypeOf<int32_t>().IsEnum());
    EXPECT_EQ(mood.EnumMemberNames(), (std::vector<std::string>{"Cheerful", "Sleepy", "Calm"}));
    std::optional<Box> calm = mood.ParseEnum("Calm");
    ASSERT_TRUE(calm);
    EXPECT_EQ(*calm->As<reflected::Mood>(), reflected::Mood::Calm);
    // Matching is by exact name, so a difference in case is enough to give no value.
    EXPECT_FALSE(mood.ParseEnum("calm"));
    EXPECT_FALSE(TypeOf<int32_t>().ParseEnum("Calm"));
}

TEST(Reflection, JsonByFieldNameOverwritesOnlyNamedFields) {
    Dog dog;
    // Both numbers differ from Span's defaults of 0 and 1, so the written text must come from the
    // object.
    dog.reach = {0.25f, 2};
    dog.mood = reflected::Mood::Calm;
    json::OrderedJson written = ToJson(ObjectRef::Of(dog));
    // `tag` and `bark` are left out, the enumeration is written as its number, and inherited
    // fields come first.
    EXPECT_EQ(json::Dump(written), R"({"legs":4,"name":"Rex","weight":12.5,"height":0.5,"friendly":true,)"
                                   R"("mood":2,"reach":{"low":0.25,"high":2.0}})");

    Dog other;
    // Set away from the default of 4, so that a field left alone can be told from one that was
    // reset.
    other.legs = 3;
    auto parsed =
        json::ParseOrdered(R"({"weight": 3, "reach": {"high": 9}, "name": 5, "mood": 1, "legs": 1e40})");
    ASSERT_TRUE(parsed);
    // The count covers `weight`, `reach` and `mood`. The nested object counts once whatever it
    // holds, and the two values that do not fit, for `name` and `legs`, are not counted.
    EXPECT_EQ(ReadJson(ObjectRef::Of(other), *parsed), 3);
    EXPECT_FLOAT_EQ(other.weight, 3.0f);
    EXPECT_FLOAT_EQ(other.reach.low, 0.0f);  // not named in the nested object
    EXPECT_FLOAT_EQ(other.reach.high, 9.0f);
    EXPECT_EQ(other.name, "Rex");  // a number does not fit a text
    // JSON may give an enumeration as a number, unlike a boxed write, where an integer is refused.
    EXPECT_EQ(other.mood, reflected::Mood::Sleepy);
    EXPECT_EQ(other.legs, 3);  // out of range
}

struct Keeper : Behaviour {
    int32_t count = 1;
    static void DescribeFields(ClassBuilder<Keeper>& c) { c.Field<&Keeper::count>("count"); }
};

TEST(Reflection, AReferenceToARemovedComponentReadsNothing) {
    Device device;
    // Declared after the device, so it ends before the device does. The entity and its component
    // are created and destroyed within it.
    DeviceScope scope(&device);
    Keeper* keeper = Entity::Create("Keeper")->AddComponent<Keeper>();
    ObjectRef ref = ObjectRef::Of(*keeper);
    // For a component the identity is its instance id as text.
    EXPECT_EQ(ref.Identity(), std::to_string(keeper->InstanceId()));
    const FieldInfo* count = ClassOf<Keeper>().FindField("count");
    EXPECT_EQ(count->Get(ref).ToText(), "1");
    DestroyImmediate(keeper);
    // The reference outlives its target and has to notice that by itself; from here `keeper` must
    // not be dereferenced.
    EXPECT_FALSE(ref.IsAlive());
    // Reading gives an empty box, writing reports false and JSON sets no fields, so callers need
    // not ask IsAlive first.
    EXPECT_FALSE(count->Get(ref).HasValue());
    EXPECT_FALSE(count->Set(ref, Box::Of<int32_t>(2)));
    EXPECT_EQ(ReadJson(ref, *json::ParseOrdered(R"({"count":3})")), 0);
}

}  // namespace
}  // namespace platform::reflection
