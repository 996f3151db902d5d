/*
 * Describes an example component and its nested record to the tweak panels, and wires the
 * component's two callbacks. Small factory functions wrap each attribute in a shared pointer, and
 * the two DescribeFields methods hand the fields to a ClassBuilder together with those attributes.
 * The pages list group names, and each field label of the component repeats one of these names, so
 * a group renamed in one place has to be renamed in the other. The constructor's lambdas work on
 * the live members, so they see values changed after construction.
 */
#include "toolkit/tweaker/example/TweakValueSourceObject.h"

#include <memory>

#include "platform/log/Log.h"
#include "platform/reflection/ClassBuilder.h"
#include "toolkit/tweaker/TweakableAttributes.h"

namespace Kettleforge::Tweaker::Tests {

namespace {

std::shared_ptr<TweakableFieldLabelsAttribute> TweakLabels(std::string label, std::string group,
                                                           int32_t order) {
    return std::make_shared<TweakableFieldLabelsAttribute>(std::move(label), std::move(group), order);
}

// Arguments come as minimum, then maximum. The same attribute serves a single number and a pair:
// TweakRange(0, 20) goes with the float Val1, TweakRange(0, 30) with the MinMaxFloatPair
// testFloat.
std::shared_ptr<TweakableRangeAttribute> TweakRange(float min, float max, bool wholeNumbersOnly = false) {
    auto range = std::make_shared<TweakableRangeAttribute>();
    range->SetMax(max);
    range->SetMin(min);
    range->WholeNumbersOnly = wholeNumbersOnly;
    return range;
}

std::shared_ptr<TweakableChoiceListAttribute> TweakChoices(std::vector<std::string> values) {
    return std::make_shared<TweakableChoiceListAttribute>(std::move(values));
}

std::shared_ptr<TweakablePageAttribute> TweakPage(std::string name, std::vector<std::string> groups) {
    auto page = std::make_shared<TweakablePageAttribute>(std::move(name));
    page->SetGroupsInOrder(std::move(groups));
    return page;
}

}  // namespace

// ActorType gets neither range nor choices, because its EnumNames entries already supply the texts
// to pick from. The default values lie inside the ranges given here: 0 to 1 within 0 to 5, and
// 0.25 within 0 to 2.
void TweakableDataStructure::DescribeFields(platform::reflection::ClassBuilder<TweakableDataStructure>& c) {
    c.WithAttribute(std::make_shared<TweakableClassLabelAttribute>("Spawner"));
    c.Field<&TweakableDataStructure::MinMaxSpawnBase>(
         "MinMaxSpawnBase", {TweakLabels("Spawn every (s)", "", 0), TweakRange(0, 5)})
        .Field<&TweakableDataStructure::IncreasePerLevel>(
            "IncreasePerLevel", {TweakRange(0, 2), TweakLabels("More per level", "", 1)})
        .Field<&TweakableDataStructure::ActorType>("ActorType", {TweakLabels("Actor", "", 2)});
}

}  // namespace Kettleforge::Tweaker::Tests

using namespace Kettleforge::Tweaker::Tests;

// Both lambdas capture this, so a copy of a callback, such as the one a button widget keeps, still
// acts on this object and must not be called once the object is gone.
TweakValueSourceObject::TweakValueSourceObject() {
    // std::to_string prints a float with six decimals, so the defaults log as "Speed 7.000000,
    // Count 5".
    LogValues.call = [this] {
        platform::Log::Info("Example values: Speed " + std::to_string(Val1) + ", Count " +
                            std::to_string(IntVal));
    };
    AddToVal1.call = [this](float f) { Val1 += f; };
}

void TweakValueSourceObject::DescribeFields(platform::reflection::ClassBuilder<TweakValueSourceObject>& c) {
    // The first page holds one field of every widget kind.
    c.WithAttribute(std::make_shared<Kettleforge::Tweaker::TweakableClassLabelAttribute>("Example"))
        .WithAttribute(TweakPage("Main", {"Basics", "Actions"}))
        .WithAttribute(TweakPage("More", {"Choices", "Text", "Spawning"}));
    // The number in each label is the position within its group, not the order of registration:
    // Basics reads Mood 0, Count 1, Speed 2, Delay 3, Name 4. Choices are texts even for number
    // fields, and a dropdown looks up the current value by its text, so a default should be among
    // them, as 5 is in "1", "5", "10".
    c.Field<&TweakValueSourceObject::EnumVal>("EnumVal", {TweakLabels("Mood", "Basics", 0)})
        .Field<&TweakValueSourceObject::Val1>("Val1", {TweakLabels("Speed", "Basics", 2), TweakRange(0, 20)})
        .Field<&TweakValueSourceObject::IntVal>("IntVal",
                                                {TweakLabels("Count", "Basics", 1), TweakRange(0, 10)})
        .Field<&TweakValueSourceObject::Val2>("Val2", {TweakLabels("Name", "Basics", 4)})
        .Field<&TweakValueSourceObject::Val3>(
            "Val3", {TweakLabels("Style", "Choices", 0), TweakChoices({"Fabulous", "Plain", "Bold"})})
        .Field<&TweakValueSourceObject::usePercent>("usePercent", {TweakLabels("Use percent", "Choices", 1)})
        .Field<&TweakValueSourceObject::IntVal4>(
            "IntVal4", {TweakLabels("Level", "Choices", 2), TweakChoices({"1", "5", "10"})})
        .Field<&TweakValueSourceObject::floatChoice>(
            "floatChoice", {TweakLabels("Scale", "Choices", 3), TweakChoices({"0.5", "1", "5"})})
        .Field<&TweakValueSourceObject::anyInt>("anyInt", {TweakLabels("Any number", "Text", 0)})
        .Field<&TweakValueSourceObject::someFLoat>("someFLoat", {TweakLabels("Any decimal", "Text", 1)})
        .Field<&TweakValueSourceObject::testFloat>("testFloat",
                                                   {TweakLabels("Delay (s)", "Basics", 3), TweakRange(0, 30)})
        .Field<&TweakValueSourceObject::ExampleStructure>("ExampleStructure",
                                                          {TweakLabels("Spawner", "Spawning", 0)})
        .Field<&TweakValueSourceObject::LogValues>("LogValues", {TweakLabels("Log values", "Actions", 0)})
        .Field<&TweakValueSourceObject::AddToVal1>("AddToVal1", {TweakLabels("Add to speed", "Actions", 1)});
}
