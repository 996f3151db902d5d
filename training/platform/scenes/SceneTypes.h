/*
 * Defines two enums with explicit int32_t values and, for each, a constexpr table that pairs its
 * values with their names.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.h"

namespace tessel {

// What a game scene is doing.
enum class SceneStatusType : int32_t { Default = 0, Game = 1, Tutorial = 2 };

// How a paused game goes on.
enum class ResumeActionType : int32_t { Resume = 0, Restart = 1, HowToPlay = 2, SkipHowToPlay = 3, Exit = 4 };

}  // namespace tessel

// The specializations stand outside namespace tessel, because one can only be declared in a
// namespace that encloses platform.
template <>
struct platform::EnumNames<tessel::SceneStatusType> {
    using E = tessel::SceneStatusType;
    // A new enum value needs its own entry here; the language does not tie the table to the enum.
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::Default, "Default"}, {E::Game, "Game"}, {E::Tutorial, "Tutorial"}};
};

template <>
struct platform::EnumNames<tessel::ResumeActionType> {
    using E = tessel::ResumeActionType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::Resume, "Resume"},
                                                         {E::Restart, "Restart"},
                                                         {E::HowToPlay, "HowToPlay"},
                                                         {E::SkipHowToPlay, "SkipHowToPlay"},
                                                         {E::Exit, "Exit"}};
};
