/*
 * Drives the training scene's music, sound effects, volumes and countdown from script lines and
 * logs what happens. Check vets a line, and the registered run function then fetches the one
 * AudioDriver through Ensure and hands the work to its manager or countdown. Between commands the
 * driver's Update compares the current state with what it saw last and logs the changes, so the
 * log also shows effects that come later than the command itself.
 */
#include "tools/tessel/TrainingAudioCommands.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Text.h"
#include "scenes/TrainingAudio.h"
#include "tools/tessel/ScriptRunner.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/MusicManager.h"
#include "training/platform/audio/SFXInstance.h"
#include "training/platform/audio/SFXManager.h"
#include "training/platform/audio/SceneMusicSource.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/SceneLabelEffect.h"
#include "training/platform/scenes/SceneLabelTemplate.h"

namespace tessel::runner {
namespace {

using Mindloft::Audio::AudioManager;
using Mindloft::Audio::SFX;

// Ensure finds an existing driver again by this entity name.
constexpr const char* kObjectName = "TrainingAudio";
// The position in this list is the numeric value of the SFX::UI entry, because UISound casts the
// index: "InputError" is 2. The order must therefore match the enum, and a new name can't simply
// be added in the middle.
constexpr const char* kUISounds[] = {"Click", "Hover",  "InputError", "InputSuccess", "KeyDelete",
                                     "Login", "Logout", "PageNext",   "PagePrevious"};

void Say(const std::string& text) {
    platform::Log::Info("training-audio: " + text);
}

// The audio hub of a training scene set-up with its mixer, and a countdown beside it.
class AudioDriver : public platform::Behaviour {
public:
    AudioManager* manager = nullptr;
    Countdown* countdown = nullptr;

    // Reuses the driver if the named entity carries one, otherwise builds it. The entity is kept
    // across scene loads, so music and countdown state outlive a change of scene. A default locale
    // is set only when none is current, which leaves an earlier choice alone.
    static AudioDriver& Ensure() {
        if (platform::Entity* existing = platform::FindEntity(kObjectName)) {
            if (auto* driver = existing->GetComponent<AudioDriver>()) {
                return *driver;
            }
        }
        platform::Entity* root = platform::Entity::Create(kObjectName);
        platform::KeepAcrossLoads(root);
        if (!Mindloft::Localization::LocaleManager::HasCurrent()) {
            Mindloft::Localization::LocaleManager::SetDefaultLocale();
        }
        auto* driver = root->AddComponent<AudioDriver>();
        // Build fills manager and countdown, which Update dereferences without a test, so it has
        // to run before the first Update.
        driver->Build(root);
        return *driver;
    }

    // Logs each label as it shows and the countdown's end; runs every frame, and once at a start.
    void WatchCountdown() {
        std::set<std::string> shown;
        if (countdown->Effects()) {
            for (SceneLabelEffect* effect : *countdown->Effects()) {
                // An effect without a label yields an empty text, and the test below then stops
                // before it touches _label.
                const std::string& text = effect->_label ? effect->_label->GetText() : std::string();
                if (!text.empty() && effect->_label->entity()->ActiveSelf()) {
                    shown.insert(text);
                    // Compares with the labels of the previous pass, so a label that stays visible
                    // is logged once, and one that vanishes and returns is logged again.
                    if (!m_ShownLabels.count(text)) {
                        Say("countdown shows " + text);
                    }
                }
            }
        }
        m_ShownLabels = shown;
        const bool running = countdown->IsRunning();
        // Only the change from running to stopped is logged, not every idle frame.
        if (m_CountdownRunning && !running) {
            Say("countdown hidden");
        }
        m_CountdownRunning = running;
    }

protected:
    void Update() override {
        WatchCountdown();
        auto* current = manager->_musicManager->_currentSource;
        // Compares sources, not clips: a new clip on the same source logs nothing.
        if (current != m_LastCurrent) {
            m_LastCurrent = current;
            const auto clip = current->Clip();
            Say("music now plays on " + current->Name() + (clip ? " (" + clip->Name() + ")" : " (silent)"));
        }
    }

private:
    void Build(platform::Entity* root) {
        manager = scenes::BuildTrainingAudio(root);
        // Starting from the present source keeps the first Update from reporting it as a change.
        m_LastCurrent = manager->_musicManager->_currentSource;
        // Registers the label template whose path is set as the countdown's effect prefab below.
        SceneLabelTemplate::Register();
        platform::Entity* countdownObject = platform::Entity::Create("Countdown", root);
        countdown = countdownObject->AddComponent<Countdown>();
        countdown->_effectRoot = platform::Entity::Create("Labels", countdownObject);
        countdown->_effectPrefab = SceneLabelTemplate::kPath;
        countdown->_audioSource = countdownObject->AddComponent<platform::AudioSource>();
        countdown->_audioSource->clip = platform::AudioClip::Load("Audio/SFX/UI/Click");
        countdownObject->SetActive(false);
    }

    Mindloft::SceneMusicSource* m_LastCurrent = nullptr;
    std::set<std::string> m_ShownLabels;
    bool m_CountdownRunning = false;
};

// The match is exact and case-sensitive, so "click" gives nullopt while "Click" gives the entry
// with value 0.
std::optional<SFX::UI> UISound(const std::string& name) {
    for (size_t i = 0; i < std::size(kUISounds); ++i) {
        if (name == kUISounds[i]) {
            return static_cast<SFX::UI>(i);
        }
    }
    return std::nullopt;
}

void PlaySound(AudioDriver& driver, SFX::UI sound, std::optional<glm::vec3> position) {
    driver.manager->Play(sound, position, 1.0f);
    // Read after Play, so the logged counts include what this request caused.
    const auto& sounds = driver.manager->_sfxManager->SoundsInScene();
    Say("played " + Mindloft::Audio::Sound(sound).Name() + (position ? " at a point" : "") + "; " +
        std::to_string(sounds.size()) + " sound object(s), " +
        std::to_string(driver.manager->_sfxManager->ResourceLoads()) + " clip load(s)");
}

// Stores the level in the settings and also applies it to the live manager. Anything other than
// "music" is treated as sfx, so callers must pass one of the two words. The logged dB figure is
// read back from the manager and isn't the level that was passed in.
void SetVolume(AudioDriver& driver, const std::string& which, float level) {
    const bool music = which == "music";
    platform::SettingsStore::Current().SetFloat(
        music ? AudioManager::kMusicVolumeKey : AudioManager::kSfxVolumeKey, level);
    if (music) {
        driver.manager->SetMusicVolume(level);
    } else {
        driver.manager->SetSfxVolume(level);
    }
    Say(which + " volume " +
        std::to_string(music ? driver.manager->MusicVolume() : driver.manager->SfxVolume()) + " dB");
}

void StartCountdown(AudioDriver& driver, int32_t seconds) {
    Countdown* countdown = driver.countdown;
    // The length has to be set before the countdown starts.
    countdown->_seconds = seconds;
    countdown->StartCountdown([](Countdown*) { Say("countdown over: the game starts"); });
    // Looks at once instead of waiting for the next Update, so the running state is noted and a
    // label already showing is logged right away.
    driver.WatchCountdown();
}

// Returns nullopt for an accepted line, otherwise the text to report. A misspelt sound gets its
// own message, while a wrong word count falls through to the usage. Scene names are not looked up
// here, and neither are the three coordinates parsed.
std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    if (what == "music" && line.args.size() == 2) {
        return std::nullopt;
    }
    if (what == "sfx" && (line.args.size() == 2 || line.args.size() == 5)) {
        return UISound(line.args[1]) ? std::nullopt
                                     : std::optional<std::string>("unknown sound " + line.args[1]);
    }
    if (what == "volume" && line.args.size() == 3 && (line.args[1] == "music" || line.args[1] == "sfx") &&
        platform::text::TryParseFloat(line.args[2])) {
        return std::nullopt;
    }
    // A bare "countdown" is accepted before args[1] would be read.
    if (what == "countdown" && (line.args.size() == 1 || platform::text::TryParseInt32(line.args[1]))) {
        return std::nullopt;
    }
    return "usage: training-audio music SCENE | sfx NAME [X Y Z] | volume music|sfx LEVEL | countdown "
           "[SECONDS]";
}

}  // namespace

void RegisterTrainingAudioCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    // The longest form is sfx NAME X Y Z, five words with the subcommand.
    command.maxArgs = 5;
    command.usage =
        "training-audio music SCENE | sfx NAME [X Y Z] | volume music|sfx LEVEL | countdown [SECONDS]";
    command.check = Check;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        device.Run([&] {
            AudioDriver& driver = AudioDriver::Ensure();
            const std::string& what = line.args[0];
            if (what == "music") {
                driver.manager->PlayMusic(line.args[1]);
                Say("music for " + line.args[1]);
            } else if (what == "sfx") {
                // Stays empty for the two-word form, which plays the sound without a position. A
                // coordinate that doesn't parse counts as 0, so "sfx Click 1 x 2" plays at (1, 0,
                // 2).
                std::optional<glm::vec3> position;
                if (line.args.size() == 5) {
                    position = glm::vec3(platform::text::TryParseFloat(line.args[2]).value_or(0),
                                         platform::text::TryParseFloat(line.args[3]).value_or(0),
                                         platform::text::TryParseFloat(line.args[4]).value_or(0));
                }
                // Check has to have accepted the name, as it has the level dereferenced in the
                // volume branch.
                PlaySound(driver, *UISound(line.args[1]), position);
            } else if (what == "volume") {
                SetVolume(driver, line.args[1], *platform::text::TryParseFloat(line.args[2]));
            } else if (what == "countdown") {
                // Three seconds apply when no number is given; "countdown 5" runs for five.
                const int32_t seconds =
                    line.args.size() > 1 ? platform::text::TryParseInt32(line.args[1]).value_or(3) : 3;
                StartCountdown(driver, seconds);
            }
        });
        return std::nullopt;
    };
    runner.Register("training-audio", std::move(command));
}

}  // namespace tessel::runner
