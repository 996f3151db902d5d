/*
 * Drives the reminder manager through whole visits on a simulated device: a birth starts the
 * clock, time is advanced by hand, and the banner text and stored counts are checked. Each Visit
 * builds its own device, player, banner and manager, while the data folder belongs to the fixture.
 * Visits within one test therefore share the stored counts, and separate tests do not. Most waits
 * are chosen a second or more to either side of a threshold, because the manager looks only once a
 * second.
 */
#include "pet/speech/EphemeralReminderManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "pet/entry/EventTypes.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/PetSeams.h"
#include "pet/entry/PlayerData.h"
#include "pet/phone/RecordVideoButton.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/speech/EphemeralMessageDisplay.h"
#include "pet/speech/ISpeechInterpreter.h"
#include "pet/testing/TestBanner.h"
#include "pet/testing/TestPlayerHost.h"
#include "pet/testing/ViewFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Text.h"
#include "toolkit/data/LocalData.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using pettesting::TestPlayerHost;

// Keys of the stored counts, one for each reminder so that their showings are not mixed up.
constexpr const char* kNameKey = "ReminderManagerTestName";
constexpr const char* kVideoKey = "ReminderManagerTestVideo";

// The lifetime count is fixed at two, so a test can spend it in two visits.
ReminderSettings Reminder(ReminderType kind, const char* key, const char* message, float play, float idle) {
    ReminderSettings reminder;
    reminder.Id = kind;
    reminder.PrefsKey = key;
    reminder.ReminderMessage = message;
    reminder.PlaytimeRequired = play;
    reminder.IdleTimeRequired = idle;
    reminder.NumberOfRemindersLifetime = 2;
    return reminder;
}

// The list order is the priority, so the name reminder comes first. The play times of 30 s and 60
// s keep the two from falling due together early in a visit.
std::vector<ReminderSettings> TwoReminders() {
    return {Reminder(ReminderType::RabbitNameReminder, kNameKey, "Give {0} a name", 30.0f, 10.0f),
            Reminder(ReminderType::VideoReminder, kVideoKey, "Make a video of {0}", 60.0f, 10.0f)};
}

using pettesting::SpeakingListener;

// One visit to the experience on a device whose data folder outlives it: the facade with its host
// and saved player, the banner and the reminder manager.
class Visit {
public:
    Visit(const std::filesystem::path& folder, std::vector<ReminderSettings> reminders,
          const char* name = nullptr)
        : device(Options(folder)), scope(&device) {
        TestPlayerHost::RegisterTemplate();
        Seam<SpeechListenerView>::Set(speech);
        platform::Entity* object = platform::Entity::Create("PlayerFacade");
        // Kept inactive until the prefab is set, so that the facade has its template when it wakes
        // and can supply the local player used below.
        object->SetActive(false);
        facade = object->AddComponent<PlayerFacade>();
        facade->SinglePlayerPrefab = TestPlayerHost::kTemplate;
        object->SetActive(true);
        player = std::make_unique<PlayerData>(folder);
        if (name) {
            player->Rabbit().name = name;
            player->Rabbit().hasCustomName = true;
        }
        dynamic_cast<TestPlayerHost*>(facade->LocalPlayer())->savedPlayer = player.get();
        banner = pettesting::BuildTestBanner();
        platform::Entity* holder = platform::Entity::Create("Reminders");
        // Inactive until the list is filled: Start disables a manager whose list is empty.
        holder->SetActive(false);
        manager = holder->AddComponent<EphemeralReminderManager>();
        manager->Reminders = std::move(reminders);
        holder->SetActive(true);
        // Gives the new components their first frames, so Start has run before a test sends a
        // birth.
        device.StepFrames(2);
    }

    static platform::Device::Options Options(const std::filesystem::path& folder) {
        platform::Device::Options options;
        options.dataDir = folder;
        options.writeLogFile = false;
        return options;
    }

    void Born() { QuibblyRabbit::OnRabbitIsBorn->Invoke(); }
    void Advance(double seconds) { device.Advance(seconds, 20.0); }
    // Empty unless the banner is busy, because a message that is sliding off still has its text
    // set.
    std::string Shown() const { return banner->IsBusy() ? banner->Display->GetText() : std::string(); }
    // Reads the saved count and not the reminder in memory; a key not yet written gives 0.
    int32_t Count(const char* key) { return Kettleforge::LocalData::Instance()->GetInt(key, 0); }
    void SpeechState(SpeechProcessorState state) {
        IntEventData payload(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, nullptr,
                             static_cast<int32_t>(state));
        Kettleforge::Events::KFEventManager::TriggerEvent(payload);
    }

    // The scope points at the device, so the device is declared first: it is built before the
    // scope and destroyed after it.
    platform::Device device;
    platform::DeviceScope scope;
    std::shared_ptr<SpeakingListener> speech = std::make_shared<SpeakingListener>();
    PlayerFacade* facade = nullptr;
    std::unique_ptr<PlayerData> player;
    EphemeralMessageDisplay* banner = nullptr;
    EphemeralReminderManager* manager = nullptr;
};

class ReminderManagerTest : public ::testing::Test {
protected:
    platform::testing::LogCapture log;
    platform::testing::TempDir folder{"reminders"};
};

// After 30 s of play and 10 s idle the first reminder shows in large type with the unnamed rabbit,
// counts once when it has gone, and the next waits for its own times from then.
TEST_F(ReminderManagerTest, TheFirstDueReminderShowsOnceAndCountsWhenItHasGone) {
    Visit visit(folder.Path(), TwoReminders());
    visit.Born();
    EXPECT_TRUE(log.Contains(EphemeralReminderManager::kStillToShowLog));
    EXPECT_TRUE(visit.manager->IdleCheckRunning());
    // One second short of the 30 s of play the name reminder needs, though the 10 s of idling have
    // long passed.
    visit.Advance(29.0);
    EXPECT_EQ(visit.Shown(), "");
    visit.Advance(3.0);
    EXPECT_EQ(visit.Shown(), "Give your rabbit a name");
    EXPECT_TRUE(visit.banner->usingLargeType);
    EXPECT_TRUE(visit.manager->Reminders[0].IsShowing);
    EXPECT_EQ(visit.Count(kNameKey), 0) << "counted once it has gone";
    visit.Advance(10.0);
    EXPECT_EQ(visit.Shown(), "");
    EXPECT_EQ(visit.Count(kNameKey), 1);
    EXPECT_FALSE(visit.manager->Reminders[0].IsShowing);
    EXPECT_FALSE(visit.manager->Reminders[0].CanShow);
    // About 62 s since the birth: the 60 s of play are reached, and the banner was already free at
    // 42 s, so the 10 s of idling have passed as well.
    visit.Advance(20.0);
    EXPECT_EQ(visit.Shown(), "Make a video of your rabbit");
}

// Activity keeps moving the start of the idle time, so 120 s of play alone bring up nothing. After
// it ends, 8 s are too few for the 10 s needed, while 14 s are enough even with checks a second
// apart.
TEST_F(ReminderManagerTest, APlayerHoldingAThrowableOrSpeakingIsNeverIdle) {
    for (bool speaking : {false, true}) {
        SCOPED_TRACE(speaking ? "speaking" : "holding a carrot in the launch pad");
        Visit visit(folder.Path(), TwoReminders());
        visit.Born();
        visit.speech->speaking = speaking;
        visit.facade->objectInLaunchpad = speaking ? ObjectType::Unknown : ObjectType::Carrot;
        visit.Advance(120.0);
        EXPECT_EQ(visit.Shown(), "");
        visit.speech->speaking = false;
        visit.facade->objectInLaunchpad = ObjectType::Unknown;
        visit.Advance(8.0);
        EXPECT_EQ(visit.Shown(), "") << "idle only from the last activity on";
        visit.Advance(6.0);
        EXPECT_EQ(visit.Shown(), "Give your rabbit a name");
    }
}

// With a named rabbit each visit's first birth counts a showing of the name reminder; once its
// lifetime count is spent it never shows, and with nothing left the manager switches itself off.
TEST_F(ReminderManagerTest, ANamedRabbitCountsOneShowingPerVisitUntilTheCountIsSpent) {
    // Each visit gets its own copy of this list, so only the count in the data folder carries over
    // from one visit to the next.
    std::vector<ReminderSettings> onlyName = {TwoReminders()[0]};
    for (int visitNumber = 1; visitNumber <= 2; ++visitNumber) {
        SCOPED_TRACE(visitNumber);
        Visit visit(folder.Path(), onlyName, "Clover");
        EXPECT_TRUE(visit.manager->Enabled());
        visit.Born();
        // A second birth in the same visit must not add to the count.
        visit.Born();
        EXPECT_EQ(visit.Count(kNameKey), visitNumber);
        visit.Advance(60.0);
        EXPECT_EQ(visit.Shown(), "");
    }
    // Two visits have spent the lifetime count of two, so Start finds nothing to show and disables
    // the manager before any birth.
    Visit third(folder.Path(), onlyName, "Clover");
    EXPECT_FALSE(third.manager->Enabled()) << "no reminder can show any more";
    EXPECT_EQ(third.Count(kNameKey), 2);
}

// The reminders are barred after Start has run, so the manager is still enabled and listening when
// the birth arrives; the birth handler itself has to switch it off.
TEST_F(ReminderManagerTest, ABirthWithNothingLeftToShowSwitchesTheManagerOff) {
    Visit visit(folder.Path(), TwoReminders());
    for (ReminderSettings& reminder : visit.manager->Reminders) {
        reminder.MarkCantShowWithoutRecording();
    }
    visit.Born();
    EXPECT_TRUE(log.Contains(EphemeralReminderManager::kNothingToShowLog));
    EXPECT_FALSE(visit.manager->Enabled());
    EXPECT_FALSE(visit.manager->IdleCheckRunning());
}

// Naming or recording before the reminder ever showed completes it without counting a showing.
TEST_F(ReminderManagerTest, DoingWhatAReminderAsksBeforeItShowsCompletesItWithoutCounting) {
    Visit visit(folder.Path(), TwoReminders());
    visit.Born();
    // Playing travels through the same event as Naming, which shows that the handler looks at the
    // state it carries.
    visit.SpeechState(SpeechProcessorState::Playing);
    EXPECT_TRUE(visit.manager->Reminders[0].CanShow) << "only the naming state completes it";
    visit.SpeechState(SpeechProcessorState::Naming);
    EXPECT_FALSE(visit.manager->Reminders[0].CanShow);
    // This completes the last open reminder, so the manager disables itself inside the event call,
    // before any time passes.
    RecordVideoButton::OnRecordVideoStarted->Invoke();
    EXPECT_FALSE(visit.manager->Reminders[1].CanShow);
    EXPECT_EQ(visit.Count(kNameKey), 0);
    EXPECT_EQ(visit.Count(kVideoKey), 0);
    EXPECT_FALSE(visit.manager->Enabled());
    visit.Advance(120.0);
    EXPECT_EQ(visit.Shown(), "");
}

// Completing the reminder on screen dismisses it and counts it; once another message has taken its
// place, completing it later leaves that message alone.
TEST_F(ReminderManagerTest, CompletingAReminderDismissesItOnlyWhileItIsTheMessageShown) {
    {
        // The inner block ends this visit before the next one starts on the same folder, which is
        // why the count goes from 1 here to 2 below.
        Visit visit(folder.Path(), TwoReminders());
        visit.Born();
        visit.Advance(32.0);
        ASSERT_EQ(visit.Shown(), "Give your rabbit a name");
        visit.SpeechState(SpeechProcessorState::Naming);
        EXPECT_EQ(visit.banner->State(), EphemeralMessageDisplay::DisplayState::Hiding);
        EXPECT_EQ(visit.Count(kNameKey), 1);
    }
    Visit visit(folder.Path(), TwoReminders());
    visit.Born();
    visit.Advance(32.0);
    ASSERT_EQ(visit.Shown(), "Give your rabbit a name");
    // Reminders are shown as interruptible, so this message may replace one.
    visit.banner->SetDisplayText("Say that again?", false, true, true, false, false);
    // Long enough for the old text to slide off, the new one to come on and a one-second check to
    // notice the change.
    visit.Advance(2.0);
    EXPECT_FALSE(visit.manager->Reminders[0].IsShowing);
    EXPECT_EQ(visit.Count(kNameKey), 2) << "it was shown";
    // IsShowing is already false, so completing the reminder now takes the path that neither
    // dismisses the banner nor counts.
    visit.SpeechState(SpeechProcessorState::Naming);
    EXPECT_EQ(visit.Shown(), "Say that again?");
    EXPECT_EQ(visit.Count(kNameKey), 2);
}

// The new birth restarts the play time, so the 60 s spent with the check stopped do not count and
// the reminder needs its full 30 s again.
TEST_F(ReminderManagerTest, APlayModeChangeStopsTheIdleCheckUntilTheNextBirth) {
    Visit visit(folder.Path(), TwoReminders());
    visit.Born();
    PlayerFacade::OnPlayModeChanged->Invoke(PlayerFacade::PlayMode::MULTI_PLAYER);
    EXPECT_FALSE(visit.manager->IdleCheckRunning());
    visit.Advance(60.0);
    EXPECT_EQ(visit.Shown(), "");
    visit.Born();
    visit.Advance(32.0);
    EXPECT_EQ(visit.Shown(), "Give your rabbit a name");
}

TEST_F(ReminderManagerTest, TheMessageNamesTheRabbitOnceItHasANameOfItsOwn) {
    Visit visit(folder.Path(), TwoReminders(), "Clover");
    EXPECT_EQ(visit.manager->DisplayString("Make a video of {0}"), "Make a video of Clover");
    // The name itself stays in the data; the flag alone decides whether it is used.
    visit.player->Rabbit().hasCustomName = false;
    EXPECT_EQ(visit.manager->DisplayString("Make a video of {0}"), "Make a video of your rabbit");
}

}  // namespace
}  // namespace tessel
