/*
 * Exercises the saved rabbit together with its real surroundings: a temporary folder, the event
 * bus, usage analytics and a device whose clock the tests move. Each test builds a PlayerData
 * inside the fixture's device scope, changes it by direct calls or bus events, then compares
 * memory with the text on disk, because some changes are saved at once and others stay in memory.
 * DrawFrom scripts the random seeds and FileSizeLimit makes a write fail, which brings rare
 * branches within reach.
 */
#include "pet/entry/PlayerData.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "pet/entry/EventTypes.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/NameChangedEventData.h"
#include "pet/rabbit/RabbitAppearance.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/core/Device.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventManager;

// The program is passed in single quotes, so it may hold double quotes but no single ones.
// Standard error joins the output, so a Python traceback shows up in the failed comparison. A pipe
// that cannot be opened gives an empty string.
std::string RunPython(const std::string& program) {
    std::string command = "python3 -c '" + program + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) {
        out += buffer;
    }
    return out;
}

// Lets writes of more than `bytes` fail for a while, as a full disk would.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default, so the signal is
    // ignored before the limit is lowered and the write fails with an error instead. Only the soft
    // limit changes, because a process may raise that again up to the hard limit without
    // privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    sighandler_t previousHandler = nullptr;
};

// Members are built in the order declared: the folder comes before the device because Options
// reads its path, and the scope comes last because it needs the finished device. A test's own
// PlayerData is gone before any of them.
class PlayerDataTest : public ::testing::Test {
protected:
    PlayerDataTest() : device(Options()) {}
    platform::Device::Options Options() {
        platform::Device::Options options;
        options.dataDir = folder.Path();
        options.writeLogFile = false;
        return options;
    }
    std::filesystem::path File() const { return folder / "player.json"; }
    std::string FileText() const { return platform::ReadFile(File()).value_or("(none)"); }
    void Trigger(const KFEventData& payload) { KFEventManager::TriggerEvent(payload); }
    void SpeechState(int32_t state) {
        Trigger(IntEventData(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, nullptr, state));
    }
    void Propose(const std::string& name) {
        Trigger(NameChangedEventData(EventTypes::EVT_NAME_SELECTION_CHANGED, nullptr, name));
    }
    void Code(int32_t code) { Trigger(KFEventData(code, nullptr)); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : platform::UsageAnalytics::Current().Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    // Draws in turn from the list, then the last one again.
    void DrawFrom(std::vector<int32_t> draws) {
        // The position is shared, so copies of the function continue one sequence. With draws {7,
        // 9} the calls give 7, 9, 9 and so on, as the index stops at size - 1. The list must not
        // be empty, or size - 1 wraps around.
        auto next = std::make_shared<size_t>(0);
        PlayerData::UnseededSource = [draws, next] { return draws[std::min((*next)++, draws.size() - 1)]; };
    }

    platform::testing::TempDir folder{"pet-player"};
    platform::testing::LogCapture log;
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(PlayerDataTest, TheFirstVisitWritesANewBunnyInTheFilesOwnFormat) {
    PlayerData data;
    const std::string text = FileText();
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact, one line";
    // A separate JSON reader checks the file, so a mistake shared by the record's own reader and
    // writer cannot hide. Listing the keys fixes their order, and the printed forms tell 1.0 from
    // 1.
    EXPECT_EQ(RunPython("import json,sys; d=json.load(open(\"" + File().string() +
                        "\")); r=d[\"rabbitState\"]; print(list(d)); print(list(r)); "
                        "print(r[\"food\"], r[\"water\"], r[\"happiness\"], r[\"lastUpdated\"], r[\"name\"], "
                        "r[\"hatId\"], r[\"hasCustomName\"], 0 <= r[\"randomSeed\"] <= 2147483646, "
                        "type(r[\"randomSeed\"]).__name__)"),
              "['rabbitState']\n"
              "['food', 'water', 'happiness', 'lastUpdated', 'name', 'guid', 'randomSeed', 'hasCustomName', "
              "'hatId']\n"
              "1.0 1.0 1.0 0.0 Bunny 0 False True int\n");
    EXPECT_TRUE(
        std::regex_match(data.Rabbit().guid,
                         std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << data.Rabbit().guid;

    // The next visit reads the same rabbit back.
    PlayerData again;
    // A newly made rabbit would get another guid, so equal values show that the file was loaded.
    EXPECT_EQ(again.Rabbit().guid, data.Rabbit().guid);
    EXPECT_EQ(again.Rabbit().randomSeed, data.Rabbit().randomSeed);
}

TEST_F(PlayerDataTest, AStoredRecordIsReadByNameWithTheHatDefaultingAndUnknownMembersIgnored) {
    // The record leaves out hatId, guid and the three stats. The capitalised Name shows that
    // members match by case: it must not overwrite name.
    ASSERT_TRUE(platform::WriteFileAtomically(
        File(), R"({"rabbitState":{"name":"Clover","randomSeed":42,"hasCustomName":true,"colour":"grey",)"
                R"("Name":"Wrong"},"version":3})"));
    PlayerData data;
    EXPECT_EQ(data.Rabbit().name, "Clover");
    EXPECT_EQ(data.Rabbit().randomSeed, 42);
    EXPECT_TRUE(data.Rabbit().hasCustomName);
    EXPECT_EQ(data.GetHat(), "0");
    EXPECT_EQ(data.Rabbit().food, 1.0);
    EXPECT_FALSE(log.ContainsPrefix("Failed"));

    data.SetHat("4");
    EXPECT_NE(FileText().find(R"("hatId":"4")"), std::string::npos);
    RabbitState rabbit;
    // Stats stay between 0 and 1: food goes from 1 - 1.5 to 0, and water from 1 + 0.5 to 1. The
    // value 9 names no stat and must leave all three alone.
    rabbit.ChangeStat(RabbitState::StateType::Food, -1.5f);
    rabbit.ChangeStat(RabbitState::StateType::Water, 0.5f);
    rabbit.ChangeStat(static_cast<RabbitState::StateType>(9), -1.0f);
    EXPECT_EQ(rabbit.food, 0.0);
    EXPECT_EQ(rabbit.water, 1.0);
    EXPECT_EQ(rabbit.happiness, 1.0);
}

TEST_F(PlayerDataTest, NamingKeepsTheLastProposalUntilCancelledAndASavedNameMarksTheRabbitForGood) {
    PlayerData data;
    std::vector<std::string> proposals;
    Kettleforge::Events::KFEventListener heard([&proposals](const KFEventData& payload) {
        if (auto* name = AsNameChangedEventData(payload)) {
            proposals.push_back(name->Value);
        }
    });
    KFEventManager::StartListening(EventTypes::EVT_NAME_SELECTION_CHANGED, heard);

    SpeechState(PlayerData::kNamingState);
    SpeechState(PlayerData::kNamingState);  // listens once, proposes again
    // Proposals wait kNameProposalDelay, 0.05 seconds, so moving the clock by 0.1 delivers both.
    device.Advance(0.1);
    EXPECT_EQ(proposals, (std::vector<std::string>{"Bunny", "Bunny"}))
        << "the current name is proposed first";
    for (const char* name : {"Hoppy", "Clover", "Pip"}) {
        Propose(name);
    }
    EXPECT_EQ(data.Rabbit().name, "Pip");
    Code(EventTypes::EVT_RABBIT_NAME_CANCELLED);
    EXPECT_EQ(data.Rabbit().name, "Bunny");
    Propose("Ignored");
    EXPECT_EQ(data.Rabbit().name, "Bunny") << "a cancel stops listening";

    SpeechState(PlayerData::kNamingState);
    Propose("Clover");
    Code(EventTypes::EVT_RABBIT_NAME_SET);
    EXPECT_TRUE(data.Rabbit().hasCustomName);
    EXPECT_NE(FileText().find(R"("name":"Clover")"), std::string::npos);
    // Saving does not end the listening, so the cancel that follows is still handled. It goes back
    // to Bunny although Clover is the name last saved.
    Propose("Pip");
    Code(EventTypes::EVT_RABBIT_NAME_CANCELLED);
    EXPECT_EQ(data.Rabbit().name, "Bunny") << "a cancel returns to the name from before the conversation";
    EXPECT_TRUE(data.Rabbit().hasCustomName) << "a later cancel keeps the flag";

    const auto& events = platform::UsageAnalytics::Current().Events();
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"Rabbit Naming Started", "Rabbit Naming Started",
                                        "Rabbit Naming Cancelled", "Rabbit Naming Started",
                                        "Rabbit Naming Saved Name", "Rabbit Naming Cancelled"}));
    const platform::AnalyticsParameters saved = *events[4].parameters;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].first, "LocationID");
    EXPECT_EQ(saved[1], (std::pair<std::string, platform::AnalyticsValue>{"Name", std::string("Clover")}));
    KFEventManager::StopListening(EventTypes::EVT_NAME_SELECTION_CHANGED, heard);
}

TEST_F(PlayerDataTest, LeavingNamingWithoutAnAnswerKeepsTheProposalInMemoryOnly) {
    PlayerData data;
    const std::string before = FileText();
    SpeechState(PlayerData::kNamingState);
    Propose("Hazel");
    SpeechState(0);
    Propose("Later");
    EXPECT_EQ(data.Rabbit().name, "Hazel");
    EXPECT_EQ(FileText(), before);
    data.SetSeed(12);
    EXPECT_NE(FileText().find(R"("name":"Hazel")"), std::string::npos) << "written with the next save";

    // A payload of another kind is no state change.
    SpeechState(PlayerData::kNamingState);
    // This event has the right code but carries no integer. Were it taken for a change to another
    // state, the listeners would go and the next proposal would be lost.
    Trigger(KFEventData(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, nullptr));
    Propose("Still listening");
    EXPECT_EQ(data.Rabbit().name, "Still listening");
}

TEST_F(PlayerDataTest, ADestroyedRecordNeitherListensNorAnswersItsDelayedProposal) {
    int proposals = 0;
    Kettleforge::Events::KFEventListener heard([&proposals](const KFEventData&) { ++proposals; });
    KFEventManager::StartListening(EventTypes::EVT_NAME_SELECTION_CHANGED, heard);
    {
        // The record goes out of scope before its proposal delay has run, so the delayed call is
        // still pending when the clock moves.
        PlayerData data;
        SpeechState(PlayerData::kNamingState);
    }
    device.Advance(0.1);
    EXPECT_EQ(proposals, 0);
    // The one listener left is the test's own.
    EXPECT_EQ(KFEventManager::Manager().EventFor(EventTypes::EVT_NAME_SELECTION_CHANGED)->Count(), 1);
    EXPECT_EQ(KFEventManager::Manager().EventFor(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED)->Count(),
              0);
    KFEventManager::StopListening(EventTypes::EVT_NAME_SELECTION_CHANGED, heard);
}

TEST_F(PlayerDataTest, ResetStoresASeedWithAnotherSkinUnlessAHundredDrawsAllMatch) {
    PlayerData data;
    data.SetSeed(0);  // skin 8
    std::vector<int32_t> sameSkin;
    // Collects 101 seeds that look like seed 0: a hundred for the checked draws and one for the
    // draw taken after them.
    for (int32_t seed = 1; sameSkin.size() < 101; ++seed) {
        if (RabbitAppearance::RandomSkinsMatch(seed, 0)) {
            sameSkin.push_back(seed);
        }
    }
    const int32_t otherSkin = 1;  // skin 2
    ASSERT_FALSE(RabbitAppearance::RandomSkinsMatch(otherSkin, 0));

    // The first two draws repeat the current skin and are passed over, the third is taken, and the
    // fourth is not needed.
    DrawFrom({sameSkin[0], sameSkin[1], otherSkin, sameSkin[2]});
    data.Reset();
    EXPECT_EQ(data.Rabbit().randomSeed, otherSkin) << "the first draw with another skin";
    // The comma after the 1 keeps a seed such as 10 or 12 from matching.
    EXPECT_NE(FileText().find("\"randomSeed\":1,"), std::string::npos);

    data.SetSeed(0);
    // Indexes 0 to 99 are all rejected, so the choice gives up and takes index 100 although its
    // skin is the same.
    DrawFrom(sameSkin);
    data.Reset();
    EXPECT_EQ(data.Rabbit().randomSeed, sameSkin[100]) << "the 101st draw, unchecked";

    data.SetSeed(-5);
    DrawFrom({sameSkin[0]});
    EXPECT_EQ(data.ChooseNewRandomSeed(-1), sameSkin[0]) << "a negative stored seed takes one draw";
    PlayerData::UnseededSource = PlayerData::SeedSource();
}

TEST_F(PlayerDataTest, AnUnparsableFileIsKeptAsideAndReplacedAndAFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(platform::WriteFileAtomically(File(), "{\"rabbitState\": {\"name\": \"Clo"));
    PlayerData data;
    EXPECT_TRUE(log.ContainsPrefix("Failed to load player data with error "));
    EXPECT_TRUE(log.Contains("Moved the unreadable player data to " + (folder / "player.json.bad").string()));
    EXPECT_EQ(platform::ReadFile(folder / "player.json.bad"), "{\"rabbitState\": {\"name\": \"Clo");
    EXPECT_EQ(data.Rabbit().name, "Bunny");
    EXPECT_NE(FileText().find("\"name\":\"Bunny\""), std::string::npos);

    const std::string saved = FileText();
    {
        // Sixteen bytes is less than the record needs, so the write cannot complete. The limit
        // ends with the scope, before the file is read and compared.
        FileSizeLimit full(16);
        data.SetHat("7");
    }
    EXPECT_TRUE(log.ContainsPrefix("Failed to save player data with error "));
    EXPECT_EQ(FileText(), saved) << "the old file stays whole";
    EXPECT_EQ(data.GetHat(), "7") << "memory keeps the change";

    // JSON that is no record of a player counts as unreadable too, and replaces the older copy.
    ASSERT_TRUE(platform::WriteFileAtomically(File(), "[1, 2]"));
    PlayerData replaced;
    // The copy now holds the array and no longer the truncated record: only the latest unreadable
    // file is kept.
    EXPECT_EQ(platform::ReadFile(folder / "player.json.bad"), "[1, 2]");
    EXPECT_EQ(replaced.Rabbit().name, "Bunny");
}

}  // namespace
}  // namespace tessel
