/*
 * Converts the saved rabbit and its root record to and from JSON, and applies the rules for the
 * need levels and the hat id. Each FromJson starts from a default record and fills it by key, so
 * the keys read here must match those the ToJson functions write. PlayerState holds its rabbit as
 * a nested record under a single key.
 */
#include "pet/entry/RabbitState.h"

#include <algorithm>
#include <utility>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace tessel {

using platform::json::JsonReader;
using platform::json::NameMatch;

// The need levels and lastUpdated are not parameters, so a rabbit made here starts with all needs
// at 1.0 and a time of 0.0.
RabbitState::RabbitState(int32_t seed, std::string rabbitName, std::string rabbitGuid, std::string hat,
                         bool customName)
    : name(std::move(rabbitName)),
      guid(std::move(rabbitGuid)),
      randomSeed(seed),
      hasCustomName(customName),
      hatId(std::move(hat)) {}

const std::string& RabbitState::HatId() {
    // The default is written back into the member, which is why this getter is not const.
    if (hatId.empty()) {
        hatId = "0";
    }
    return hatId;
}

void RabbitState::ChangeStat(StateType type, float amount) {
    // A type outside the three kinds gives null, and the call then changes nothing.
    double* level = type == StateType::Food        ? &food
                    : type == StateType::Water     ? &water
                    : type == StateType::Happiness ? &happiness
                                                   : nullptr;
    // From 0.5, adding 0.75 gives 1.25 and stores 1.0; adding -0.75 gives -0.25 and stores 0.0.
    if (level) {
        *level = std::clamp(*level + amount, 0.0, 1.0);
    }
}

RabbitState RabbitState::FromJson(const platform::json::Json& json) {
    RabbitState rabbit;
    JsonReader reader(json, NameMatch::Exact);
    reader.Read("food", rabbit.food);
    reader.Read("water", rabbit.water);
    reader.Read("happiness", rabbit.happiness);
    reader.Read("lastUpdated", rabbit.lastUpdated);
    reader.Read("name", rabbit.name);
    reader.Read("guid", rabbit.guid);
    reader.Read("randomSeed", rabbit.randomSeed);
    reader.Read("hasCustomName", rabbit.hasCustomName);
    reader.Read("hatId", rabbit.hatId);
    return rabbit;
}

platform::json::OrderedJson RabbitState::ToJson() const {
    platform::json::OrderedJsonWriter writer;
    // The writes follow the order in which the struct declares its members.
    writer.Write("food", food);
    writer.Write("water", water);
    writer.Write("happiness", happiness);
    writer.Write("lastUpdated", lastUpdated);
    writer.Write("name", name);
    writer.Write("guid", guid);
    writer.Write("randomSeed", randomSeed);
    writer.Write("hasCustomName", hasCustomName);
    writer.Write("hatId", hatId);
    return writer.Take();
}

PlayerState PlayerState::FromJson(const platform::json::Json& json) {
    PlayerState state;
    JsonReader reader(json, NameMatch::Exact);
    reader.Read("rabbitState", state.rabbitState);
    return state;
}

platform::json::OrderedJson PlayerState::ToJson() const {
    platform::json::OrderedJsonWriter writer;
    writer.Write("rabbitState", rabbitState);
    return writer.Take();
}

}  // namespace tessel
