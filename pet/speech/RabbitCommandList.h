#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pet/rabbit/QuibblyCommand.h"

namespace tessel {

// The voice commands of the playtime interpreter as data: a JSON object whose "commands" list holds
// one object per command, with the command's name ("HOP") under "Command", its "TriggerWords",
// "TriggerPhrases", "DisplayStringOverride", "DisplayStyle" ("Horizontal" or "Curved"), "YOffset",
// "ColorOverride" (four numbers, r g b a), "FadeOutTime" and "RequiresSpecificRabbit".
struct RabbitCommandList {
    static constexpr const char* kResourcePath = "Pet/RabbitCommands.json";

    std::vector<QuibblyCommand> commands;
    // One line per entry or member that could not be read (that entry is left out).
    std::vector<std::string> errors;

    static RabbitCommandList FromJsonText(std::string_view text);
    // The shipped list; the errors name what was wrong with it.
    static RabbitCommandList Shipped();
};

}  // namespace tessel
