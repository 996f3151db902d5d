/*
 * Turns a command into its name and a name back into its command, both through one table.
 */
#include "pet/rabbit/QuibblyCommand.h"

#include <array>

namespace tessel {
namespace {

// Indexed by the value of CommandType, so the order must match the enum: entry 9 is DIG.
constexpr std::array<std::string_view, QuibblyCommand::kCommandTypeCount> kNames = {
    "HIDE",     "HOP",         "RUN_AROUND",       "GOODBYE",        "GROW",
    "SHRINK",   "PLAY_DEAD",   "BECKON",           "SLEEP",          "DIG",
    "WAKE_UP",  "FOLLOW",      "HAPPY_EASTER",     "DEBUGGING_ON",   "DEBUGGING_OFF",
    "STAY_PUT", "HAPPY_AWARD", "ADD_MARKER",       "NAME_RABBIT",    "GOTO_LOCATION",
    "MESH_ON",  "MESH_OFF",    "RABBIT_INVISIBLE", "RABBIT_VISIBLE",
};

}  // namespace

std::string_view QuibblyCommand::Name(CommandType command) {
    const auto index = static_cast<size_t>(command);
    // A negative value becomes a huge size_t, so this one comparison catches values on both sides
    // of the range.
    return index < kNames.size() ? kNames[index] : std::string_view("UNKNOWN");
}

std::optional<QuibblyCommand::CommandType> QuibblyCommand::FromName(std::string_view name) {
    for (size_t index = 0; index < kNames.size(); ++index) {
        if (kNames[index] == name) {
            return static_cast<CommandType>(index);
        }
    }
    return std::nullopt;
}

}  // namespace tessel
