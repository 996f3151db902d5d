#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"
#include "toolkit/util/MinMaxFloatPair.h"

namespace platform::reflection {
template <class T>
class ClassBuilder;
}

namespace Kettleforge::Tweaker::Tests {

enum class ActorType : int32_t { SomeActor = 1, AnotherGuy = 2, ThirdWheel = 3 };

// A plain record inside the example component: its fields are tweaked through the field that holds it.
struct TweakableDataStructure {
    MinMaxFloatPair MinMaxSpawnBase{0, 1};
    float IncreasePerLevel = 0.25f;
    Tests::ActorType ActorType = Tests::ActorType::SomeActor;

    static void DescribeFields(platform::reflection::ClassBuilder<TweakableDataStructure>& c);
};

}  // namespace Kettleforge::Tweaker::Tests

template <>
struct platform::EnumNames<Kettleforge::Tweaker::Tests::ActorType> {
    using T = Kettleforge::Tweaker::Tests::ActorType;
    static constexpr platform::EnumEntry<T> entries[] = {
        {T::SomeActor, "SomeActor"}, {T::AnotherGuy, "AnotherGuy"}, {T::ThirdWheel, "ThirdWheel"}};
};
