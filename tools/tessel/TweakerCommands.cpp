/*
 * Drives the tuning panel of the TweakerTester entity from script lines and logs the outcome.
 * CheckTweaker settles the words and their number; RunTweaker then looks up the tester afresh for
 * each command and acts on its panel or its example object. Profiles go through TweakerSerializer,
 * which reads and writes the example object by reflection. The panel and a load both touch that
 * object, so Load has to keep its steps in order.
 */
#include "tools/tessel/TweakerCommands.h"

#include <optional>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/reflection/Reflection.h"
#include "toolkit/tweaker/TweakableValue.h"
#include "toolkit/tweaker/TweakerSerializer.h"
#include "toolkit/tweaker/example/TweakValueSourceObject.h"
#include "toolkit/tweaker/example/TweakableTesterComponent.h"
#include "toolkit/tweaker/ui/TweakerUI.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

using Kettleforge::Tweaker::TweakerSerializer;
using Kettleforge::Tweaker::Tests::TweakableTesterComponent;

constexpr const char* kTweakerUsage =
    "tweaker show|hide | tweaker page NAME | tweaker save KEY | tweaker load KEY default|latest | tweaker "
    "state";

// Gives null both when the entity is missing and when it lacks the component; RunTweaker answers
// either case with one message.
TweakableTesterComponent* Tester() {
    platform::Entity* holder = platform::FindEntity("TweakerTester");
    return holder ? holder->GetComponent<TweakableTesterComponent>() : nullptr;
}

// Joins the words after the first with single spaces, so that a page name may hold several: `page
// Enemy Waves` gives "Enemy Waves".
std::string Rest(const ScriptLine& line) {
    std::string text;
    for (size_t i = 1; i < line.args.size(); ++i) {
        text += (i > 1 ? " " : "") + line.args[i];
    }
    return text;
}

std::optional<std::string> CheckTweaker(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const size_t count = line.args.size();
    // Only `page` takes an open number of words, because of names with spaces. The others need an
    // exact count, so a stray word brings up the usage text.
    const bool ok = ((what == "show" || what == "hide" || what == "state") && count == 1) ||
                    ((what == "page") && count >= 2) || (what == "save" && count == 2) ||
                    (what == "load" && count == 3 && (line.args[2] == "default" || line.args[2] == "latest"));
    return ok ? std::nullopt : std::optional<std::string>(std::string("usage: ") + kTweakerUsage);
}

void LogState(TweakValueSourceObject& source) {
    const auto object = platform::reflection::ObjectRef::Of(source);
    for (const platform::reflection::FieldInfo* field : object.Class()->Fields()) {
        platform::Log::Info("[Tweaker] " + Kettleforge::Tweaker::TweakableValue(object, *field).ToString());
    }
    // The members of this structure get a line of their own, after the lines that the loop writes
    // for the fields of the class.
    const auto& spawn = source.ExampleStructure;
    platform::Log::Info("[Tweaker] ExampleStructure: " + spawn.MinMaxSpawnBase.ToString() +
                        ", IncreasePerLevel " +
                        platform::reflection::Box::Of(spawn.IncreasePerLevel).ToText() + ", ActorType " +
                        platform::EnumToString(spawn.ActorType));
}

void Load(TweakableTesterComponent& tester, const std::string& key, bool useDefaults) {
    Kettleforge::Tweaker::UI::TweakerUI* panel = tester.TestUI.Get();
    // Remembered before closing, so that a panel that was hidden stays hidden after the load.
    const bool shown = panel && panel->entity()->ActiveSelf();
    if (shown) {
        tester.CloseValueTweaker();
    }
    const bool loaded = TweakerSerializer::LoadIntoObject(
        key, platform::reflection::ObjectRef::Of(*tester.TestObject), useDefaults);
    // A missing profile is logged but is no error for the script, and a panel that was open still
    // comes back.
    platform::Log::Info(loaded ? "[Tweaker] Loaded profile " + key
                               : "[Tweaker] No " + std::string(useDefaults ? "default" : "latest") +
                                     " profile " + key);
    if (shown) {
        tester.TestTweaker();
    }
}

std::optional<std::string> RunTweaker(const ScriptLine& line) {
    TweakableTesterComponent* tester = Tester();
    // The branches below use the object and the panel without testing them again, so this has to
    // stay ahead of them.
    if (!tester || !tester->TestObject || !tester->TestUI) {
        return "the tuning panel is not open here (scene TweakerTest)";
    }
    const std::string& what = line.args[0];
    if (what == "show") {
        tester->TestTweaker();
    } else if (what == "hide") {
        tester->CloseValueTweaker();
    } else if (what == "page") {
        if (!tester->TestUI->SelectPage(Rest(line))) {
            return "no page button named '" + Rest(line) + "'";
        }
    } else if (what == "save") {
        TweakerSerializer::SaveObject(line.args[1], platform::reflection::ObjectRef::Of(*tester->TestObject),
                                      false);
        platform::Log::Info("[Tweaker] Saved profile " + line.args[1]);
    } else if (what == "load") {
        Load(*tester, line.args[1], line.args[2] == "default");
    } else {
        // Only `state` is left at this point, as CheckTweaker has turned away all other words.
        LogState(*tester->TestObject);
    }
    return std::nullopt;
}

}  // namespace

void RegisterTweakerCommands(ScriptRunner& runner) {
    // The limit of 8 words leaves seven for a page name after `page`.
    runner.Register("tweaker", {1, 8, kTweakerUsage, ScriptRunner::UnderDevice(RunTweaker), CheckTweaker});
}

}  // namespace tessel::runner
