/*
 * Checks the numbers and names of the object kinds, the template lookup by kind, and the casts
 * from a base event to its typed payloads. Each test builds its own lists or events by hand and
 * needs no device or scene.
 */
#include "pet/entry/SpawnableObjectDefinition.h"

#include <gtest/gtest.h>

#include "pet/entry/EventTypes.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/NameChangedEventData.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

TEST(SpawnableObjects, KindsKeepTheirNumbersAndNamesAndTheEmptyPadIs255) {
    struct Case {
        ObjectType type;
        int32_t value;
        const char* name;
    };
    // Each row ties a kind to its number and name, so renumbering or renaming one in the header
    // fails here.
    for (const Case& c :
         {Case{ObjectType::Rabbit, 0, "Rabbit"}, Case{ObjectType::Carrot, 1, "Carrot"},
          Case{ObjectType::Hole, 2, "Hole"}, Case{ObjectType::FetchToy, 3, "FetchToy"},
          Case{ObjectType::MagicFood, 4, "MagicFood"}, Case{ObjectType::DressupStand, 5, "DressupStand"},
          Case{ObjectType::LocationMarker, 6, "LocationMarker"}, Case{ObjectType::Unknown, 255, "Unknown"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int32_t>(c.type), c.value);
        EXPECT_EQ(platform::EnumToString(c.type), c.name);
    }
    // A value with no entry in the name table is given as its number in text.
    EXPECT_EQ(platform::EnumToString(static_cast<ObjectType>(7)), "7") << "7 is no kind";
    EXPECT_EQ(static_cast<int32_t>(EventTypes::AsEnum::WayfindCancel), EventTypes::EVT_GOTO_CANCEL);
    EXPECT_EQ(static_cast<int32_t>(EventTypes::AsEnum::DressupRequested), 0);
    EXPECT_EQ(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, 9);
}

TEST(SpawnableObjects, TheFirstDefinitionOfAKindGivesItsTemplateAndAMissingKindIsAnError) {
    // Rabbit is listed twice with different templates, so a lookup that took the last match would
    // return "SecondRabbit" and fail.
    const std::vector<SpawnableObjectDefinition> definitions = {
        {ObjectType::Carrot, "Carrot"}, {ObjectType::Rabbit, "Rabbit"}, {ObjectType::Rabbit, "SecondRabbit"}};
    platform::testing::LogCapture log;
    EXPECT_EQ(SpawnableObjectDefinition::TemplateFor(definitions, ObjectType::Rabbit), "Rabbit");
    EXPECT_EQ(SpawnableObjectDefinition::TemplateFor(definitions, ObjectType::Carrot), "Carrot");
    // Successful lookups log nothing, so the single line counted below must come from the missing
    // kind.
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(SpawnableObjectDefinition::TemplateFor(definitions, ObjectType::LocationMarker), std::nullopt);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "No prefab in set for type: LocationMarker");
    EXPECT_EQ(SpawnableObjectDefinition::FirstOfType(definitions, ObjectType::Unknown), nullptr);
}

TEST(EventPayloads, AListenerTakesOnlyThePayloadKindItExpects) {
    // Only the address matters: the last check compares it with the Source the event kept.
    int source = 0;
    KFEventData plain(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, &source);
    IntEventData state(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, &source, 2);
    NameChangedEventData name(EventTypes::EVT_NAME_SELECTION_CHANGED, &source, "Clover");

    // This event has the same id as the one named state, so the cast has to go by the payload's
    // kind and not by the id.
    EXPECT_EQ(AsIntEventData(plain), nullptr);
    EXPECT_EQ(AsIntEventData(name), nullptr);
    ASSERT_NE(AsIntEventData(state), nullptr);
    EXPECT_EQ(AsIntEventData(state)->Value, 2);
    EXPECT_EQ(AsNameChangedEventData(state), nullptr);
    ASSERT_NE(AsNameChangedEventData(name), nullptr);
    EXPECT_EQ(AsNameChangedEventData(name)->Value, "Clover");
    EXPECT_EQ(name.Source, &source);
}

}  // namespace
}  // namespace tessel
