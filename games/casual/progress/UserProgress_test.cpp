/*
 * Checks the player's progress record and the game states cached beside it, through the settings
 * store of a device made for each test. The record comes into being on the first call of Current,
 * so a test that needs a stored text writes it before that call. Expected texts are compared
 * character for character, which makes the order of the JSON members and the form of the numbers
 * part of the contract. The last two tests work on a bare GameState and leave the record alone.
 */
#include "games/casual/progress/UserProgress.h"

#include <gtest/gtest.h>

#include "games/casual/progress/GameState1010.h"
#include "platform/core/Device.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

// The text of a record with all five members at their defaults, in the order they are written.
constexpr const char* kEmptyRecord =
    R"({"coins":0,"purchasedItems":[],"purchaseInProgress":[],"currentGameId":"","currentThemeId":""})";

// The members are built in the order they stand and destroyed in reverse: the log capture exists
// before the device does, and the scope ends before the device it points to.
class UserProgressTest : public ::testing::Test {
protected:
    platform::SettingsStore& Store() { return platform::SettingsStore::Current(); }
    std::string Stored() { return Store().GetString(UserProgress::kSettingsKey, "(none)"); }

    platform::testing::LogCapture log;
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(UserProgressTest, WithoutARecordEverythingIsEmptyAndTheFirstChangeWritesAllFiveMembersInOrder) {
    UserProgress& progress = UserProgress::Current();
    EXPECT_TRUE(log.Contains("UserProgress : {}"));
    EXPECT_EQ(progress.Coins(), 0);
    EXPECT_TRUE(progress.PurchasedItems().empty());
    EXPECT_TRUE(progress.PurchaseInProgress().empty());
    EXPECT_EQ(progress.CurrentGameId(), "");
    EXPECT_EQ(progress.CurrentThemeId(), "");
    // Reading alone must not write: after Current and the getters the key is still missing.
    EXPECT_FALSE(Store().HasKey(UserProgress::kSettingsKey));

    // A single setter writes the whole record, including the members that still have their
    // defaults.
    progress.SetCoins(3);
    EXPECT_EQ(
        Stored(),
        R"({"coins":3,"purchasedItems":[],"purchaseInProgress":[],"currentGameId":"","currentThemeId":""})");
    progress.SetItemPurchaseProgress("Ocean", 2);
    progress.OnItemPurchased("Sunset");
    progress.SetCurrentGameId("Bricks");
    progress.SetCurrentThemeId("Ocean");
    EXPECT_EQ(Stored(),
              R"({"coins":3,"purchasedItems":["Sunset"],"purchaseInProgress":[{"item":"Ocean","value":2}],)"
              R"("currentGameId":"Bricks","currentThemeId":"Ocean"})");
    EXPECT_TRUE(Store().IsPersistent());
}

TEST_F(UserProgressTest, EverySetterSavesAndThenRaisesAlsoForAnEqualValue) {
    UserProgress& progress = UserProgress::Current();
    int raised = 0;
    std::string storedWhenRaised;
    progress.ProgressUpdate.Add([&] {
        ++raised;
        // Reads the store and not the record, so it shows what was already written when the event
        // was raised. With the event before the save it would miss the new text.
        storedWhenRaised = Stored();
    });
    // The first three hand a setter the value it already holds; the last two change a list, and a
    // progress of 0 still adds an entry.
    const std::vector<std::function<void()>> changes = {
        [&] { progress.SetCoins(progress.Coins()); },
        [&] { progress.SetCurrentGameId(progress.CurrentGameId()); },
        [&] { progress.SetCurrentThemeId(progress.CurrentThemeId()); },
        [&] { progress.OnItemPurchased("Ocean"); },
        [&] { progress.SetItemPurchaseProgress("Ocean", 0); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        // Setting an equal value leaves the text the same, so a skipped save would go unnoticed if
        // the previous text were still there.
        Store().DeleteKey(UserProgress::kSettingsKey);
        changes[i]();
        // The count runs on over the loop: exactly one event for each change, so 3 after the
        // change with index 2.
        EXPECT_EQ(raised, static_cast<int>(i) + 1);
        EXPECT_EQ(storedWhenRaised, progress.ToJsonText());
    }
}

TEST_F(UserProgressTest, PurchasesAppendDuplicatesAndProgressKeepsOneEntryPerItemAtTheEnd) {
    UserProgress& progress = UserProgress::Current();
    progress.OnItemPurchased("Ocean");
    progress.OnItemPurchased("Ocean");
    EXPECT_EQ(progress.PurchasedItems(), (std::vector<std::string>{"Ocean", "Ocean"}));
    EXPECT_TRUE(progress.IsItemPurchased("Ocean"));
    EXPECT_FALSE(progress.IsItemPurchased("ocean"));

    // A purchase does not count as progress: without an entry of its own the item still reads 0.
    EXPECT_EQ(progress.GetItemPurchaseProgress("Ocean"), 0);
    progress.SetItemPurchaseProgress("Ocean", 1);
    progress.SetItemPurchaseProgress("Sunset", 1);
    // The list goes from [Ocean 1, Sunset 1] to [Sunset 1, Ocean 2]: the old entry is dropped and
    // the new one appended, not changed in place.
    progress.SetItemPurchaseProgress("Ocean", 2);
    ASSERT_EQ(progress.PurchaseInProgress().size(), 2u);
    EXPECT_EQ(progress.PurchaseInProgress()[0].item, "Sunset");
    EXPECT_EQ(progress.PurchaseInProgress()[1].item, "Ocean");
    EXPECT_EQ(progress.GetItemPurchaseProgress("Ocean"), 2);
}

TEST_F(UserProgressTest, AStoredRecordIsReadOnceWithMissingMembersAtTheirDefaults) {
    Store().SetString(UserProgress::kSettingsKey, R"({"coins":12,"currentThemeId":"Ocean"})");
    UserProgress& progress = UserProgress::Current();
    EXPECT_TRUE(log.Contains(R"(UserProgress : {"coins":12,"currentThemeId":"Ocean"})"));
    EXPECT_EQ(progress.Coins(), 12);
    EXPECT_EQ(progress.CurrentThemeId(), "Ocean");
    EXPECT_EQ(progress.CurrentGameId(), "");
    // A write past the record is not picked up, as the device's record has already been read;
    // Coins stays at 12.
    Store().SetString(UserProgress::kSettingsKey, R"({"coins":99})");
    EXPECT_EQ(UserProgress::Current().Coins(), 12);
}

TEST_F(UserProgressTest, AStoredTextThatIsNotAnObjectGivesTheDefaultsWithALogLine) {
    // Three ways to fail: no JSON at all, valid JSON that is an array, and an object cut off in
    // the middle.
    for (const char* text : {"not json", "[1,2]", "{\"coins\":"}) {
        SCOPED_TRACE(text);
        // Without this the log line of the previous text would satisfy the check for the next one.
        log.Clear();
        UserProgress progress = UserProgress::Parse(text);
        EXPECT_EQ(progress.ToJsonText(), kEmptyRecord);
        EXPECT_TRUE(log.ContainsPrefix("UserProgress could not be read"));
    }
}

TEST_F(UserProgressTest, GetGameStateFollowsItsFourSteps) {
    UserProgress& progress = UserProgress::Current();
    EXPECT_EQ(progress.GetGameState<GameState>(""), nullptr);
    EXPECT_EQ(progress.GetGameState<GameState>("Bricks"), nullptr);

    auto plain = std::make_shared<GameState>();
    progress.SetGameState("Bricks", plain);
    // Compares pointers: the caller gets the cached object itself, so changes made through it are
    // seen by the next SaveGameState.
    EXPECT_EQ(progress.GetGameState<GameState>("Bricks"), plain);
    // A cached state of another type and nothing stored: none, and the cached one stays.
    EXPECT_EQ(progress.GetGameState<GameState1010>("Bricks"), nullptr);
    EXPECT_EQ(progress.GetGameState<GameState>("Bricks"), plain);
    // Neither caching a state nor a lookup that found nothing has written to the store.
    EXPECT_TRUE(Store().GetString("Bricks").empty());

    // A block-puzzle state is also a plain one.
    auto blocks = std::make_shared<GameState1010>();
    progress.SetGameState("Blocks", blocks);
    EXPECT_EQ(progress.GetGameState<GameState>("Blocks"), blocks);

    // Stored: read, cached in place of the other type, and returned.
    Store().SetString("Bricks",
                      R"({"score":4,"topScore":9,"field":[0,2],"figures":[3,-1],"figureRotations":[90]})");
    // The cached plain state fails the cast to GameState1010, so the lookup goes on to the store
    // and puts the parsed state in the cache.
    std::shared_ptr<GameState1010> read = progress.GetGameState<GameState1010>("Bricks");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Score(), 4);
    EXPECT_EQ(read->TopScore(), 9);
    EXPECT_EQ(read->GetField(), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(read->GetFigures(), (std::vector<int32_t>{3, -1}));
    EXPECT_EQ(read->GetFigureRotations(), (std::vector<float>{90.0f}));
    // Asking for the plain type now gives the state just read, which shows that it took the place
    // of the earlier one.
    EXPECT_EQ(progress.GetGameState<GameState>("Bricks"), read);
}

TEST_F(UserProgressTest, SaveGameStateWritesOnlyACachedStateInItsMemberOrder) {
    UserProgress& progress = UserProgress::Current();
    progress.SaveGameState("Unknown");
    EXPECT_FALSE(Store().HasKey("Unknown"));

    auto bricks = std::make_shared<GameState>();
    bricks->SetField({0, 2, 4, 0});
    // Also lifts the best score from 0 to 8, which is why the expected text has 8 twice.
    bricks->SetScore(8);
    progress.SetGameState("Bricks", bricks);
    EXPECT_FALSE(Store().HasKey("Bricks"));
    progress.SaveGameState("Bricks");
    EXPECT_EQ(Store().GetString("Bricks"), R"({"score":8,"topScore":8,"field":[0,2,4,0]})");

    auto blocks = std::make_shared<GameState1010>();
    blocks->SetFigures({5, -1, 2});
    blocks->SetFigureRotations({0.0f, 90.0f, 270.0f});
    progress.SetGameState("Blocks", blocks);
    progress.SaveGameState("Blocks");
    // The members of the plain state come first, then the block puzzle's own; whole rotations keep
    // their decimal point, as in 90.0.
    EXPECT_EQ(Store().GetString("Blocks"),
              R"({"score":0,"topScore":0,"field":[],"figures":[5,-1,2],"figureRotations":[0.0,90.0,270.0]})");
    // Saving game states leaves the progress record unwritten.
    EXPECT_FALSE(Store().HasKey(UserProgress::kSettingsKey));
}

TEST_F(UserProgressTest, ScoreRaisesTheBestScoreOnlyUpwardsAndAlwaysRaisesStateUpdate) {
    GameState state;
    int raised = 0;
    // Starts at a value the best score does not take here. The listener must find the best score
    // already raised when the event arrives.
    int32_t bestWhenRaised = -1;
    state.StateUpdate.Add([&] {
        ++raised;
        bestWhenRaised = state.TopScore();
    });
    state.SetScore(10);
    EXPECT_EQ(bestWhenRaised, 10);
    state.SetScore(4);
    EXPECT_EQ(state.Score(), 4);
    EXPECT_EQ(state.TopScore(), 10);
    // An unchanged score still raises the event, so the four calls make four events.
    state.SetScore(4);
    state.SetScore(12);
    EXPECT_EQ(state.TopScore(), 12);
    EXPECT_EQ(raised, 4);
}

TEST_F(UserProgressTest, ABoardOfAnotherLengthMeansNoGameInProgress) {
    GameState state;
    EXPECT_FALSE(state.HasGameInProgress(2, 3));
    // Six empty cells count as a game in progress for 2 by 3, though no cell is filled; 3 by 3
    // would need nine.
    state.SetField(std::vector<int32_t>(6, 0));
    EXPECT_TRUE(state.HasGameInProgress(2, 3));
    EXPECT_FALSE(state.HasGameInProgress(3, 3));
    // Columns first: (1, 2) on a board three rows high.
    EXPECT_EQ(GameState::CellIndex(1, 2, 3), 5u);
}

}  // namespace
}  // namespace tessel
