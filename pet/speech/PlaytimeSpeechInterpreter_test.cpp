/*
 * Runs the interpreter on simulated devices and checks what a user and a peer would notice: the
 * letters shown, the usage events, the requested state and what the rabbits do. The PlaytimeWords
 * fixture gives each person an interpreter with a small command list, and its helpers run their
 * steps on that person's device. A test speaks through Say, which clears the usage events first,
 * and then reads Words and Usages. Contacts are either reported by hand through Touch or, in the
 * two-person tests, come from letters that really fly. The last tests read the command list itself
 * and need no room.
 */
#include "pet/speech/PlaytimeSpeechInterpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "pet/entry/PlayerFacade.h"
#include "pet/objects/CollisionAction.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/testing/WalkingRabbit.h"
#include "pet/speech/Magnetizable.h"
#include "pet/speech/RabbitCommandList.h"
#include "pet/speech/SimpleHelveticaWord.h"
#include "pet/testing/RabbitRoom.h"
#include "pet/ui/FollowMeReticle.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;
using Command = QuibblyCommand::CommandType;
using platform::Color;

constexpr const char* kSpokenWordTemplate = "PetTest/SpokenWord";
// The rabbit's place in front of the user, with the direction that turns it back towards the
// origin where the user is.
const glm::vec3 kSpokenToSpot{0.0f, 0.0f, 1.5f};
const glm::vec3 kFacingTheUser{0.0f, 0.0f, -1.0f};

// A word as the experience's template builds it: 15 cm letters on their own layer.
void RegisterSpokenWord() {
    static std::once_flag registered;
    // The fixture is built anew for each test, while the registration is meant to happen once in
    // the whole run.
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kSpokenWordTemplate, [] {
            platform::Entity* word = platform::Entity::Create(kSpokenWordTemplate);
            word->SetLayer(platform::LayerMask::NamedLayer("Letters"));
            word->AddComponent<platform::MeshRenderer>();
            word->AddComponent<platform::TextMesh>()->SetCharacterSize(0.15f);
            word->AddComponent<SimpleHelveticaWord>();
            return word;
        });
    });
}

// Fields not named here keep their defaults, so a test command has no colour or display text of
// its own unless the list sets one afterwards.
QuibblyCommand VoiceCommand(Command type, std::vector<std::string> words,
                            std::vector<std::string> phrases = {}, bool forRabbit = false) {
    QuibblyCommand command;
    command.Command = type;
    command.TriggerWords = std::move(words);
    command.TriggerPhrases = std::move(phrases);
    command.RequiresSpecificRabbit = forRabbit;
    return command;
}

struct UsageEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    // Compares the parameters in order as well as by value, so expected events must list them in
    // the order in which they were sent.
    bool operator==(const UsageEvent&) const = default;
};

// GoogleTest finds this function by its name and the argument's namespace, and uses it to print
// readable events when a comparison fails.
void PrintTo(const UsageEvent& usage, std::ostream* out) {
    *out << usage.name << " {";
    for (const auto& [key, value] : usage.parameters) {
        *out << " " << key << "=" << value;
    }
    *out << " }";
}

// People in a rabbit room on a floor, each with a playtime interpreter on their device.
class PlaytimeWords : public ::testing::Test {
protected:
    explicit PlaytimeWords(int people = 1) : room(people, true) {
        RegisterSpokenWord();
        for (int person = 0; person < people; ++person) {
            // Entities and the OnPlayerSpokeWord event belong to a device, so each interpreter and
            // its listener are made while that person's device is the current one.
            On(person, [&] {
                auto* made = platform::Entity::Create("Playtime")->AddComponent<PlaytimeSpeechInterpreter>();
                made->WordPrefab = kSpokenWordTemplate;
                made->RabbitCommands = Commands();
                interpreters.push_back(made);
                spokenCounts.push_back(0);
                // The person's number is captured by value, because the loop variable is gone by
                // the time a word is spoken.
                PlaytimeSpeechInterpreter::OnPlayerSpokeWord->Add([this, person] { ++spokenCounts[person]; });
            });
        }
    }

    // The order matters to some tests. "debug on" stands before "debug off", so the second is
    // reached only after the first has been tried and has widened the last word. "stop" is left
    // out on purpose of the list, as the interpreter handles it without an entry.
    static std::vector<QuibblyCommand> Commands() {
        QuibblyCommand easterForRabbit = VoiceCommand(Command::HAPPY_EASTER, {"easter"}, {}, true);
        easterForRabbit.DisplayStringOverride = "Happy|Easter";
        QuibblyCommand easterShown = VoiceCommand(Command::HAPPY_EASTER, {"basket"});
        easterShown.DisplayStringOverride = "Happy Easter";
        QuibblyCommand painted = VoiceCommand(Command::DIG, {"dig"});
        // One small step away from fully clear, which is the value that means no override.
        painted.ColorOverride = Color(0.0f, 0.0f, 0.0f, 0.01f);
        QuibblyCommand hop = VoiceCommand(Command::HOP, {"hop"}, {}, true);
        hop.DisplayStyle = WordDisplayStyle::Curved;
        return {hop,
                VoiceCommand(Command::SLEEP, {}, {"nap"}),
                VoiceCommand(Command::WAKE_UP, {}, {"wake up"}),
                easterForRabbit,
                easterShown,
                painted,
                VoiceCommand(Command::GROW, {"grow"}),
                VoiceCommand(Command::FOLLOW, {"follow"}),
                VoiceCommand(Command::BECKON, {"come", "bunny"}),
                VoiceCommand(Command::NAME_RABBIT, {"name"}),
                VoiceCommand(Command::ADD_MARKER, {"marker"}),
                VoiceCommand(Command::GOTO_LOCATION, {"goto"}),
                VoiceCommand(Command::DEBUGGING_ON, {}, {"debug on"}),
                VoiceCommand(Command::DEBUGGING_OFF, {}, {"debug off"}),
                VoiceCommand(Command::MESH_ON, {}, {"mesh on"}),
                VoiceCommand(Command::MESH_OFF, {}, {"mesh off"})};
    }

    void On(size_t person, const std::function<void()>& step) { room.Person(person).Run(step); }
    SpeechProcessorResult Say(const std::string& word, const std::string& lastTwo, size_t person = 0) {
        SpeechProcessorResult result;
        On(person, [&] {
            // Cleared before the word is spoken, so that Usages afterwards holds what this word
            // caused and nothing from earlier ones.
            platform::UsageAnalytics::Current().Clear();
            result = interpreters[person]->ProcessSpeech(word, lastTwo);
        });
        return result;
    }
    // A word spoken alone: both arguments are the same, as for the first word after a silence.
    SpeechProcessorResult Say(const std::string& word) { return Say(word, word); }
    // The words made on the person's device, oldest first.
    std::vector<SimpleHelveticaWord*> Words(size_t person = 0) {
        std::vector<SimpleHelveticaWord*> words;
        On(person, [&] {
            for (SimpleHelveticaWord* word : platform::FindAll<SimpleHelveticaWord>()) {
                // A destroyed word can still be found until its destruction is carried out, so
                // pending ones are left out.
                if (!word->entity()->IsDestroyPending()) {
                    words.push_back(word);
                }
            }
        });
        return words;
    }
    std::string LastWordText() {
        std::vector<SimpleHelveticaWord*> words = Words();
        return words.empty() ? std::string("(none)") : words.back()->Text();
    }
    std::vector<UsageEvent> Usages(size_t person = 0) {
        std::vector<UsageEvent> usages;
        On(person, [&] {
            for (const auto& event : platform::UsageAnalytics::Current().Events()) {
                UsageEvent usage{event.name, {}};
                if (event.parameters) {
                    for (const auto& [key, value] : *event.parameters) {
                        // Expects text values: std::get throws for a parameter of another type,
                        // which fails the test instead of hiding the value.
                        usage.parameters.emplace_back(key, std::get<std::string>(value));
                    }
                }
                usages.push_back(usage);
            }
        });
        return usages;
    }
    FollowMeReticle* FollowMe(size_t person = 0) { return room.Facade(person)->FollowMe.Get(); }
    // Lets a letter of the word report touching `touched` at `point`.
    void Touch(SimpleHelveticaWord* word, platform::Entity* touched, const glm::vec3& point,
               size_t person = 0) {
        On(person, [&] {
            // Calls the first letter's collision action directly, with no physics involved.
            // `touched` may be null, which suits beckon words, since their callback looks only at
            // the contact point.
            platform::Entity* letter = word->GetComponent<platform::TextMesh>()->Letters().front();
            letter->GetComponent<CollisionAction>()->OnCollisionAction(letter, touched, point);
        });
    }

    // Declared ahead of the room, so it is built before it and destroyed after it and can capture
    // what the room logs in between.
    platform::testing::LogCapture log;
    RabbitRoom room;
    std::vector<PlaytimeSpeechInterpreter*> interpreters;
    std::vector<int> spokenCounts;
};

TEST_F(PlaytimeWords, TriggerWordsAndPhrasesTable) {
    // Each expected event starts with this parameter, ahead of the ones the interpreter passes
    // itself.
    const std::pair<std::string, std::string> location{"LocationID", ""};
    struct Case {
        const char* spoken;
        bool success;
        const char* shown;
        UsageEvent usage;
    };
    // The rows differ in whose spelling is used. A trigger word is shown as spoken and reported as
    // listed, a phrase is shown and reported as listed, a display text replaces the spoken word,
    // and an unknown word keeps its own text in both places.
    const std::vector<Case> cases = {
        {"GROW", true, "GROW", {"Spoke Recognized Word", {location, {"Word", "grow"}}}},
        {"Nap", true, "nap", {"Recognized Phrase", {location, {"Phrase", "nap"}}}},
        {"basket", true, "Happy Easter", {"Spoke Recognized Word", {location, {"Word", "basket"}}}},
        {"carrots",
         false,
         "carrots",
         {"Spoke Unrecognized Word", {location, {"Word", "carrots"}, {"Last Two Words", "carrots"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoken);
        const SpeechProcessorResult result = Say(c.spoken);
        EXPECT_EQ(result.Success, c.success);
        // None of these words asks for another state, so the result keeps its initial value.
        EXPECT_EQ(result.NextState, SpeechProcessorState::Unknown);
        EXPECT_EQ(LastWordText(), c.shown);
        EXPECT_EQ(Usages(), (std::vector<UsageEvent>{c.usage}));
    }
    // The event is raised for the unknown word too, which makes four for the four rows.
    EXPECT_EQ(spokenCounts[0], 4);
}

TEST_F(PlaytimeWords, ATwoWordPhraseWaitsForItsSecondWord) {
    const std::pair<std::string, std::string> location{"LocationID", ""};
    // "Wake" is the first word of "wake up" and not the whole phrase, so the call returns early:
    // it sends one report, but makes no letters and raises no event.
    SpeechProcessorResult result = Say("Wake");
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(Words().empty()) << "the first word alone shows nothing";
    EXPECT_EQ(Usages(), (std::vector<UsageEvent>{{"Spoke Recognized Word", {location, {"Word", "Wake"}}}}));
    EXPECT_EQ(spokenCounts[0], 0);

    // The second call brings both words. The phrase is compared with the pair, and its listed
    // spelling is shown, not the spoken "Wake up".
    result = Say("up", "Wake up");
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(LastWordText(), "wake up");
    EXPECT_EQ(Usages(), (std::vector<UsageEvent>{{"Recognized Phrase", {location, {"Phrase", "wake up"}}}}));

    Say("wake");
    // "wake cat" matches nothing, but its first word had been held back. The last word is
    // therefore widened to the pair, and the report of the unknown word names both words as well.
    result = Say("cat", "wake cat");
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(LastWordText(), "wake cat") << "the waiting word shows with this one";
    EXPECT_EQ(Usages(),
              (std::vector<UsageEvent>{{"Spoke Unrecognized Word",
                                        {location, {"Word", "wake cat"}, {"Last Two Words", "wake cat"}}}}));
}

TEST_F(PlaytimeWords, PhrasesSharingAFirstWordEachMatch) {
    for (const char* second : {"on", "off"}) {
        SCOPED_TRACE(second);
        // Waits at the "debug on" command, the first one with a phrase that begins this way.
        Say("debug");
        // For "off", the "debug on" command is tried first and fails, though it shares the first
        // word. The search has to go on from there to reach "debug off", instead of stopping at
        // the shared beginning.
        EXPECT_TRUE(Say(second, std::string("debug ") + second).Success);
        EXPECT_EQ(LastWordText(), std::string("debug ") + second);
    }
}

TEST_F(PlaytimeWords, ColourOverrideOnlyWhenNotExactlyClear) {
    Say("dig");
    SimpleHelveticaWord* painted = Words().back();
    Say("grow");
    SimpleHelveticaWord* own = Words().back();
    On(0, [&] {
        // The override is set on the whole word, so looking at the first letter is enough to see
        // that it arrived.
        platform::Entity* letter = painted->GetComponent<platform::TextMesh>()->Letters().front();
        EXPECT_EQ(letter->GetComponent<platform::Renderer>()->SharedMaterial()->MainColor(),
                  Color(0.0f, 0.0f, 0.0f, 0.01f));
        platform::Entity* other = own->GetComponent<platform::TextMesh>()->Letters().front();
        EXPECT_FLOAT_EQ(other->GetComponent<platform::Renderer>()->SharedMaterial()->MainColor().a, 1.0f)
            << "a word of its own colour";
    });
}

TEST_F(PlaytimeWords, AWordForTheRabbitGetsMagnets_EasterAddsItsMarkAndBarsBreakLines) {
    Say("easter");
    SimpleHelveticaWord* forRabbit = Words().back();
    // Shows both steps on the text "Happy|Easter": the mark is added at its end, and the bar
    // becomes a line break.
    EXPECT_EQ(forRabbit->Text(), "Happy\nEaster!");
    On(0, [&] { EXPECT_FALSE(forRabbit->entity()->GetComponentsInChildren<Magnetizable>(true).empty()); });
    // The command report comes first because it is sent while the word is being made, before the
    // trigger word is reported. It carries the finished text, line break and mark included.
    EXPECT_EQ(
        Usages().front(),
        (UsageEvent{
            "Rabbit Command",
            {{"LocationID", ""}, {"Trigger Word/Phrase", "Happy\nEaster!"}, {"Command", "HAPPY_EASTER"}}}));
    // The same command type, but not meant for a particular rabbit: no mark is added and the
    // letters get no magnets.
    Say("basket");
    SimpleHelveticaWord* shown = Words().back();
    EXPECT_EQ(shown->Text(), "Happy Easter");
    On(0, [&] { EXPECT_TRUE(shown->entity()->GetComponentsInChildren<Magnetizable>(true).empty()); });
}

TEST_F(PlaytimeWords, FollowShowsTheReticle_StopEndsItUnreported) {
    EXPECT_TRUE(Say("follow").Success);
    On(0, [&] {
        EXPECT_TRUE(FollowMe()->entity()->ActiveSelf());
        EXPECT_TRUE(FollowMe()->IsOn());
    });
    EXPECT_EQ(Usages().back(),
              (UsageEvent{"Rabbit Command",
                          {{"LocationID", ""}, {"Trigger Word/Phrase", "follow"}, {"Command", "Follow"}}}));

    // "stop" has no entry in the list, so no command is matched and Success is false although the
    // followers are stopped.
    EXPECT_FALSE(Say("Stop").Success);
    On(0, [&] {
        EXPECT_FALSE(FollowMe()->entity()->ActiveSelf());
        EXPECT_FALSE(FollowMe()->IsOn());
    });
    // A single event is expected. The word counts as recognised, so no "Spoke Unrecognized Word"
    // report follows the one for the command.
    EXPECT_EQ(
        Usages(),
        (std::vector<UsageEvent>{
            {"Rabbit Command", {{"LocationID", ""}, {"Trigger Word/Phrase", "Stop"}, {"Command", "Stop"}}}}));
    // The word is still shown in letters, like any other spoken word.
    EXPECT_EQ(LastWordText(), "Stop");
}

TEST_F(PlaytimeWords, CommandsThatSwitchStateOrActAtOnce) {
    struct Case {
        const char* spoken;
        const char* lastTwo;
        SpeechProcessorState next;
    };
    // The first three commands ask for another state. The mesh commands act at once and leave the
    // state alone, so the log text is what shows that they ran.
    const Case cases[] = {{"name", "name", SpeechProcessorState::Naming},
                          {"marker", "marker", SpeechProcessorState::Marking},
                          {"goto", "goto", SpeechProcessorState::Wayfinding},
                          {"on", "mesh on", SpeechProcessorState::Unknown},
                          {"off", "mesh off", SpeechProcessorState::Unknown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoken);
        const SpeechProcessorResult result = Say(c.spoken, c.lastTwo);
        EXPECT_TRUE(result.Success);
        EXPECT_EQ(result.NextState, c.next);
    }
    EXPECT_EQ(log.Count(PlaytimeSpeechInterpreter::kMeshOnText), 1);
    EXPECT_EQ(log.Count(PlaytimeSpeechInterpreter::kMeshOffText), 1);
}

TEST_F(PlaytimeWords, IsReserverdByTriggerPhraseOrAPhrasesFirstWord) {
    struct Case {
        const char* word;
        const char* lastTwo;
        bool reserved;
    };
    // "up" is reserved after "wake" but not alone, since it only ends the phrase. "Wake x" is
    // reserved through its first word. In " wake" the pair starts with a space, so its first word
    // does not equal "wake", and the row expects false.
    const Case cases[] = {{"HOP", "HOP", true},  {"wake", "wake", true},     {"up", "wake up", true},
                          {"x", "Wake x", true}, {"nap", "nap", true},       {"up", "up", false},
                          {"x", " wake", false}, {"clover", "clover", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " / " + c.lastTwo);
        // Needs no device around it, as the method reads nothing but the interpreter's own command
        // list.
        EXPECT_EQ(interpreters[0]->IsReserverd(c.word, c.lastTwo), c.reserved);
    }
}

TEST_F(PlaytimeWords, ABunnyBeckonMakesARabbitOnlyWhenSeveralAreAllowed) {
    QuibblyRabbit* rabbit = room.BornRabbit(0);
    room.Settle(0, *rabbit, kSpokenToSpot, kFacingTheUser);
    const glm::vec3 landed{1.0f, 0.0f, 2.0f};
    // The order of the two passes matters: the first must leave one rabbit in the room, so that
    // the second can count two.
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        On(0, [&] { room.Facade(0)->SetAllowMultipleRabbits(allowed); });
        Say("bunny");
        SimpleHelveticaWord* word = Words().back();
        // A beckon acts on touching something and not on being spoken, so nothing happens to the
        // rabbits before this line.
        Touch(word, nullptr, landed);
        room.Frames(2);
        EXPECT_EQ(room.RabbitsOn(0).size(), allowed ? 2u : 1u);
        // `word` is compared by address and not read, because its entity may already be destroyed.
        // If the rabbit is only beckoned, the letters stay and go on fading.
        EXPECT_EQ(Words().empty() || Words().back() != word, allowed)
            << "the word goes when it made a rabbit";
        // The report of a beckon is sent at the contact, so it is the last event. The path that
        // makes a new rabbit returns before that report.
        if (!allowed) {
            EXPECT_EQ(
                Usages().back(),
                (UsageEvent{"Rabbit Command",
                            {{"LocationID", ""}, {"Trigger Word/Phrase", "bunny"}, {"Command", "Beckon"}}}));
        }
    }
}

TEST_F(PlaytimeWords, ABeckonAwayFromTheMeshWaitsForTheNextContact) {
    Say("come");
    SimpleHelveticaWord* word = Words().back();
    // Removes what speaking the word reported, so that only the contacts below are counted.
    On(0, [&] { platform::UsageAnalytics::Current().Clear(); });
    auto beckons = [&] {
        std::vector<UsageEvent> usages = Usages();
        return std::count_if(usages.begin(), usages.end(),
                             [](const UsageEvent& usage) { return usage.name == "Rabbit Command"; });
    };
    // No walkable point lies within 1.0 of this contact. The callback returns false and stays in
    // place, which the next contact depends on.
    Touch(word, nullptr, {20.0f, 0.0f, 20.0f});
    EXPECT_EQ(beckons(), 0);
    Touch(word, nullptr, {0.5f, 0.0f, 1.0f});
    EXPECT_EQ(beckons(), 1);
    // The contact before this one returned true and so used up the callback: touching the same
    // place again reports nothing more.
    Touch(word, nullptr, {0.5f, 0.0f, 1.0f});
    EXPECT_EQ(beckons(), 1) << "used up";
}

// Two people, each with a born rabbit 1.5 m in front of them.
class PlaytimeWordsTwoPeople : public PlaytimeWords {
protected:
    PlaytimeWordsTwoPeople() : PlaytimeWords(2) {
        mine = room.BornRabbit(0);
        theirs = room.BornRabbit(1);
        // The action parameters too, so that a copy plays what its owner's rabbit does.
        auto acting =
            std::make_shared<platform::AnimatorController>(*pettesting::WalkingRabbit::Controller());
        acting->AddParameter(FerroweAnimations::Animal::kActionParameter,
                             platform::AnimatorParameterType::Bool);
        acting->AddParameter(FerroweAnimations::Animal::kActionIdParameter,
                             platform::AnimatorParameterType::Int);
        for (size_t person : {0u, 1u}) {
            // Covers the person's own rabbit and the copy of the other person's, because the hop
            // is read from the animators of both.
            for (QuibblyRabbit* rabbit : room.RabbitsOn(person)) {
                On(person, [&] { rabbit->MyAnimal()->Anim()->SetController(acting); });
            }
        }
        room.Settle(0, *mine, kSpokenToSpot, kFacingTheUser);
        // Set 0.6 to the side, so that the two rabbits do not stand in the same spot and the
        // letters have a clear target.
        room.Settle(1, *theirs, kSpokenToSpot + glm::vec3(0.6f, 0.0f, 0.0f), kFacingTheUser);
    }
    QuibblyRabbit* mine = nullptr;
    QuibblyRabbit* theirs = nullptr;
};

TEST_F(PlaytimeWordsTwoPeople, HopFliesToTheFacedOwnRabbit_ItHopsForEveryone) {
    // The view id is the same on both devices, so it finds the copy of a rabbit in the other
    // person's room.
    const int view = mine->View()->ViewId();
    const int theirView = theirs->View()->ViewId();
    Say("hop");
    // Taken before time moves on, so that nothing reported during the flight gets in. It is
    // compared at the very end.
    const std::vector<UsageEvent> said = Usages();
    SimpleHelveticaWord* word = Words().back();
    // Just past the half second after which the letters are given their magnet.
    room.Advance(0.6);
    On(0, [&] {
        for (Magnetizable* magnet : word->entity()->GetComponentsInChildren<Magnetizable>(true)) {
            // Inside a lambda this leaves only the lambda; the rest of the test still runs.
            ASSERT_TRUE(magnet->magnet);
            // The target may be the rabbit's own object or a part below it, depending on whether
            // the rabbit has a MagnetTarget.
            EXPECT_TRUE(magnet->magnet->IsChildOf(room.ObjectOn(0, view)) ||
                        magnet->magnet.Get() == room.ObjectOn(0, view));
            EXPECT_FALSE(magnet->magnet->IsChildOf(room.ObjectOn(0, theirView)) ||
                         magnet->magnet.Get() == room.ObjectOn(0, theirView));
        }
    });
    const int hop = mine->HopActionTrigger.ID;
    bool hoppedOnA = false;
    bool hoppedOnB = false;
    std::string seenOnB;
    // Waits up to 300 frames for the letters to arrive and the hop to reach the peer. The flags
    // keep what they have seen, because the two devices need not show the hop in the same frame.
    for (int frame = 0; frame < 300 && !(hoppedOnA && hoppedOnB); ++frame) {
        room.Frames(1);
        On(0, [&] { hoppedOnA |= room.RabbitOn(0, view)->MyAnimal()->actionID == hop; });
        On(1, [&] {
            // On the peer the hop is read from the animator of the copy, not from actionID as on
            // the owner's device. The values seen are collected for the failure message.
            const int shown = room.RabbitOn(1, view)->MyAnimal()->Anim()->GetInteger("IDAction");
            hoppedOnB |= shown == hop;
            seenOnB += std::to_string(shown) + " ";
        });
    }
    EXPECT_TRUE(hoppedOnA);
    EXPECT_TRUE(hoppedOnB) << "the peer sees the owner's rabbit hop: " << seenOnB;
    // The other person's rabbit must stay out of it on both devices: on its owner's by its action,
    // on the speaker's by its animator.
    On(1, [&] { EXPECT_NE(room.RabbitOn(1, theirView)->MyAnimal()->actionID, mine->HopActionTrigger.ID); });
    On(0, [&] {
        EXPECT_NE(room.RabbitOn(0, theirView)->MyAnimal()->Anim()->GetInteger("IDAction"),
                  mine->HopActionTrigger.ID);
    });
    const std::pair<std::string, std::string> location{"LocationID", ""};
    EXPECT_EQ(said, (std::vector<UsageEvent>{
                        {"Rabbit Command", {location, {"Trigger Word/Phrase", "hop"}, {"Command", "HOP"}}},
                        {"Spoke Recognized Word", {location, {"Word", "hop"}}}}));
}

TEST_F(PlaytimeWordsTwoPeople, ARabbitThePlayerDoesNotFaceDrawsNoLetters) {
    // Puts the user's own rabbit behind them, so they do not face it. The other person's rabbit
    // still stands in front, but this device does not control it. Each rabbit thus fails one of
    // the two conditions, and no target is left.
    room.Settle(0, *mine, {0.0f, 0.0f, -1.5f}, {0.0f, 0.0f, 1.0f});
    Say("hop");
    SimpleHelveticaWord* word = Words().back();
    room.Advance(0.6);
    On(0, [&] {
        // The letters have their magnets all the same, since those are added when the word is
        // made; what they lack is something to fly to.
        for (Magnetizable* magnet : word->entity()->GetComponentsInChildren<Magnetizable>(true)) {
            EXPECT_FALSE(magnet->magnet);
        }
    });
}

TEST(RabbitCommandListTest, TheShippedListReadsWithEveryCommandAndTheBeckonWords) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    RabbitCommandList list = RabbitCommandList::Shipped();
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(list.errors.empty()) << list.errors.front();
    std::vector<bool> seen(QuibblyCommand::kCommandTypeCount, false);
    for (const QuibblyCommand& command : list.commands) {
        seen[static_cast<size_t>(command.Command)] = true;
        // HandleBeckonHit makes a new rabbit only for the words "rabbit" and "bunny". Both must be
        // trigger words of the beckon command, or speaking them would never lead there.
        if (command.Command == Command::BECKON) {
            EXPECT_NE(std::find(command.TriggerWords.begin(), command.TriggerWords.end(), "rabbit"),
                      command.TriggerWords.end());
            EXPECT_NE(std::find(command.TriggerWords.begin(), command.TriggerWords.end(), "bunny"),
                      command.TriggerWords.end());
        }
    }
    // Goes through the command values from zero up, so a type added without an entry in the list
    // fails here under its name.
    for (int32_t value = 0; value < QuibblyCommand::kCommandTypeCount; ++value) {
        EXPECT_TRUE(seen[static_cast<size_t>(value)]) << QuibblyCommand::Name(static_cast<Command>(value));
    }
}

TEST(RabbitCommandListTest, BadEntriesAreNamedAndLeftOut) {
    // One good entry and three bad ones: an unknown command name, a colour with two numbers
    // instead of four, and text where a number belongs. Each bad entry adds one error and is
    // dropped, and the good one is kept.
    RabbitCommandList list = RabbitCommandList::FromJsonText(
        R"({"commands":[{"Command":"HOP","TriggerWords":["hop"],"DisplayStyle":"Curved","ColorOverride":[1,0,0,1]},
                        {"Command":"JUMP"},{"Command":"DIG","ColorOverride":[1,0]},{"Command":"SLEEP","YOffset":"high"}]})");
    // Stops the test if the count is wrong, because the lines below read the first element.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].DisplayStyle, WordDisplayStyle::Curved);
    EXPECT_EQ(list.commands[0].ColorOverride, Color(1, 0, 0, 1));
    EXPECT_EQ(list.errors.size(), 3u);
    // Text that cannot be parsed at all gives one error in the same list, so a caller has a single
    // place to look.
    EXPECT_EQ(RabbitCommandList::FromJsonText("not json").errors.size(), 1u);
}

}  // namespace
}  // namespace tessel
