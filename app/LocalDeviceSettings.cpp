/*
 * Converts the settings record from and to JSON, one key per member. Reading leaves a missing
 * member without a value and writing leaves such a member out, so unset and false stay distinct
 * both ways.
 */
#include "app/LocalDeviceSettings.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace tessel {

// One bad member does not stop the rest: "Multiplayer": "yes" leaves that flag without a value and
// adds an error, and the other keys are still read.
LocalDeviceSettings LocalDeviceSettings::FromJson(const platform::json::Json& json,
                                                  std::vector<std::string>* unread) {
    LocalDeviceSettings settings;
    platform::json::JsonReader reader(json);
    reader.Read("AvatarId", settings.AvatarId);
    reader.Read("Username", settings.Username);
    reader.Read("Multiplayer", settings.Multiplayer);
    reader.Read("Murmelhop", settings.Murmelhop);
    reader.Read("Zindle", settings.Zindle);
    reader.Read("Wander", settings.Wander);
    reader.Read("TesselGames", settings.TesselGames);
    reader.Read("MemoryWall", settings.MemoryWall);
    // The reader gathers errors as it goes, so they are copied after the last Read. The assignment
    // replaces whatever the caller's list held.
    if (unread != nullptr) {
        *unread = reader.Errors();
    }
    return settings;
}

platform::json::OrderedJson LocalDeviceSettings::ToJson() const {
    using platform::json::Omit;
    platform::json::OrderedJsonWriter writer;
    writer.Write("AvatarId", AvatarId, Omit::IfNull);
    writer.Write("Username", Username, Omit::IfNull);
    writer.Write("Multiplayer", Multiplayer, Omit::IfNull);
    writer.Write("Murmelhop", Murmelhop, Omit::IfNull);
    writer.Write("Zindle", Zindle, Omit::IfNull);
    writer.Write("Wander", Wander, Omit::IfNull);
    writer.Write("TesselGames", TesselGames, Omit::IfNull);
    writer.Write("MemoryWall", MemoryWall, Omit::IfNull);
    return writer.Take();
}

}  // namespace tessel
