/*
 * Tests the speech processor and the namer on a device whose time the tests advance themselves.
 * The fixture builds an inactive root with the processor on it; a test adds interpreters below,
 * scripts their answers and then calls StartProcessor, in that order, because the processor
 * collects its interpreters only once. Words, texts and bus events then drive it. The results are
 * gathered in lists of announced states, name proposals and chatter times, which the tests compare
 * with what they expect.
 */
#include "pet/speech/PlayerSpeechProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pet/entry/EventTypes.h"
#include "pet/entry/IntEventData.h"
#include "pet/entry/NameChangedEventData.h"
#include "pet/entry/PlayerData.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/speech/NamerSpeechProcessor.h"
#include "pet/speech/PlaytimeSpeechInterpreter.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;
using ProcessorState = SpeechProcessorState;

// An interpreter that answers from a table and writes down what it heard and when.
class ScriptedSpeechInterpreter : public platform::Behaviour, public ISpeechInterpreter {
public:
    // One call of ProcessSpeech with the time it came at, from which tests measure the pauses
    // between words.
    struct Heard {
        std::string lastWord;
        std::string lastTwoWords;
        double at;
    };

    ProcessorState state = ProcessorState::Playing;
    // A word without an entry gets the default answer: not understood, next state Unknown.
    std::map<std::string, SpeechProcessorResult> answers;
    std::vector<std::string> reserved;
    std::vector<Heard> heard;
    int started = 0;
    int stopped = 0;

    void ProcessingStarted() override { ++started; }
    SpeechProcessorResult ProcessSpeech(const std::string& lastWord,
                                        const std::string& lastTwoWords) override {
        heard.push_back({lastWord, lastTwoWords, platform::Time::Now()});
        auto found = answers.find(lastWord);
        return found == answers.end() ? SpeechProcessorResult{} : found->second;
    }
    void ProcessingStopped() override { ++stopped; }
    ProcessorState AssociatedState() const override { return state; }
    bool IsReserverd(const std::string& lastWord, const std::string&) override {
        // Matches the single word exactly, case included; the pair of words plays no part.
        return std::find(reserved.begin(), reserved.end(), lastWord) != reserved.end();
    }
};

class SpeechProcessorTest : public ::testing::Test {
protected:
    // The body runs after all members are built, device and scope included. It registers the
    // listeners before a test can start the processor, so the very first announcement is caught.
    SpeechProcessorTest() : device(Options()) {
        KFEventManager::StartListening(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED,
                                       KFEventListener([this](const KFEventData& payload) {
                                           const IntEventData* state = AsIntEventData(payload);
                                           // A payload of another type is noted as -1, a number no
                                           // state has, so the comparison in the test fails
                                           // instead of the event going unnoticed.
                                           announced.push_back(state ? state->Value : -1);
                                           announcedBy.push_back(payload.Source);
                                       }));
        chatterToken =
            QuibblyRabbit::OnQuorvelIfMyRabbit->Add([this] { chatters.push_back(platform::Time::Now()); });
        root = platform::Entity::Create("Speech");
        // Inactive until StartProcessor, so that Start does not run before the test has added its
        // interpreters.
        root->SetActive(false);
        processor = root->AddComponent<PlayerSpeechProcessor>();
    }
    // The callback captures this fixture, so it must not stay registered after the fixture is
    // gone.
    ~SpeechProcessorTest() override { QuibblyRabbit::OnQuorvelIfMyRabbit->Remove(chatterToken); }

    // Called while device is being initialized; it can use folder only because that member is
    // declared above device.
    platform::Device::Options Options() {
        platform::Device::Options options;
        options.dataDir = folder.Path();
        options.writeLogFile = false;
        return options;
    }
    ScriptedSpeechInterpreter* Interpreter(const std::string& name, ProcessorState state) {
        auto* interpreter = platform::Entity::Create(name, root)->AddComponent<ScriptedSpeechInterpreter>();
        interpreter->state = state;
        return interpreter;
    }
    NamerSpeechProcessor* Namer() {
        auto* namer = platform::Entity::Create("Naming", root)->AddComponent<NamerSpeechProcessor>();
        namer->associatedState = ProcessorState::Naming;
        return namer;
    }
    // Activates the tree and runs one frame, in which the processor's Start switches to Playing.
    void StartProcessor() {
        root->SetActive(true);
        device.StepFrames(1);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : platform::UsageAnalytics::Current().Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    std::vector<std::string> Proposals() const { return proposals; }
    void ListenForProposals() {
        KFEventManager::StartListening(
            EventTypes::EVT_NAME_SELECTION_CHANGED, KFEventListener([this](const KFEventData& payload) {
                if (const NameChangedEventData* name = AsNameChangedEventData(payload)) {
                    proposals.push_back(name->Value);
                    proposalSources.push_back(payload.Source);
                }
            }));
    }

    // The order of these members matters: folder comes before device, whose options need its path,
    // and scope comes after device, so it is destroyed while device still exists.
    platform::testing::TempDir folder{"pet-speech"};
    platform::testing::LogCapture log;
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* root = nullptr;
    PlayerSpeechProcessor* processor = nullptr;
    std::vector<int32_t> announced;
    std::vector<void*> announcedBy;
    std::vector<std::string> proposals;
    std::vector<void*> proposalSources;
    std::vector<double> chatters;
    platform::EventToken chatterToken = 0;
};

TEST_F(SpeechProcessorTest, StartAnnouncesPlayingOnce_ASwitchToTheCurrentStateAnnouncesNothing) {
    ScriptedSpeechInterpreter* playing = Interpreter("Playing", ProcessorState::Playing);
    StartProcessor();
    // The list holds the numbers of the states: 0 is Playing, 1 Marking, 2 Naming.
    EXPECT_EQ(announced, (std::vector<int32_t>{0}));
    EXPECT_EQ(announcedBy, (std::vector<void*>{processor}));
    EXPECT_EQ(playing->started, 1);

    // Ends at the equality test in SwitchState, so neither ProcessingStarted nor the event is
    // repeated.
    processor->SwitchState(ProcessorState::Playing);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(playing->started, 1);
}

TEST_F(SpeechProcessorTest, AnInterpretersAnswerDecidesTheResultAndAnySwitch) {
    ScriptedSpeechInterpreter* playing = Interpreter("Playing", ProcessorState::Playing);
    ScriptedSpeechInterpreter* naming = Interpreter("Naming", ProcessorState::Naming);
    // The refused answer names Naming as next state, which must have no effect because Success is
    // false. The kept answer is a success with Unknown, which means no switch.
    playing->answers = {{"refused", {ProcessorState::Naming, false}},
                        {"kept", {ProcessorState::Unknown, true}},
                        {"name", {ProcessorState::Naming, true}}};
    StartProcessor();
    struct Case {
        const char* word;
        bool understood;
        ProcessorState after;
    };
    // The word name has to come last: it moves the processor to Naming, after which playing is no
    // longer asked.
    const Case cases[] = {{"refused", false, ProcessorState::Playing},
                          {"nothing", false, ProcessorState::Playing},
                          {"kept", true, ProcessorState::Playing},
                          {"name", true, ProcessorState::Naming}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(processor->ProcessSpeech(c.word, c.word), c.understood);
        EXPECT_EQ(processor->CurrentState(), c.after);
    }
    EXPECT_EQ(announced, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(playing->stopped, 1);
    EXPECT_EQ(naming->started, 1);
}

TEST_F(SpeechProcessorTest, AStateWithoutInterpreterIsAnnounced_WordsStayWithThePreviousOne) {
    ScriptedSpeechInterpreter* playing = Interpreter("Playing", ProcessorState::Playing);
    StartProcessor();
    // Nothing serves Marking, so the event goes out and playing is told to stop, but it remains
    // the current interpreter and hears the next word.
    processor->SwitchState(ProcessorState::Marking);
    EXPECT_EQ(announced, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(playing->stopped, 1);
    processor->ProcessSpeech("hello", "hello");
    ASSERT_EQ(playing->heard.size(), 1u);
}

TEST_F(SpeechProcessorTest, WithoutAnyInterpreterAWordIsDroppedWithTheErrorLine) {
    StartProcessor();
    EXPECT_EQ(announced, (std::vector<int32_t>{0}));
    // Start has switched to Playing without finding an interpreter, so currentComponent is empty
    // and the word ends in the log line and false.
    EXPECT_FALSE(processor->ProcessSpeech("hop", "hop"));
    EXPECT_TRUE(log.Contains(PlayerSpeechProcessor::kNoProcessorText));
}

TEST_F(SpeechProcessorTest, ASecondInterpreterForAStateIsNamedAndLeftOut_TheFirstServes) {
    ScriptedSpeechInterpreter* first = Interpreter("FirstPlaytime", ProcessorState::Playing);
    ScriptedSpeechInterpreter* second = Interpreter("SecondPlaytime", ProcessorState::Playing);
    // Only the second interpreter reserves hop, so the last check of this test would turn true if
    // the second one had been kept in the list.
    second->reserved = {"hop"};
    StartProcessor();
    EXPECT_TRUE(
        log.ContainsPrefix("Two speech interpreters for the state Playing: FirstPlaytime serves it, "
                           "SecondPlaytime is left out"));
    processor->ProcessSpeech("hop", "hop");
    EXPECT_EQ(first->heard.size(), 1u);
    EXPECT_TRUE(second->heard.empty());
    EXPECT_FALSE(processor->IsReserved("hop", "hop")) << "only the serving interpreters are asked";
}

TEST_F(SpeechProcessorTest, IsReservedAsksEveryServingInterpreter) {
    Interpreter("Playing", ProcessorState::Playing)->reserved = {"hop"};
    Interpreter("Naming", ProcessorState::Naming)->reserved = {"clover"};
    StartProcessor();
    EXPECT_TRUE(processor->IsReserved("hop", "hop"));
    // The state is Playing here while clover belongs to the naming interpreter, so the answer
    // cannot depend on the current state.
    EXPECT_TRUE(processor->IsReserved("clover", "clover"));
    EXPECT_FALSE(processor->IsReserved("daisy", "daisy"));
}

TEST_F(SpeechProcessorTest, ATextIsSplitAtEverySpace_EachPieceHalfASecondAfterTheLast) {
    ScriptedSpeechInterpreter* playing = Interpreter("Playing", ProcessorState::Playing);
    StartProcessor();
    const double start = platform::Time::Now();
    processor->ProcessEditorInput("a  b");
    // The pieces are due at 0, 0.5 and 1.0 s and the closing check at 1.5 s, so 1.6 s covers them
    // all.
    device.Advance(1.6);
    ASSERT_EQ(playing->heard.size(), 3u);
    // The two spaces give an empty middle piece. The pair is the previous piece, a space and this
    // piece, so the empty piece yields an a with a trailing space, and b yields a b with a leading
    // space. The first piece has nothing before it and stands alone.
    const std::pair<std::string, std::string> expected[] = {{"a", "a"}, {"", "a "}, {"b", " b"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(playing->heard[i].lastWord, expected[i].first);
        EXPECT_EQ(playing->heard[i].lastTwoWords, expected[i].second);
        EXPECT_NEAR(playing->heard[i].at - start, 0.5 * static_cast<double>(i), 0.03);
    }
    // Nothing was understood: the rabbit chatters once, half a second after the last word.
    ASSERT_EQ(chatters.size(), 1u);
    EXPECT_NEAR(chatters[0] - playing->heard[2].at, 0.5, 0.03);
}

TEST_F(SpeechProcessorTest, AnUnderstoodWordInATextKeepsTheRabbitQuiet) {
    Interpreter("Playing", ProcessorState::Playing)->answers = {{"hop", {ProcessorState::Unknown, true}}};
    StartProcessor();
    // Only the second of three words is understood: the success must outlast the failed word after
    // it, up to the check at 1.5 s.
    processor->ProcessEditorInput("well hop now");
    device.Advance(2.0);
    EXPECT_TRUE(chatters.empty());
}

TEST_F(SpeechProcessorTest, ANamingCommandMidTextSendsTheNextPiecesToTheNamingInterpreter) {
    ScriptedSpeechInterpreter* playing = Interpreter("Playing", ProcessorState::Playing);
    ScriptedSpeechInterpreter* naming = Interpreter("Naming", ProcessorState::Naming);
    playing->answers = {{"name", {ProcessorState::Naming, true}}};
    StartProcessor();
    // The second piece, name, switches the state at 0.5 s, before Clover goes out at 1.0 s. The
    // pair for Clover still reaches back across the switch, because it is taken from the text and
    // not from what the interpreter has heard.
    processor->ProcessEditorInput("hello name Clover Daisy");
    device.Advance(2.2);
    ASSERT_EQ(playing->heard.size(), 2u);
    ASSERT_EQ(naming->heard.size(), 2u);
    EXPECT_EQ(naming->heard[0].lastWord, "Clover");
    EXPECT_EQ(naming->heard[0].lastTwoWords, "name Clover");
    EXPECT_EQ(naming->heard[1].lastWord, "Daisy");
}

TEST_F(SpeechProcessorTest, TheEndingEventsReturnToPlaying_FromWayfindingWithAReportFirst) {
    // No interpreter serves Wayfinding in this test; after go the playing one stays in charge, and
    // only the state differs.
    Interpreter("Playing", ProcessorState::Playing)->answers = {{"go", {ProcessorState::Wayfinding, true}},
                                                                {"name", {ProcessorState::Naming, true}}};
    Interpreter("Naming", ProcessorState::Naming);
    StartProcessor();
    const int32_t codes[] = {EventTypes::EVT_MARKER_NAME_SET,       EventTypes::EVT_MARKER_NAMING_CANCELLED,
                             EventTypes::EVT_RABBIT_NAME_CANCELLED, EventTypes::EVT_RABBIT_NAME_SET,
                             EventTypes::EVT_GOTO_CANCEL,           EventTypes::EVT_GOTO_SET};
    for (int32_t code : codes) {
        SCOPED_TRACE(code);
        for (const char* into : {"go", "name"}) {
            // Emptied in each round, so the names compared below come from this round alone.
            platform::UsageAnalytics::Current().Clear();
            announced.clear();
            processor->ProcessSpeech(into, into);
            KFEventManager::TriggerEvent(KFEventData(code, nullptr));
            EXPECT_EQ(processor->CurrentState(), ProcessorState::Playing);
            EXPECT_EQ(announced.back(), 0);
            const bool fromWayfinding = std::string(into) == "go";
            EXPECT_EQ(EventNames(), fromWayfinding
                                        ? std::vector<std::string>{"Go to Navigation Marker Cancelled"}
                                        : std::vector<std::string>{});
        }
    }
    // In Playing already, the event changes nothing.
    announced.clear();
    KFEventManager::TriggerEvent(KFEventData(EventTypes::EVT_GOTO_SET, nullptr));
    EXPECT_TRUE(announced.empty());
}

TEST_F(SpeechProcessorTest, AnyPlayModeChangeReturnsToPlaying) {
    Interpreter("Playing", ProcessorState::Playing)->answers = {{"name", {ProcessorState::Naming, true}}};
    Interpreter("Naming", ProcessorState::Naming);
    StartProcessor();
    processor->ProcessSpeech("name", "name");
    // The processor's listener ignores which mode it is given, so one value is enough to show the
    // return.
    PlayerFacade::OnPlayModeChanged->Invoke(PlayerFacade::PlayMode::SINGLE_PLAYER);
    EXPECT_EQ(processor->CurrentState(), ProcessorState::Playing);
}

// --- naming ---

TEST_F(SpeechProcessorTest, NamingAnnouncesEachNewWordOnce_CaseCounts_ReenteringForgets) {
    Interpreter("Playing", ProcessorState::Playing)->answers = {{"name", {ProcessorState::Naming, true}}};
    NamerSpeechProcessor* namer = Namer();
    ListenForProposals();
    StartProcessor();
    processor->ProcessSpeech("name", "name");
    struct Case {
        const char* word;
        bool announced;
    };
    // A word is compared with the last accepted one, case included: the second clover is a repeat,
    // while Clover counts as new.
    const Case cases[] = {{"clover", true}, {"clover", false}, {"Clover", true}, {"daisy", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(processor->ProcessSpeech(c.word, c.word), c.announced);
    }
    EXPECT_EQ(Proposals(), (std::vector<std::string>{"clover", "Clover", "daisy"}));
    EXPECT_EQ(proposalSources, (std::vector<void*>(3, namer)));
    EXPECT_EQ(processor->CurrentState(), ProcessorState::Naming) << "the namer never asks for a switch";

    // Leaving and coming back: the last name is announced again.
    KFEventManager::TriggerEvent(KFEventData(EventTypes::EVT_RABBIT_NAME_CANCELLED, nullptr));
    // Entering Naming again calls ProcessingStarted, which clears lastWord; without that, daisy
    // would be refused as a repeat.
    processor->ProcessSpeech("name", "name");
    EXPECT_TRUE(processor->ProcessSpeech("daisy", "daisy"));
    EXPECT_EQ(Proposals().back(), "daisy");
    EXPECT_EQ(Proposals().size(), 4u);
}

TEST_F(SpeechProcessorTest, ACommandWordNeverBecomesAName) {
    auto* playtime = platform::Entity::Create("Playtime", root)->AddComponent<PlaytimeSpeechInterpreter>();
    QuibblyCommand hop;
    hop.Command = QuibblyCommand::CommandType::HOP;
    hop.TriggerWords = {"hop"};
    QuibblyCommand wake;
    wake.Command = QuibblyCommand::CommandType::WAKE_UP;
    wake.TriggerPhrases = {"wake up"};
    playtime->RabbitCommands = {hop, wake};
    Namer();
    ListenForProposals();
    StartProcessor();
    processor->SwitchState(ProcessorState::Naming);
    // The trigger word is written hop, yet Hop is refused too: unlike the scripted interpreter,
    // this one does not go by exact case.
    EXPECT_FALSE(processor->ProcessSpeech("Hop", "Hop"));
    EXPECT_FALSE(processor->ProcessSpeech("wake", "Hop wake"));
    // Here the pair decides: wake is the start of the phrase wake up, so the word after it is held
    // back. The refusal leaves lastWord empty, so the same Clover passes in the next line, where
    // Hop precedes it.
    EXPECT_FALSE(processor->ProcessSpeech("Clover", "wake Clover")) << "the phrase may be under way";
    EXPECT_TRUE(processor->ProcessSpeech("Clover", "Hop Clover"));
    EXPECT_EQ(Proposals(), (std::vector<std::string>{"Clover"}));
}

TEST_F(SpeechProcessorTest, ANameSpokenAndSavedIsWrittenToThePlayerFile) {
    Interpreter("Playing", ProcessorState::Playing)->answers = {{"name", {ProcessorState::Naming, true}}};
    Namer();
    PlayerData data;
    StartProcessor();
    processor->ProcessEditorInput("name Clover");
    // name goes out at 0 s, Clover at 0.5 s, and the routine ends at 1.0 s, so the name has been
    // proposed before the event below saves it.
    device.Advance(1.5);
    KFEventManager::TriggerEvent(KFEventData(EventTypes::EVT_RABBIT_NAME_SET, nullptr));
    EXPECT_EQ(processor->CurrentState(), ProcessorState::Playing);
    // A file that cannot be read becomes an empty text, in which both searches fail as ordinary
    // test failures.
    const std::string text = platform::ReadFile(folder / "player.json").value_or("");
    EXPECT_NE(text.find("\"name\":\"Clover\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"hasCustomName\":true"), std::string::npos) << text;
}

}  // namespace
}  // namespace tessel
