/*
 * Runs the showing rules against the local data of a device made for each test, then feeds the
 * list reader good and bad JSON. The counting tests rely on the stored count starting at zero and
 * on reminders with the same PrefsKey sharing it. The list tests check both what is kept and how
 * the error line begins.
 */
#include "pet/speech/ReminderSettings.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/testing/TempDir.h"
#include "toolkit/data/LocalData.h"

namespace tessel {
namespace {

// The key here must match the one Stored() reads. Two reminders made by this helper share one
// count, which is how a test plays several visits.
ReminderSettings NameReminder() {
    ReminderSettings reminder;
    reminder.Id = ReminderType::RabbitNameReminder;
    reminder.PrefsKey = "ReminderTestName";
    reminder.PlaytimeRequired = 30.0f;
    reminder.IdleTimeRequired = 10.0f;
    reminder.NumberOfRemindersLifetime = 2;
    return reminder;
}

class ReminderSettingsTest : public ::testing::Test {
protected:
    int32_t Stored() { return Kettleforge::LocalData::Instance()->GetInt("ReminderTestName", 0); }

    // Declared before the scope, which holds its address and so has to be destroyed first.
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(ReminderSettingsTest, BothTimesMustBeStrictlyPastWhatTheReminderAsks) {
    ReminderSettings reminder = NameReminder();
    reminder.Initialize();
    struct Case {
        float play;
        float idle;
        bool due;
    };
    // Play of exactly 30 and idle of exactly 10 each fail alone; 30.01 with 10.01 passes; long
    // play cannot make up for no idle time.
    for (const Case& c : {Case{30.0f, 11.0f, false}, Case{31.0f, 10.0f, false}, Case{30.01f, 10.01f, true},
                          Case{100.0f, 0.0f, false}}) {
        SCOPED_TRACE(::testing::Message() << "play " << c.play << ", idle " << c.idle);
        EXPECT_EQ(reminder.IsTimeToShow(c.play, c.idle), c.due);
    }
    reminder.CanShow = false;
    EXPECT_FALSE(reminder.IsTimeToShow(100.0f, 100.0f));
}

TEST_F(ReminderSettingsTest, EachShowingIsCountedOnceAndASpentCountNeverShowsAgain) {
    // A new object stands for a new visit. The first finds 0 stored and leaves 1, the second finds
    // 1 < 2 and leaves 2.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ReminderSettings reminder = NameReminder();
        reminder.Initialize();
        EXPECT_TRUE(reminder.CanShow);
        reminder.SetHasShown(true);
        reminder.SetHasShown(true);
        EXPECT_FALSE(reminder.CanShow);
        EXPECT_EQ(Stored(), visit + 1) << "a repeated true counts nothing more";
    }
    // The third visit finds 2 stored, so Initialize closes it at once.
    ReminderSettings spent = NameReminder();
    spent.Initialize();
    EXPECT_FALSE(spent.CanShow);
    EXPECT_TRUE(spent.HasShown());
    EXPECT_FALSE(spent.IsTimeToShow(1000.0f, 1000.0f));
}

TEST_F(ReminderSettingsTest, DoneWithoutShowingCountsNothing) {
    ReminderSettings reminder = NameReminder();
    reminder.Initialize();
    reminder.MarkCantShowWithoutRecording();
    EXPECT_FALSE(reminder.CanShow);
    EXPECT_TRUE(reminder.HasShown());
    // hasShown is already true, so this is no change and the count stays at 0.
    reminder.SetHasShown(true);
    EXPECT_EQ(Stored(), 0);
}

TEST_F(ReminderSettingsTest, ItsTextFormNamesItsKindStateAndTimes) {
    ReminderSettings reminder = NameReminder();
    reminder.Initialize();
    // The flags print capitalised and whole times without decimals.
    EXPECT_EQ(reminder.ToString(),
              "Setting:RabbitNameReminder; HasShown: False; CanShow:True; Min-Play: 30; Min-Idle:10");
}

TEST(ReminderList, TheShippedRemindersAreANameAndAVideoReminderThatReadWithoutErrors) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    std::vector<std::string> errors;
    std::vector<ReminderSettings> shipped = ReminderSettings::Shipped(errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(shipped.size(), 2u);
    EXPECT_EQ(shipped[0].Id, ReminderType::RabbitNameReminder);
    EXPECT_TRUE(shipped[0].UsesMicrophoneArrow);
    EXPECT_NE(shipped[0].ReminderMessage.find("{0}"), std::string::npos);
    EXPECT_EQ(shipped[1].Id, ReminderType::VideoReminder);
    EXPECT_TRUE(shipped[1].UsesVideoArrow);
    EXPECT_NE(shipped[0].PrefsKey, shipped[1].PrefsKey) << "each counts under a key of its own";
}

TEST(ReminderList, AnEntryThatCannotBeReadIsLeftOutAndNamed) {
    struct Case {
        const char* json;
        size_t kept;
        const char* error;
    };
    // In the first case "soon" is no number, so entry 0 drops out, while {"Id": 1} stays with
    // defaults for the rest. The last two fail as a whole list, so their line carries no entry
    // number.
    const Case cases[] = {
        {R"({"reminders": [{"Id": "RabbitNameReminder", "PlaytimeRequired": "soon"}, {"Id": 1}]})", 1,
         "reminder 0: "},
        {R"({"reminders": [{"ReminderMessage": "Hello {1}"}]})", 0, "reminder 0: the message"},
        {R"({"reminders": 3})", 0, "no \"reminders\" list"},
        {"not json", 0, "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> errors;
        std::vector<ReminderSettings> read = ReminderSettings::ListFromJsonText(c.json, errors);
        EXPECT_EQ(read.size(), c.kept);
        ASSERT_EQ(errors.size(), 1u);
        // A find that may match only at position 0 is a prefix check, leaving the rest of the
        // message free.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
}

}  // namespace
}  // namespace tessel
