#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/text/EnumNames.h"
#include "toolkit/tweaker/TweakableCallback.h"
#include "toolkit/tweaker/example/TweakableDataStructure.h"
#include "toolkit/util/MinMaxFloatPair.h"

// The example object of the tweak panels: two pages, a class label and a field for every widget
// kind, one of them a nested record.
class TweakValueSourceObject : public platform::Behaviour {
public:
    enum class TestValEnum : int32_t { Crazy = 0, Wacky = 1, Unknown = 2 };

    TestValEnum EnumVal = TestValEnum::Wacky;
    float Val1 = 7;
    int32_t IntVal = 5;
    std::string Val2 = "Simple Minded";
    std::string Val3 = "Fabulous";
    bool usePercent = false;
    int32_t IntVal4 = 5;
    float floatChoice = 5;
    int32_t anyInt = 123;
    float someFLoat = 3.1415f;
    Kettleforge::MinMaxFloatPair testFloat{3, 27};
    Kettleforge::Tweaker::Tests::TweakableDataStructure ExampleStructure;
    // The two callback kinds: one logs the values, one adds the typed number to Val1.
    Kettleforge::Tweaker::TweakableCallback LogValues;
    Kettleforge::Tweaker::TweakableCallbackFloat AddToVal1;

    TweakValueSourceObject();

    static void DescribeFields(platform::reflection::ClassBuilder<TweakValueSourceObject>& c);
};

template <>
struct platform::EnumNames<TweakValueSourceObject::TestValEnum> {
    using T = TweakValueSourceObject::TestValEnum;
    static constexpr platform::EnumEntry<T> entries[] = {
        {T::Crazy, "Crazy"}, {T::Wacky, "Wacky"}, {T::Unknown, "Unknown"}};
};
