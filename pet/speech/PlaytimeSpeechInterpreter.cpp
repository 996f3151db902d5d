/*
 * Turns a spoken word into a word of 3D letters, matches it against the ordered RabbitCommands
 * list and carries out the command it stands for. ProcessSpeech drives one utterance: MatchCommand
 * tries the commands in turn and makes the letters, ActOnCommand does what can be done at once,
 * and ThrowWord sends the letters off. The rest happens later, in collision callbacks and a
 * delayed call, which hold Refs and check them because the objects may be gone by then. One
 * Utterance carries the values between the steps, and its lastWord can widen to two words on the
 * way.
 */
#include "pet/speech/PlaytimeSpeechInterpreter.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "pet/entry/ExperienceStats.h"
#include "pet/entry/IPlayerController.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/speech/Magnetizable.h"
#include "pet/speech/SimpleHelveticaWord.h"
#include "pet/speech/SpokenText.h"
#include "pet/ui/FollowMeReticle.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/text/CaseMapping.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

using CommandType = QuibblyCommand::CommandType;

const glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

std::string Lowered(std::string_view text) {
    return platform::text::ToLowerInvariant(text);
}

bool SameLowered(std::string_view a, std::string_view b) {
    return Lowered(a) == Lowered(b);
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must hold at least one character, since an empty one is found at every
// position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Moves the word against its right by the distance from its position to its bounds' centre, so
// that its letters sit around the point it was made at.
void CentreWord(SimpleHelveticaWord& word) {
    platform::Entity* object = word.entity();
    // The bounds depend on the letters, so both callers set the text before they centre the word.
    const float offset = glm::distance(object->Position(), word.WordBounds().center);
    object->SetPosition(object->Position() - object->Right() * offset);
}

// The comparison is exact: black with an alpha of 0.01 still counts as a colour and is applied,
// while all four channels at zero mean that the command has no colour of its own.
bool IsNoColor(const platform::Color& color) {
    return color == platform::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

// Looks the facade up while the stored Ref is empty, first among the parents and then anywhere in
// the world, and keeps what it finds. The result can still be null, so the callers check it.
PlayerFacade* PlaytimeSpeechInterpreter::MyPlayerFacade() {
    if (!myPlayerFacade) {
        PlayerFacade* above = entity()->GetComponentInParent<PlayerFacade>();
        myPlayerFacade = above ? above : platform::FindFirst<PlayerFacade>();
    }
    return myPlayerFacade.Get();
}

// --- which words are commands ---

bool PlaytimeSpeechInterpreter::IsReserverd(const std::string& lastWord, const std::string& lastTwoWords) {
    const std::string word = Lowered(lastWord);
    const std::string two = Lowered(lastTwoWords);
    const std::string firstOfTwo(SpokenText::FirstWord(two));
    for (const QuibblyCommand& command : RabbitCommands) {
        for (const std::string& trigger : command.TriggerWords) {
            if (Lowered(trigger) == word) {
                return true;
            }
        }
        for (const std::string& phrase : command.TriggerPhrases) {
            const std::string lowered = Lowered(phrase);
            const std::string_view first = SpokenText::FirstWord(lowered);
            if (lowered == two || lowered == word || first == word || first == firstOfTwo) {
                return true;
            }
        }
    }
    return false;
}

// --- one word ---

SpeechProcessorResult PlaytimeSpeechInterpreter::ProcessSpeech(const std::string& lastWord,
                                                               const std::string& lastTwoWords) {
    SpeechProcessorResult result;
    Utterance utterance;
    utterance.spawnPoint = SpawnPoint();
    utterance.lastWord = lastWord;
    utterance.lastTwoWords = lastTwoWords;
    // List order decides: the first command that matches ends the search, and so does the first
    // one that wants to wait for another word.
    for (const QuibblyCommand& command : RabbitCommands) {
        const Search search = MatchCommand(command, utterance);
        if (search == Search::Waiting) {
            // Leaves before a word is made, the event is raised or Success is set. The utterance
            // is finished by the next call, which brings both words in lastTwoWords.
            return result;
        }
        if (search == Search::Matched) {
            break;
        }
    }
    // Still empty when no command matched, or when the matched command's word could not be made.
    // lastWord may hold two words by now, and then both are shown.
    if (!utterance.word) {
        utterance.word = CreateWord(utterance.lastWord, utterance.spawnPoint);
    }
    // Runs before the throw so that a beckon word has its collision callback before it starts to
    // move, and before the check of `recognised` below, which "stop" sets in here.
    ActOnCommand(utterance, result);
    if (SimpleHelveticaWord* word = utterance.word) {
        if (platform::Camera* camera = platform::Camera::Main()) {
            ThrowWord(*word, *camera->entity());
        } else {
            // With no camera there is no direction to throw in, but the word must still fade or it
            // would stay in the room.
            word->FadeOut(kThrownFadeSeconds);
        }
    }
    if (!utterance.recognised) {
        ExperienceStats::Report(kSpokeUnrecognizedWord,
                                {{"Word", utterance.lastWord}, {"Last Two Words", lastTwoWords}});
    }
    // Success follows the matched command and not `recognised`: a "stop" that is not in the list
    // is recognised and acted on, yet leaves Success false.
    result.Success = utterance.command != nullptr;
    if (OnPlayerSpokeWord->Count() > 0) {
        OnPlayerSpokeWord->Invoke();
    }
    return result;
}

// Compares one command, ignoring case, with its trigger words before its phrases. On a match it
// has already made the letters and sent the reports. Waiting means that the word may begin one of
// the phrases, and Continue sends the caller on to the next command.
PlaytimeSpeechInterpreter::Search PlaytimeSpeechInterpreter::MatchCommand(const QuibblyCommand& command,
                                                                          Utterance& utterance) {
    const std::string word = Lowered(utterance.lastWord);
    for (const std::string& trigger : command.TriggerWords) {
        if (Lowered(trigger) == word) {
            // A trigger word is shown as it was spoken but reported as the list spells it: "GROW"
            // appears as "GROW" and is reported as "grow". A matched phrase, further down, is
            // shown in the list's spelling.
            const std::string& shown =
                command.DisplayStringOverride.empty() ? utterance.lastWord : command.DisplayStringOverride;
            MakeCommandWord(shown, command, utterance);
            utterance.recognised = true;
            ExperienceStats::Report(kSpokeRecognizedWord, {{"Word", trigger}});
            return Search::Matched;
        }
    }
    const std::string two = Lowered(utterance.lastTwoWords);
    const std::string firstOfTwo(SpokenText::FirstWord(two));
    bool firstWordOfTwoMatched = false;
    for (const std::string& phrase : command.TriggerPhrases) {
        const std::string lowered = Lowered(phrase);
        // Whole phrases are tested before first words. A phrase of one word, such as "nap", equals
        // its own first word and would otherwise wait for a second word instead of matching.
        if (lowered == two || lowered == word) {
            MakeCommandWord(command.DisplayStringOverride.empty() ? phrase : command.DisplayStringOverride,
                            command, utterance);
            ExperienceStats::Report(kRecognizedPhrase, {{"Phrase", phrase}});
            utterance.recognised = true;
            return Search::Matched;
        }
        const std::string_view first = SpokenText::FirstWord(lowered);
        if (first == word) {
            // The word may start the phrase: it waits for the next one.
            ExperienceStats::Report(kSpokeRecognizedWord, {{"Word", utterance.lastWord}});
            return Search::Waiting;
        }
        // Only noted here, because a later phrase of this command may still match in full.
        firstWordOfTwoMatched |= first == firstOfTwo;
    }
    if (firstWordOfTwoMatched) {
        // The word that waited is shown together with this one.
        utterance.lastWord = utterance.lastTwoWords;
    }
    return Search::Continue;
}

void PlaytimeSpeechInterpreter::MakeCommandWord(const std::string& text, const QuibblyCommand& command,
                                                Utterance& utterance) {
    // Set before the word is made, so the command counts as matched even if its template yields no
    // word. The pointer leads into RabbitCommands, so the list must not change while the utterance
    // is handled.
    utterance.command = &command;
    if (command.RequiresSpecificRabbit) {
        const bool easter = command.Command == CommandType::HAPPY_EASTER;
        // The exclamation mark goes only to the Easter word that flies to a rabbit. "Happy|Easter"
        // becomes "Happy|Easter!" here, and CreateMagnetizedWord then turns the bar into a line
        // break. A word made by the other branch keeps its text as it is.
        utterance.word = CreateMagnetizedWord(easter ? text + "!" : text, command, utterance.spawnPoint);
    } else {
        utterance.word = CreateWord(text, utterance.spawnPoint);
    }
    if (utterance.word && !IsNoColor(command.ColorOverride)) {
        utterance.word->SetColor(command.ColorOverride);
    }
}

// Carries out what needs no touch by the letters. Follow and stop are reported even when there is
// no reticle to switch, and a change of state is only asked for through result.NextState.
void PlaytimeSpeechInterpreter::ActOnCommand(Utterance& utterance, SpeechProcessorResult& result) {
    PlayerFacade* facade = MyPlayerFacade();
    FollowMeReticle* followMe = facade ? facade->FollowMe.Get() : nullptr;
    const CommandType* matched = utterance.command ? &utterance.command->Command : nullptr;
    if (matched && *matched == CommandType::FOLLOW) {
        if (followMe) {
            followMe->entity()->SetActive(true);
            followMe->SetIsOn(true);
        }
        ExperienceStats::Report(kRabbitCommand,
                                {{"Trigger Word/Phrase", utterance.lastWord}, {"Command", "Follow"}});
        return;
    }
    if (matched && *matched == CommandType::BECKON) {
        if (SimpleHelveticaWord* word = utterance.word) {
            // The letters can outlive this interpreter, so the callback holds a Ref and checks it
            // on each hit. The spoken text is copied, because the Utterance ends with this call.
            platform::Ref<PlaytimeSpeechInterpreter> self(this);
            const std::string spoken = utterance.lastWord;
            word->SetCollisionCallBack([self, spoken](SimpleHelveticaWord* hit, platform::Entity*,
                                                      platform::Entity*, const glm::vec3& contact) {
                PlaytimeSpeechInterpreter* live = self.Get();
                // Returning false keeps the callback for the next contact; true uses it up.
                return live && live->HandleBeckonHit(hit, contact, spoken);
            });
        }
        return;
    }
    // "stop" works without an entry in the list, which is why it is tested before the return for
    // unmatched words. Marking it as recognised keeps ProcessSpeech from reporting it as an
    // unknown word.
    if (SameLowered(utterance.lastWord, "stop")) {
        if (followMe) {
            followMe->StopFollowers();
        }
        ExperienceStats::Report(kRabbitCommand,
                                {{"Trigger Word/Phrase", utterance.lastWord}, {"Command", "Stop"}});
        utterance.recognised = true;
        return;
    }
    if (!matched) {
        return;
    }
    switch (*matched) {
        case CommandType::DEBUGGING_ON:
        case CommandType::DEBUGGING_OFF:
            if (facade) {
                facade->SetDebugVisibility(*matched == CommandType::DEBUGGING_ON);
            }
            break;
        case CommandType::ADD_MARKER:
            result.NextState = SpeechProcessorState::Marking;
            break;
        case CommandType::NAME_RABBIT:
            result.NextState = SpeechProcessorState::Naming;
            break;
        case CommandType::GOTO_LOCATION:
            result.NextState = SpeechProcessorState::Wayfinding;
            break;
        case CommandType::MESH_ON:
            platform::Log::Info(kMeshOnText);
            SetScannedMeshShown(true);
            break;
        case CommandType::MESH_OFF:
            platform::Log::Info(kMeshOffText);
            SetScannedMeshShown(false);
            break;
        default:
            // The word carries the command to the rabbit.
            break;
    }
}

// The scanned mesh stays where it is; only whether it is drawn changes.
void PlaytimeSpeechInterpreter::SetScannedMeshShown(bool shown) {
    PlayerFacade* facade = MyPlayerFacade();
    platform::Entity* mesh = facade ? facade->Mesh.Get() : nullptr;
    if (!mesh) {
        return;
    }
    for (platform::Renderer* renderer : mesh->GetComponentsInChildren<platform::Renderer>(true)) {
        renderer->SetEnabled(shown);
    }
}

// --- words in letters ---

glm::vec3 PlaytimeSpeechInterpreter::SpawnPoint() const {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return glm::vec3(0.0f);
    }
    // The middle of the view at twice the near clip distance, for example 0.2 in front of the eye
    // for a near plane at 0.1. Being beyond that plane, the new word is not clipped away.
    return camera->ViewportToWorldPoint({0.5f, 0.5f, 2.0f * camera->nearClipPlane});
}

void PlaytimeSpeechInterpreter::ThrowWord(SimpleHelveticaWord& word, const platform::Entity& eye) {
    // Forward and up are a quarter turn apart, about 1.57 radians, so the full 0.5 is turned. The
    // force of 200 then splits into about 175.5 forward and 95.9 up.
    const glm::vec3 direction =
        platform::math::RotateTowards(eye.Forward(), eye.Up(), kThrowLiftRadians, 0.0f);
    word.AddForce(direction * kThrowForce);
    word.FadeOut(kThrownFadeSeconds);
}

// Gives the word the camera's rotation, or none without a camera. Returns null, after logging,
// when the template makes no entity or one without a SimpleHelveticaWord, so callers must check.
SimpleHelveticaWord* PlaytimeSpeechInterpreter::CreateWord(const std::string& text, const glm::vec3& point) {
    platform::Camera* camera = platform::Camera::Main();
    const glm::quat rotation = camera ? camera->entity()->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    platform::Entity* made = platform::Instantiate(WordPrefab, point, rotation);
    SimpleHelveticaWord* word = made ? made->GetComponent<SimpleHelveticaWord>() : nullptr;
    if (!word) {
        platform::Log::Error("The word template \"" + WordPrefab + "\" makes no word");
        return nullptr;
    }
    word->SetText(text);
    CentreWord(*word);
    return word;
}

SimpleHelveticaWord* PlaytimeSpeechInterpreter::CreateMagnetizedWord(std::string text,
                                                                     const QuibblyCommand& command,
                                                                     const glm::vec3& point) {
    ReplaceAll(text, "|", "\n");
    SimpleHelveticaWord* word = CreateWord(text, point);
    if (word) {
        // The magnets are added after CreateWord has set the text, since each letter is to carry
        // one.
        std::vector<Magnetizable*> magnets = word->AddMagnets();
        platform::Ref<PlaytimeSpeechInterpreter> self(this);
        // The command is captured by value: the letters may land long after this call, when a
        // reference into the list might no longer hold.
        word->SetCollisionCallBack([self, command](SimpleHelveticaWord* hit, platform::Entity*,
                                                   platform::Entity* touched, const glm::vec3&) {
            PlaytimeSpeechInterpreter* live = self.Get();
            return live && live->HandleCommandHit(hit, touched, command);
        });
        SendMagnetsToFacedRabbit(magnets);
    }
    // Sent even if no word could be made, and ahead of the "Spoke Recognized Word" or "Recognized
    // Phrase" report, which MatchCommand sends after this returns.
    ExperienceStats::Report(
        kRabbitCommand,
        {{"Trigger Word/Phrase", text}, {"Command", std::string(QuibblyCommand::Name(command.Command))}});
    return word;
}

// The first rabbit this device controls that the player faces draws the letters, half a second
// after they were thrown; with none, they fly and fall.
void PlaytimeSpeechInterpreter::SendMagnetsToFacedRabbit(const std::vector<Magnetizable*>& magnets) {
    QuibblyRabbit* faced = nullptr;
    for (QuibblyRabbit* rabbit : platform::FindAll<QuibblyRabbit>()) {
        if (PlayerFacade::HasControlOfObject(rabbit) && rabbit->PlayerIsFacingMe()) {
            faced = rabbit;
            break;
        }
    }
    if (!faced) {
        return;
    }
    // Half a second is long enough for a letter or the rabbit to be destroyed, so both are held as
    // Refs and looked up again when the delay is over. Letters that are gone are skipped and the
    // rest still fly.
    std::vector<platform::Ref<Magnetizable>> pulled(magnets.begin(), magnets.end());
    platform::Ref<QuibblyRabbit> target(faced);
    platform::Tweens::DelayedCall(kMagnetDelaySeconds, [target, pulled] {
        QuibblyRabbit* rabbit = target.Get();
        if (!rabbit || rabbit->entity()->IsDestroyPending()) {
            return;
        }
        // A rabbit without a MagnetTarget draws the letters to its own entity.
        platform::Entity* magnet = rabbit->MagnetTarget ? rabbit->MagnetTarget.Get() : rabbit->entity();
        for (const platform::Ref<Magnetizable>& letter : pulled) {
            if (Magnetizable* live = letter.Get()) {
                live->FlyToMagnet(magnet);
            }
        }
    });
}

// --- letters touching things ---

bool PlaytimeSpeechInterpreter::HandleCommandHit(SimpleHelveticaWord* word, platform::Entity* touched,
                                                 const QuibblyCommand& command) {
    // The rabbit that is touched gets the command, whether or not it is the one the magnets were
    // aimed at. Touching anything else returns false, so the word goes on waiting for a rabbit.
    QuibblyRabbit* rabbit = touched ? touched->GetComponentInParent<QuibblyRabbit>() : nullptr;
    if (!rabbit) {
        return false;
    }
    if (!rabbit->DoCommand(command.Command)) {
        word->RemoveMagnets();
        platform::Destroy(word->entity());
        return false;
    }
    // Stops the letters' physics and starts them gliding. The magnets go in the same call, so they
    // do not pull at letters that the tweens are placing.
    ReconstituteWord(*word, *rabbit->entity(), command);
    word->FadeOut(command.FadeOutTime);
    word->RemoveMagnets();
    return true;
}

bool PlaytimeSpeechInterpreter::HandleBeckonHit(SimpleHelveticaWord* word, const glm::vec3& contact,
                                                const std::string& lastWord) {
    platform::NavMeshHit hit;
    // The contact may be on a wall or a piece of furniture, so the nearest walkable point within
    // 1.0 of it is used. Where there is none, false leaves the callback in place and a later
    // contact can still succeed.
    if (!platform::NavigationSystem::Current().SamplePosition(contact, hit, kBeckonMeshRadius,
                                                              platform::kNavAllAreas)) {
        return false;
    }
    const glm::vec3 spawnPoint = hit.position;
    PlayerFacade* facade = MyPlayerFacade();
    IPlayerController* player = facade ? facade->LocalPlayer() : nullptr;
    if (!player) {
        platform::Log::Error(kNoLocalPlayerText);
        return true;
    }
    const std::string spoken = Lowered(lastWord);
    // The facade cannot be null here, because the player was reached through it. If several
    // rabbits are not allowed, "rabbit" and "bunny" beckon like the other words.
    if ((spoken == "rabbit" || spoken == "bunny") && facade->AllowMultipleRabbits) {
        player->MakeRabbit(spawnPoint);
        platform::Destroy(word->entity());
        return true;
    }
    ExperienceStats::Report(kRabbitCommand, {{"Trigger Word/Phrase", lastWord}, {"Command", "Beckon"}});
    QuibblyRabbit::BeckonRabbitTo(spawnPoint);
    return true;
}

// The flying letters glide into their places of the same word laid out above the rabbit.
void PlaytimeSpeechInterpreter::ReconstituteWord(SimpleHelveticaWord& word, platform::Entity& rabbit,
                                                 const QuibblyCommand& command) {
    platform::Camera* camera = platform::Camera::Main();
    const glm::vec3 forward = camera ? camera->entity()->Forward() : rabbit.Forward();
    const glm::vec3 target = rabbit.Position() + rabbit.Up() * command.YOffset;
    platform::Entity* layoutObject =
        platform::Instantiate(WordPrefab, target, platform::math::LookRotation(forward, kWorldUp));
    SimpleHelveticaWord* layout = layoutObject ? layoutObject->GetComponent<SimpleHelveticaWord>() : nullptr;
    // Done before the layout is checked, so that the word stops flying and colliding even if it
    // cannot be put together again.
    word.RemoveRigidBody();
    word.RemoveColliders();
    if (!layout) {
        if (layoutObject) {
            platform::Destroy(layoutObject);
        }
        return;
    }
    layout->ApplyColorsAtCreation = false;
    layout->SetText(word.Text());
    CentreWord(*layout);
    const std::vector<platform::Renderer*> flying =
        word.entity()->GetComponentsInChildren<platform::Renderer>(true);
    const std::vector<platform::Renderer*> places =
        layoutObject->GetComponentsInChildren<platform::Renderer>(true);
    const size_t count = flying.size();
    // A curve needs two renderers or more, as count - 1 is the divisor below. With five, the lifts
    // are 0, 0.071, 0.1, 0.071 and 0: half a sine wave with its top in the middle.
    const bool curved = command.DisplayStyle == WordDisplayStyle::Curved && count > 1;
    for (size_t i = 0; i < count && i < places.size(); ++i) {
        // The layout only lends its places and must not be seen, not even while its destruction is
        // pending. Renderers are paired by index, which relies on both words having the same
        // template and text.
        places[i]->SetEnabled(false);
        const float lift = curved ? std::sin(static_cast<float>(i) * std::numbers::pi_v<float> /
                                             static_cast<float>(count - 1)) *
                                        kCurveLift
                                  : 0.0f;
        platform::Entity* letter = flying[i]->entity();
        const platform::Entity* place = places[i]->entity();
        platform::Tweens::Move(letter, place->Position() + kWorldUp * lift, kReassembleSeconds);
        platform::Tweens::Rotate(letter, place->EulerAngles(), kReassembleSeconds);
    }
    // The tweens were given positions and angles, not the layout's entities, so it can go while
    // the letters are still moving.
    platform::Destroy(layoutObject);
}

}  // namespace tessel
