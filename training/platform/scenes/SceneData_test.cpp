/*
 * Checks the records passed between scenes: the defaults of a fresh result, the shift between
 * stored and read levels, the play time and the order of added moments. The play time test sets
 * its own clock and time zone, so the expected times can be written as exact strings.
 */
#include <gtest/gtest.h>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "training/platform/scenes/SceneData.h"

namespace tessel {
namespace {

// A minimal moment whose data carries the turn number as its second entry, so that two moments can
// be told apart.
class TurnMoment : public IGameMoment {
public:
    explicit TurnMoment(int turn) : m_Turn(turn) {}
    int32_t GetActionId() const override { return 2; }
    platform::DateTime GetTimestamp() const override { return {}; }
    Data GetData() const override { return {{"Success", "1"}, {"Turn", std::to_string(m_Turn)}}; }

private:
    int m_Turn;
};

TEST(SceneDataTest, LevelsAreStoredFromZeroAndReadFromOne) {
    SceneDataFromGame fresh;
    EXPECT_FALSE(fresh.FromSceneName());
    EXPECT_EQ(fresh.CurrentLevel(), 1);
    EXPECT_EQ(fresh.MaxLevelReached(), 1);
    EXPECT_FALSE(fresh.TutorialFinished());
    EXPECT_FALSE(fresh.GetMoments());

    // Stored 4 must read as 5: the setters keep the value as given and the getters add one.
    for (auto [stored, read] : {std::pair{0, 1}, std::pair{4, 5}}) {
        SceneDataFromGame result;
        result.SetCurrentLevel(stored);
        result.SetMaxLevelReached(stored);
        EXPECT_EQ(result.CurrentLevel(), read);
        EXPECT_EQ(result.MaxLevelReached(), read);
    }

    SceneDataToGame input("MemoryWall", std::string("GameSessionController"));
    input.LevelStart = -1;
    EXPECT_EQ(input.GameSceneName, "MemoryWall");
    EXPECT_EQ(input.FromSceneName(), "GameSessionController");
    EXPECT_FALSE(input.TutorialFinished);
    EXPECT_FALSE(input.InWOD);
}

TEST(SceneDataTest, PlayTimeRunsFromCreationToTheLastEnd) {
    platform::Device device;
    platform::DeviceCalendar::Of(device).SetUtcNow(
        *platform::DeviceCalendar::ParseInstant("2026-07-01T10:00:00Z"));
    ASSERT_TRUE(platform::DeviceCalendar::Of(device).SetTimeZone("Europe/Berlin"));
    SceneDataFromGame result;
    // Built inside Run so that the constructor reads this device's calendar; the assignment
    // replaces the start time taken by the declaration above.
    device.Run([&] { result = SceneDataFromGame(); });
    // 10:00 UTC is 12:00 in Berlin in July, when summer time is two hours ahead.
    EXPECT_EQ(result.TimestampStart.ToString(), "2026-07-01 12:00:00");
    EXPECT_LT(result.PlayTime().TotalSeconds(), 0.0);  // End never called: the end is year 1

    device.Advance(30.0, 10.0);
    device.Run([&] { result.End(); });
    // The first End stood at 30 s; after 90 s more the second one replaces it with 120 s, which is
    // 12:02:00.
    device.Advance(90.0, 10.0);
    device.Run([&] { result.End(); });
    EXPECT_EQ(result.TimestampEnd.ToString(), "2026-07-01 12:02:00");
    EXPECT_NEAR(result.PlayTime().TotalSeconds(), 120.0, 0.05);

    result.TutorialPlayCount = 1;
    result.TutorialFinishCount = 1;
    EXPECT_TRUE(result.TutorialFinished());
    result.AddMoment(std::make_shared<TurnMoment>(1));
    result.AddMoment(std::make_shared<TurnMoment>(2));
    ASSERT_TRUE(result.GetMoments());
    ASSERT_EQ(result.GetMoments()->size(), 2u);
    EXPECT_EQ((*result.GetMoments())[1]->GetData()[1].second, "2");
}

}  // namespace
}  // namespace tessel
