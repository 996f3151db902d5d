/*
 * Adds one script command that builds a player rig on the device, drives it and logs the results.
 * Check validates the words of a line first; the handlers then index the arguments and dereference
 * parsed values without testing them again, so a form added to one must be added to the other. The
 * run lambda does its work inside Device::Run, where RigDriver::Ensure supplies the service object
 * before any subcommand is dispatched. Spawning and vibrating have their own paths, and the
 * remaining subcommands need a Player instance with a controller manager. Outcomes at run time are
 * logged, not returned as script errors.
 */
#include "tools/tessel/TrainingRigCommands.h"

#include <optional>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/text/EnumNames.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/platform/rig/Controller.h"
#include "training/platform/rig/ControllerAttacher.h"
#include "training/platform/rig/ControllerAttachment.h"
#include "training/platform/rig/ControllerManager.h"
#include "training/platform/rig/ControllerVibrationManager.h"
#include "training/platform/rig/DeviceController.h"
#include "training/platform/rig/InputSystem.h"
#include "training/platform/rig/PlatformManager.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"
#include "training/platform/rig/PlayerSpawner.h"
#include "training/platform/rig/XRInputModule.h"

namespace tessel::runner {
namespace {

using Mindloft::Controller;

constexpr const char* kObjectName = "TrainingRig";
constexpr const char* kUsage =
    "training-rig spawn | status | switch left|right | attach NAME | highlight INPUT | pause on|off | "
    "vibrate N "
    "FREQ STRENGTH CODE";

void Say(const std::string& text) {
    platform::Log::Info("training-rig: " + text);
}

// The pattern keeps at most three decimals and drops trailing zeros, so 1.5 gives "1.5 m".
std::string Metres(float value) {
    return platform::text::FormatNumber(value, "0.###") + " m";
}

// A null controller is a normal input here: it gives "none", which lets the change listener and
// the status line name a missing controller.
std::string SideOf(const Controller* controller) {
    return controller ? platform::EnumToString(controller->ControllerType()) : "none";
}

// The rig's services on one object, and the listeners that log the rig's events.
class RigDriver : public platform::Behaviour {
public:
    // Looks the object up by name and then by component, so repeated commands share one driver.
    // The service components are added along with it, and Spawn depends on that because it fetches
    // PlayerSpawner from the same object without a null test.
    static RigDriver& Ensure() {
        if (platform::Entity* existing = platform::FindEntity(kObjectName)) {
            if (auto* driver = existing->GetComponent<RigDriver>()) {
                return *driver;
            }
        }
        platform::Entity* object = platform::Entity::Create(kObjectName);
        // The driver is the owner given to the listeners below, so it has to outlive a scene
        // change for the logging to go on.
        platform::KeepAcrossLoads(object);
        object->AddComponent<PlatformManager>();
        object->AddComponent<DeviceController>();
        object->AddComponent<ControllerVibrationManager>();
        object->AddComponent<PlayerSpawner>();
        return *object->AddComponent<RigDriver>();
    }

    void Spawn() {
        const DeviceData& data = PlatformManager::GetDeviceData();
        Say("headset " + platform::EnumToString(PlatformManager::Family()) + " / " +
            platform::EnumToString(PlatformManager::Model()) + " (" + data.Name + ")");
        Player* player = GetComponent<PlayerSpawner>()->Spawn();
        // Leaving here means no listener is attached, since the ones below need the player's
        // camera and controller manager.
        if (!player) {
            Say("no rig for this headset");
            return;
        }
        platform::KeepAcrossLoads(player->entity());
        Say("rig " + player->entity()->Name() + " spawned");
        player->Camera()->DeviceRecentered.Add(
            [](PlayerCamera*, float height) { Say("device recentred: height " + Metres(height)); }, this);
        player->ControllerManager()->ActiveControllerChanged.Add(
            [](ControllerManager*, Controller* last, Controller* current) {
                Say("active controller " + SideOf(last) + " -> " + SideOf(current));
            },
            this);
        // The input events are reached through InputSystem itself and not through the player,
        // unlike the two subscriptions above.
        InputSystem::TriggerPressed->Add(
            [](platform::Object*, InputType input) {
                Say("trigger pressed: " + platform::EnumToString(input));
            },
            this);
        InputSystem::IndividualTriggerPressed->Add(
            [](platform::Object*, InputType input) {
                Say("trigger pressed on its side: " + platform::EnumToString(input));
            },
            this);
        InputSystem::MenuPressed->Add([](platform::Object*) { Say("menu pressed"); }, this);
    }

    // Needs only the player, so it is static and RunOnRig can call it without a driver.
    static void Status(Player& player) {
        ControllerManager& manager = *player.ControllerManager();
        Controller* active = manager.GetActiveController();
        std::string held;
        // With no active controller or no attacher the list stays empty, and the line reads "holds
        // nothing".
        if (active && active->Attacher()) {
            for (ControllerAttachment* attachment : active->Attacher()->Attachments()) {
                held += (held.empty() ? "" : ", ") + attachment->entity()->Name();
            }
        }
        // The nullopt branch makes the conditional produce a temporary optional; binding it to a
        // const reference keeps it alive until the end of the function. An empty optional is
        // counted as 0 highlighted buttons.
        const auto& lit = active ? active->HighlightedButtons() : std::nullopt;
        auto* module = player.entity()->GetComponentInChildren<Mindloft::XRInputModule>();
        platform::Entity* pointed = module ? module->CurrentObject() : nullptr;
        Say("height " + Metres(player.Height()) + ", belly " + Metres(player.BellyHeight()) + ", active " +
            SideOf(active) + ", holds " + (held.empty() ? "nothing" : held) + ", " +
            std::to_string(lit ? lit->size() : 0) + " highlighted button(s)" +
            (player.IsPaused() ? ", paused" : "") + (pointed ? ", points at " + pointed->Path() : ""));
    }
};

// Returns nullopt to accept the line and a message to refuse it. It reads the first argument at
// once, which relies on minArgs being 1. The count is tested before a second argument is read, so
// a bare "switch" falls through to the usage text.
std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const size_t count = line.args.size();
    const bool fits =
        ((what == "spawn" || what == "status") && count == 1) ||
        (what == "switch" && count == 2 && (line.args[1] == "left" || line.args[1] == "right")) ||
        (what == "attach" && count == 2) ||
        (what == "highlight" && count == 2 && platform::EnumFromName<InputType>(line.args[1])) ||
        (what == "pause" && count == 2 && (line.args[1] == "on" || line.args[1] == "off"));
    if (fits) {
        return std::nullopt;
    }
    // Handled apart from the other forms to name the bad word: "vibrate 1 x 2 3" reports x, while
    // "vibrate 1 2" has the wrong count and gets the usage text.
    if (what == "vibrate" && count == 5) {
        for (size_t i = 1; i < count; ++i) {
            if (!platform::text::TryParseInt32(line.args[i])) {
                return "training-rig vibrate: " + line.args[i] + " is not a whole number";
            }
        }
        return std::nullopt;
    }
    return std::string("usage: ") + kUsage;
}

// Expects a line that Check accepted and a player whose controller manager is not null; the caller
// tests the latter.
void RunOnRig(Player& player, const ScriptLine& line) {
    const std::string& what = line.args[0];
    ControllerManager& manager = *player.ControllerManager();
    if (what == "status") {
        RigDriver::Status(player);
    } else if (what == "switch") {
        manager.ChangeActiveController(line.args[1] == "left" ? ControllerType::Left : ControllerType::Right);
    } else if (what == "attach") {
        Controller* active = manager.GetActiveController();
        // Tested before the tool is created, so a refused attach leaves no loose entity in the
        // world.
        if (!active || !active->Attacher()) {
            Say("no active controller to attach to");
            return;
        }
        auto* tool = platform::Entity::Create(line.args[1])->AddComponent<ControllerAttachment>();
        active->Attacher()->Attach(tool);
        Say(line.args[1] + " attached to the " + SideOf(active) + " controller");
    } else if (what == "highlight") {
        Controller* active = manager.GetActiveController();
        // The dereference relies on Check having found the same name in the enum.
        const InputType input = *platform::EnumFromName<InputType>(line.args[1]);
        if (active) {
            active->HighlightButton(true, input, ControllerMappingType::Individual);
            // GetButton is asked with the same input and mapping as the highlight, and its answer
            // picks the wording: a null result logs "is not a button of the".
            Say(line.args[1] +
                (active->GetButton(input, ControllerMappingType::Individual) ? " highlighted on the "
                                                                             : " is not a button of the ") +
                SideOf(active) + " controller");
        }
    } else if (what == "pause") {
        player.Pause(line.args[1] == "on");
        // Reads the state back from the rig instead of echoing the argument, so the log shows what
        // the call achieved.
        Say(std::string(player.IsPaused() ? "paused" : "resumed") + ": culling mask " +
            std::to_string(player.Camera()->MainCamera()->cullingMask));
    }
}

void Vibrate(const ScriptLine& line) {
    // Arguments 1 to 4 are the numbers, since argument 0 is the word "vibrate"; Check has already
    // parsed each of them.
    auto number = [&line](size_t i) { return *platform::text::TryParseInt32(line.args[i]); };
    ControllerVibrationManager* haptics = ControllerVibrationManager::singleton->Get();
    if (!haptics) {
        Say("the haptics are not ready yet");
        return;
    }
    haptics->TriggerVibration(number(1), number(2), number(3), number(4));
    // Reads back what the headset plays after the trigger. A hand with no samples is null and gets
    // no line.
    for (platform::Handedness hand : {platform::Handedness::Left, platform::Handedness::Right}) {
        if (const auto* samples = platform::HeadsetRuntime::Current().PlayingHapticsSamples(hand)) {
            std::string text;
            for (uint8_t sample : *samples) {
                // std::to_string widens the byte to an integer, so a sample of 65 is logged as
                // "65" and not as a letter.
                text += (text.empty() ? "" : " ") + std::to_string(sample);
            }
            Say(std::string(hand == platform::Handedness::Left ? "left" : "right") + " haptics: " + text);
        }
    }
}

}  // namespace

void RegisterTrainingRigCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    // The longest form is "vibrate" with its four numbers, five arguments in all.
    command.maxArgs = 5;
    command.usage = kUsage;
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        device.Run([&] {
            // Runs for each subcommand, so even a first "vibrate" or "status" creates the service
            // object.
            RigDriver& driver = RigDriver::Ensure();
            const std::string& what = line.args[0];
            if (what == "spawn") {
                driver.Spawn();
                return;
            }
            // Dispatched before the player lookup, because the haptics need the service object but
            // no spawned rig.
            if (what == "vibrate") {
                Vibrate(line);
                return;
            }
            Player* player = Player::Instance();
            if (!player || !player->ControllerManager()) {
                Say("no rig yet ('training-rig spawn' makes one)");
                return;
            }
            RunOnRig(*player, line);
        });
        return std::nullopt;
    };
    runner.Register("training-rig", std::move(command));
}

}  // namespace tessel::runner
