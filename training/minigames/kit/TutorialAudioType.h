#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text/EnumNames.h"

namespace Mindloft::MiniGames {

// The kind of a tutorial voice line.
enum class TutorialAudioType : int32_t {
    NotDefined = 0,
    Instruction = 1,
    Success = 2,
    Error = 3,
    Idle = 4,
    Trigger = 5,
};

// The letter codes that label a tutorial's voice files.
struct TutorialAudioTypeHelper {
    // "i", "s", "e", "id" and "t", compared exactly; anything else is NotDefined.
    static TutorialAudioType GetType(std::string_view code);
};

}  // namespace Mindloft::MiniGames

template <>
struct platform::EnumNames<Mindloft::MiniGames::TutorialAudioType> {
    using E = Mindloft::MiniGames::TutorialAudioType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::NotDefined, "NotDefined"},
                                                         {E::Instruction, "Instruction"},
                                                         {E::Success, "Success"},
                                                         {E::Error, "Error"},
                                                         {E::Idle, "Idle"},
                                                         {E::Trigger, "Trigger"}};
};
