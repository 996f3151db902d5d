/*
 * Drives the pet experience from a script: `pet` acts on the local player and rabbit, `type` feeds
 * text to the speech processor, and `rabbits` logs the rabbits found. Check vets the words of a
 * `pet` line, and Run then finds the facade, the local player and its data before it dispatches.
 * The helpers return an error text when something they need is absent and an empty optional
 * otherwise. Run and its helpers dereference parsed names without testing them, so a new
 * subcommand or a looser rule has to be changed in Check and Run together.
 */
#include "tools/tessel/PetCommands.h"

#include <exception>
#include <optional>
#include <string>

#include "pet/entry/PetSeams.h"
#include "pet/entry/PlayerData.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyCommand.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/RabbitAppearance.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/speech/PlayerSpeechProcessor.h"
#include "pet/speech/PlaytimeSpeechInterpreter.h"
#include "pet/speech/SimpleHelveticaWord.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/text/Format.h"
#include "scenes/PetRabbitTemplates.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

constexpr const char* kUsage =
    "pet player | pet hat ID | pet seed N | pet reset | pet do COMMAND | pet look | pet throw "
    "carrot|toy|food | "
    "pet word TEXT | pet banner TEXT";

// What `pet throw` names, and the kinds they make.
struct ThrowableName {
    const char* name;
    ObjectType kind;
};
constexpr ThrowableName kThrowables[] = {
    {"carrot", ObjectType::Carrot}, {"toy", ObjectType::FetchToy}, {"food", ObjectType::MagicFood}};

// A thrown object starts this far ahead of the eye, clear of the user's own head; a word a little
// farther, where its letters are read.
constexpr float kThrowStartAhead = 0.25f;
constexpr float kWordStartAhead = 0.6f;
// `pet word` takes a few words.
constexpr int kMaxPetArguments = 9;
// `type` takes a sentence.
constexpr int kMaxTypedWords = 40;

// The middle of a rabbit of scale 1 is this far above its feet.
constexpr float kLookHeightPerScale = 0.15f;

// The skin is worked out from the seed on the spot, so the line shows what that seed gives, not a
// separately stored choice.
void LogPlayer(PlayerData& data) {
    const RabbitState& rabbit = data.Rabbit();
    platform::Log::Info("[Pet] " + rabbit.name + (rabbit.hasCustomName ? " (named by the user)" : "") +
                        ", seed " + std::to_string(rabbit.randomSeed) + " (skin " +
                        std::to_string(RabbitAppearance::RandomAppearance(rabbit.randomSeed).MaterialID) +
                        "), hat " + data.GetHat() + ", rabbit " + rabbit.guid + ", kept in " +
                        data.FilePath().filename().string());
}

// Several rabbits may be in the world, so this picks the first one controlled locally. One whose
// entity is waiting to be destroyed is passed over, as a command to it would be lost. Null means
// there is none, and callers must test for it.
QuibblyRabbit* RabbitOfThisDevice() {
    for (QuibblyRabbit* rabbit : platform::FindAll<QuibblyRabbit>()) {
        if (rabbit->ControllingLocalRabbit() && !rabbit->entity()->IsDestroyPending()) {
            return rabbit;
        }
    }
    return nullptr;
}

// Gives this device's rabbit a command as a spoken word would, and says whether it took it.
std::optional<std::string> DoCommand(const std::string& name) {
    QuibblyRabbit* rabbit = RabbitOfThisDevice();
    if (!rabbit) {
        return std::string("this device has no rabbit to command");
    }
    // Check has already matched the name with FromName, so the optional holds a value. A refusal
    // by the rabbit is logged but is not an error of the script.
    const bool taken = rabbit->DoCommand(*QuibblyCommand::FromName(name));
    platform::Log::Info("[Pet] " + rabbit->Name() + " " + (taken ? "took" : "refused") + " the command " +
                        name);
    return std::nullopt;
}

// Turns the user's head to this device's rabbit, as a user looks for it.
std::optional<std::string> LookAtRabbit() {
    QuibblyRabbit* rabbit = RabbitOfThisDevice();
    if (!rabbit) {
        return std::string("this device has no rabbit to look at");
    }
    // Aims at the body instead of the feet, following the rabbit's size: at a scale of 2 the
    // target is 0.15 * 2 = 0.3 above its position.
    const float height = kLookHeightPerScale * rabbit->entity()->LocalScale().y;
    platform::HeadsetRuntime::Current().Look(rabbit->entity()->Position() + glm::vec3(0.0f, height, 0.0f));
    return std::nullopt;
}

// Serves both as the test in Check and as the lookup in Run, so a new row in kThrowables is
// accepted and thrown without further changes; only the usage text needs it too.
std::optional<ObjectType> ThrowableKind(const std::string& name) {
    for (const ThrowableName& throwable : kThrowables) {
        if (name == throwable.name) {
            return throwable.kind;
        }
    }
    return std::nullopt;
}

// Makes the object at the camera with the empty swipe of a throw without a gesture: it throws itself
// ahead and up with its greatest force.
std::optional<std::string> ThrowObject(PlayerFacade& facade, IPlayerController& player, ObjectType kind) {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return std::string("there is no camera to throw from");
    }
    const platform::Entity* eye = camera->entity();
    // The facade keeps the last swipe between throws, so both values are cleared before
    // MakeObject; otherwise an earlier gesture could shape this throw.
    facade.lastSwipe = glm::vec2(0.0f);
    facade.lastSwipeSpeed = 0.0f;
    // With the eye at (0, 1.6, 0) and facing (0, 0, 1), the object starts at (0, 1.6, 0.25).
    platform::Entity* made =
        player.MakeObject(kind, eye->Position() + eye->Forward() * kThrowStartAhead, true);
    if (!made) {
        return "no " + platform::EnumToString(kind) + " could be made";
    }
    platform::Log::Info("[Pet] threw a " + platform::EnumToString(kind));
    return std::nullopt;
}

// A word of 3D letters in front of the user, thrown ahead as a spoken word is.
std::optional<std::string> ShowWord(const std::string& text) {
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) {
        return std::string("there is no camera to show the word to");
    }
    const platform::Entity* eye = camera->entity();
    platform::Entity* made = platform::Instantiate(
        scenes::kPetWordTemplate, eye->Position() + eye->Forward() * kWordStartAhead, eye->Rotation());
    // Covers two failures with one test: nothing was instantiated, or the entity has no word
    // component.
    SimpleHelveticaWord* word = made ? made->GetComponent<SimpleHelveticaWord>() : nullptr;
    if (!word) {
        return std::string("no word could be made");
    }
    word->ApplyColorsAtCreation = true;
    word->SetText(text);
    PlaytimeSpeechInterpreter::ThrowWord(*word, *eye);
    platform::Log::Info("[Pet] the word " + text + (word->IsColor() ? " (a colour)" : "") + " in " +
                        std::to_string(made->ChildCount()) + " letters");
    return std::nullopt;
}

// Puts the words back together with single spaces from index first on: {"word", "good", "boy"}
// from 1 gives "good boy". An index past the end gives an empty string.
std::string JoinedFrom(const std::vector<std::string>& args, size_t first) {
    std::string joined;
    for (size_t i = first; i < args.size(); ++i) {
        joined += (i > first ? " " : "") + args[i];
    }
    return joined;
}

std::optional<std::string> Run(const ScriptLine& line) {
    // Each step depends on the one before, and a null anywhere along the chain ends in the same
    // error, so every subcommand needs a running experience with a local player, even `look`.
    PlayerFacade* facade = platform::FindFirst<PlayerFacade>();
    IPlayerController* player = facade ? facade->LocalPlayer() : nullptr;
    PlayerData* data = player ? player->PlayerData() : nullptr;
    if (!data) {
        return std::string("the pet experience is not running here");
    }
    const std::string& what = line.args[0];
    if (what == "do") {
        return DoCommand(line.args[1]);
    }
    if (what == "look") {
        return LookAtRabbit();
    }
    if (what == "throw") {
        return ThrowObject(*facade, *player, *ThrowableKind(line.args[1]));
    }
    if (what == "word") {
        return ShowWord(JoinedFrom(line.args, 1));
    }
    if (what == "banner") {
        // As the experience's hints come: interruptible and dismissable.
        Seam<MessageBannerView>::Get().ShowMessage({JoinedFrom(line.args, 1)});
        return std::nullopt;
    }
    // These branches fall through to LogPlayer, which then reads the data after the change.
    // `player` matches none of them and just logs. The seed's std::stoi does not throw here
    // because IsSeed has parsed the same text.
    if (what == "hat") {
        facade->SaveHatChoice(line.args[1]);
    } else if (what == "seed") {
        // Saved and shown at once, as the dress-up panel's choice of a skin is.
        facade->SetRandomAppearanceSeed(std::stoi(line.args[1]), true);
    } else if (what == "reset") {
        facade->ResetRabbits();
    }
    LogPlayer(*data);
    return std::nullopt;
}

std::string TagName(int32_t tag) {
    using FerroweAnimations::Animal;
    // Tags are hashes, which can't be turned back into names, so the known names are hashed and
    // compared in turn. A tag outside this list is printed as its number, or as "none" when it is
    // 0.
    for (const char* name : {"Idle", "Locomotion", "Action", "Jump", "Fall", "Fly"}) {
        if (Animal::TagHash(name) == tag) {
            return name;
        }
    }
    return tag == 0 ? "none" : std::to_string(tag);
}

// One line per rabbit this device knows: whose it is, where, what it plays, its look and hat.
// What the rabbit shows in its mouth, as every device sees it.
std::string CarriedText(const QuibblyRabbit& rabbit) {
    const platform::Entity* carrot = rabbit.PreaffixedCarrot.Get();
    const platform::Entity* toy = rabbit.PreaffixedFetchObject.Get();
    // Either reference may be null. The carrot is tested first, so it is the one reported if both
    // are active.
    if (carrot && carrot->ActiveSelf()) {
        return " carrying the carrot";
    }
    if (toy && toy->ActiveSelf()) {
        return " carrying the toy";
    }
    return "";
}

// Needs no player or facade, unlike `pet`, so it also works where the experience is not running.
// It lists what FindAll returns, including rabbits that RabbitOfThisDevice would pass over.
std::optional<std::string> ListRabbits(const ScriptLine&) {
    std::vector<QuibblyRabbit*> rabbits = platform::FindAll<QuibblyRabbit>();
    if (rabbits.empty()) {
        platform::Log::Info("[Rabbits] none");
    }
    for (QuibblyRabbit* rabbit : rabbits) {
        // The view and the animal may both be null; the line then says "none" for the owner, or
        // for the tag and action.
        const platform::relay::NetworkView* view = rabbit->View();
        FerroweAnimations::Animal* animal = rabbit->MyAnimal();
        const glm::vec3 at = rabbit->entity()->Position();
        const auto* renderer = rabbit->entity()->GetComponentInChildren<platform::Renderer>(true);
        std::string line = "[Rabbits] " + rabbit->Name() + " #" + std::to_string(rabbit->myRabbitId) +
                           " owner " + (view ? std::to_string(view->OwnerActor()) : std::string("none")) +
                           (rabbit->ControllingLocalRabbit() ? " (this device)" : "") + " at " +
                           platform::text::Format("({0:F2}, {1:F2}, {2:F2})", at.x, at.y, at.z) + " tag " +
                           (animal ? TagName(animal->AnimState()) : std::string("none")) + " action " +
                           (animal ? std::to_string(animal->actionID) : std::string("none")) + " seed " +
                           std::to_string(rabbit->randomSeed);
        // -1 marks the absence of a temporary seed, so the usual seed stands alone in the line.
        if (rabbit->tempAppearanceSeed != -1) {
            line += " temporary " + std::to_string(rabbit->tempAppearanceSeed);
        }
        line += " hat " + rabbit->HatBeingWorn() +
                platform::text::Format(" scale {0:F2}", rabbit->entity()->LocalScale().x);
        // Distance and facing are measured against the viewer, so they are left out when there is
        // no main camera.
        if (platform::Camera::Main()) {
            line += platform::text::Format(" {0:F2} m from the camera", rabbit->DistanceToPlayer()) +
                    (rabbit->IsFacingPlayer() ? " facing it" : " facing away");
        }
        if (renderer && !renderer->Enabled()) {
            line += " hidden";
        }
        line += CarriedText(*rabbit);
        platform::Log::Info(line);
    }
    return std::nullopt;
}

// Counts through the enum by value, which requires the command types to run from 0 to
// kCommandTypeCount - 1 without gaps.
std::string CommandNames() {
    std::string names;
    for (int32_t value = 0; value < QuibblyCommand::kCommandTypeCount; ++value) {
        names += (value ? " " : "") +
                 std::string(QuibblyCommand::Name(static_cast<QuibblyCommand::CommandType>(value)));
    }
    return names;
}

// std::stoi stops at the first character it can't use, so the count it consumed must equal the
// length: "12a" uses 2 of 3 and is refused. "abc" and a number too large for int throw, which also
// counts as no seed. A negative number passes.
bool IsSeed(const std::string& text) {
    try {
        size_t used = 0;
        std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    // `do` is handled apart so that a wrong name is answered with the list of commands instead of
    // the general usage.
    if (what == "do") {
        if (line.args.size() == 2 && QuibblyCommand::FromName(line.args[1])) {
            return std::nullopt;
        }
        return std::string("usage: pet do COMMAND, where COMMAND is one of ") + CommandNames();
    }
    // An unknown subcommand matches no line and gets the usage text. The ThrowableKind and IsSeed
    // tests are what Run's unguarded conversions rest on.
    bool fits = (what == "hat" && line.args.size() == 2) ||
                (what == "throw" && line.args.size() == 2 && ThrowableKind(line.args[1])) ||
                ((what == "word" || what == "banner") && line.args.size() >= 2) ||
                (what == "seed" && line.args.size() == 2 && IsSeed(line.args[1])) ||
                ((what == "player" || what == "reset" || what == "look") && line.args.size() == 1);
    return fits ? std::nullopt : std::optional<std::string>(std::string("usage: ") + kUsage);
}

// Types the text as the developers' word tool does: word by word to this device's speech processor.
std::optional<std::string> TypeText(const ScriptLine& line) {
    PlayerSpeechProcessor* processor = PlayerSpeechProcessor::OfThisDevice();
    if (!processor) {
        // A missing processor is logged and the script goes on, where `pet` would return an error.
        platform::Log::Info("[Pet] no pet is running here to hear the words");
        return std::nullopt;
    }
    processor->ProcessEditorInput(line.rest);
    platform::Log::Info("[Pet] typed \"" + line.rest + "\"");
    return std::nullopt;
}

}  // namespace

void RegisterPetCommands(ScriptRunner& runner) {
    // The fields are the least and most arguments, the usage, the action and the check; nullptr
    // means that the argument count is the only rule given. For `pet` the count includes the
    // subcommand, so 9 leaves room for eight words of text.
    runner.Register("pet", {1, kMaxPetArguments, kUsage, ScriptRunner::UnderDevice(Run), Check});
    runner.Register("type", {1, kMaxTypedWords, "type TEXT", ScriptRunner::UnderDevice(TypeText), nullptr});
    runner.Register("rabbits", {0, 0, "rabbits", ScriptRunner::UnderDevice(ListRabbits), nullptr});
}

}  // namespace tessel::runner
