/*
 * Reads the rabbit's voice commands from JSON text into typed entries, collecting errors beside
 * them instead of throwing them away. Shipped loads the text from resources and hands it to
 * FromJsonText, which converts the entries one at a time, so a bad entry costs only itself.
 * Callers must look at errors as well as commands, because a list can hold both.
 */
#include "pet/speech/RabbitCommandList.h"

#include <optional>

#include "platform/json/JsonReader.h"
#include "platform/resources/Resources.h"

namespace tessel {
namespace {

using platform::json::Json;
using platform::json::JsonReader;

// The match is exact and case-sensitive: "curved" gives no style, and CommandFrom then rejects the
// whole entry.
std::optional<WordDisplayStyle> StyleNamed(const std::string& name) {
    if (name == "Horizontal") {
        return WordDisplayStyle::Horizontal;
    }
    if (name == "Curved") {
        return WordDisplayStyle::Curved;
    }
    return std::nullopt;
}

std::optional<platform::Color> ColorFrom(const Json& value) {
    // Only the count and type are checked, not the range: [1, 0.5, 0, 1] passes, [1, 0.5, 0]
    // fails, and [2, 0, 0, 1] is taken as it stands.
    if (!value.is_array() || value.size() != 4) {
        return std::nullopt;
    }
    for (const Json& channel : value) {
        if (!channel.is_number()) {
            return std::nullopt;
        }
    }
    return platform::Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                           value[3].get<float>());
}

// The command, or the reason it cannot be read.
std::optional<QuibblyCommand> CommandFrom(const Json& entry, std::string& error) {
    JsonReader reader(entry);
    std::string name;
    reader.Read("Command", name);
    // The name is resolved first because the later error messages begin with it.
    std::optional<QuibblyCommand::CommandType> type = QuibblyCommand::FromName(name);
    if (!type) {
        error = "unknown command \"" + name + "\"";
        return std::nullopt;
    }
    QuibblyCommand command;
    command.Command = *type;
    reader.Read("TriggerWords", command.TriggerWords);
    reader.Read("TriggerPhrases", command.TriggerPhrases);
    reader.Read("DisplayStringOverride", command.DisplayStringOverride);
    reader.Read("YOffset", command.YOffset);
    reader.Read("FadeOutTime", command.FadeOutTime);
    reader.Read("RequiresSpecificRabbit", command.RequiresSpecificRabbit);
    std::string style = "Horizontal";
    reader.Read("DisplayStyle", style);
    std::optional<WordDisplayStyle> displayStyle = StyleNamed(style);
    if (!displayStyle) {
        error = name + ": unknown display style \"" + style + "\"";
        return std::nullopt;
    }
    command.DisplayStyle = *displayStyle;
    if (const Json* color = reader.Find("ColorOverride")) {
        std::optional<platform::Color> parsed = ColorFrom(*color);
        if (!parsed) {
            error = name + ": ColorOverride needs four numbers";
            return std::nullopt;
        }
        command.ColorOverride = *parsed;
    }
    // Read problems gather in the reader and are checked last, so an unknown style or bad colour
    // is reported ahead of them. Only the first one is passed on.
    if (!reader.Ok()) {
        error = name + ": " + reader.Errors().front();
        return std::nullopt;
    }
    return command;
}

}  // namespace

RabbitCommandList RabbitCommandList::FromJsonText(std::string_view text) {
    RabbitCommandList list;
    std::string parseError;
    std::optional<Json> parsed = platform::json::Parse(text, &parseError);
    // The order matters: each test relies on the one before it. Text that fails to parse and valid
    // JSON of the wrong shape get different messages, while an empty "commands" array gives an
    // empty list with no error.
    if (!parsed || !parsed->is_object() || !parsed->contains("commands") ||
        !(*parsed)["commands"].is_array()) {
        list.errors.push_back(parsed ? std::string("no \"commands\" list") : "not JSON: " + parseError);
        return list;
    }
    size_t index = 0;
    for (const Json& entry : (*parsed)["commands"]) {
        std::string error;
        if (std::optional<QuibblyCommand> command = CommandFrom(entry, error)) {
            list.commands.push_back(std::move(*command));
        } else {
            list.errors.push_back("command " + std::to_string(index) + ": " + error);
        }
        // Counts rejected entries too, so the number is the zero-based place in the JSON. If the
        // second of three is bad, the error says "command 1" and commands holds two.
        ++index;
    }
    return list;
}

RabbitCommandList RabbitCommandList::Shipped() {
    std::optional<std::string> text = platform::Resources::LoadText(kResourcePath);
    if (!text) {
        // A missing resource comes back as an empty list with one error, the same form as a parse
        // failure.
        RabbitCommandList missing;
        missing.errors.push_back(std::string(kResourcePath) + " is missing");
        return missing;
    }
    return FromJsonText(*text);
}

}  // namespace tessel
