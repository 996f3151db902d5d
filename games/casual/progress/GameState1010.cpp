/*
 * Adds two lists to the JSON of the base state. The names written in ToJson must match those read
 * in Parse. Parse calls ParseObject once and reads inherited and own members from that result, so
 * a bad text is logged once.
 */
#include "games/casual/progress/GameState1010.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace tessel {

platform::json::OrderedJson GameState1010::ToJson() const {
    platform::json::OrderedJson json = GameState::ToJson();
    using Writer = platform::json::OrderedJsonWriter;
    json["figures"] = Writer::ToValue(figures, platform::json::EnumAs::Number);
    json["figureRotations"] = Writer::ToValue(figureRotations, platform::json::EnumAs::Number);
    return json;
}

std::shared_ptr<GameState1010> GameState1010::Parse(std::string_view text) {
    auto state = std::make_shared<GameState1010>();
    const platform::json::Json json = ParseObject(text);
    state->ReadMembers(json);
    platform::json::JsonReader reader(json);
    reader.Read("figures", state->figures);
    reader.Read("figureRotations", state->figureRotations);
    return state;
}

}  // namespace tessel
