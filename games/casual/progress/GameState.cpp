/*
 * Keeps a game's score and board and turns them into JSON and back. Parse goes through
 * ParseObject, which replaces unreadable text with an empty object, so ReadMembers gets an object
 * in either case. ToJson and ReadMembers have to use the same member names, or a saved value is
 * lost on loading.
 */
#include "games/casual/progress/GameState.h"

#include <string>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/log/Log.h"

namespace tessel {

void GameState::SetScore(int32_t value) {
    score = value;
    if (score > topScore) {
        topScore = score;
    }
    StateUpdate.Invoke();
}

bool GameState::HasGameInProgress(int32_t width, int32_t height) const {
    // Checked before the casts: -5 by -5 would wrap around and multiply to 25, and 0 by 5 would
    // match an empty board.
    if (width <= 0 || height <= 0) {
        return false;
    }
    return field.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
}

platform::json::OrderedJson GameState::ToJson() const {
    platform::json::OrderedJsonWriter writer;
    writer.Write("score", score);
    writer.Write("topScore", topScore);
    writer.Write("field", field);
    return writer.Take();
}

void GameState::ReadMembers(const platform::json::Json& json) {
    platform::json::JsonReader reader(json);
    reader.Read("score", score);
    reader.Read("topScore", topScore);
    reader.Read("field", field);
}

platform::json::Json GameState::ParseObject(std::string_view text) {
    std::string error;
    std::optional<platform::json::Json> json = platform::json::Parse(text, &error);
    if (!json || !json->is_object()) {
        platform::Log::Warning("A saved casual game could not be read and starts afresh: " +
                               (json ? std::string("not a JSON object") : error));
        return platform::json::Json::object();
    }
    return *json;
}

std::shared_ptr<GameState> GameState::Parse(std::string_view text) {
    auto state = std::make_shared<GameState>();
    state->ReadMembers(ParseObject(text));
    return state;
}

}  // namespace tessel
