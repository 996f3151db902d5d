#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace tessel {

// How a spoken word is laid out in 3D letters.
enum class WordDisplayStyle : int32_t { Horizontal = 0, Curved = 1 };

// One command the user can give the rabbit by voice: the words that trigger it and how the word
// shows while it flies to the rabbit.
struct QuibblyCommand {
    enum class CommandType : int32_t {
        HIDE = 0,
        HOP = 1,
        RUN_AROUND = 2,
        GOODBYE = 3,
        GROW = 4,
        SHRINK = 5,
        PLAY_DEAD = 6,
        BECKON = 7,
        SLEEP = 8,
        DIG = 9,
        WAKE_UP = 10,
        FOLLOW = 11,
        HAPPY_EASTER = 12,
        DEBUGGING_ON = 13,
        DEBUGGING_OFF = 14,
        STAY_PUT = 15,
        HAPPY_AWARD = 16,
        ADD_MARKER = 17,
        NAME_RABBIT = 18,
        GOTO_LOCATION = 19,
        MESH_ON = 20,
        MESH_OFF = 21,
        RABBIT_INVISIBLE = 22,
        RABBIT_VISIBLE = 23,
    };
    static constexpr int32_t kCommandTypeCount = 24;

    std::vector<std::string> TriggerWords;
    std::vector<std::string> TriggerPhrases;
    std::string DisplayStringOverride;
    WordDisplayStyle DisplayStyle = WordDisplayStyle::Horizontal;
    float YOffset = 0.3f;
    platform::Color ColorOverride;
    float FadeOutTime = 1.0f;
    CommandType Command = CommandType::HIDE;
    bool RequiresSpecificRabbit = true;

    static std::string_view Name(CommandType command);
    // The command of a name as Name gives it (exact case), if any.
    static std::optional<CommandType> FromName(std::string_view name);
};

}  // namespace tessel
