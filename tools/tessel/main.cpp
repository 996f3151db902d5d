/*
 * Runs the app on a simulated device from the command line, either through a script of commands or
 * for a stretch of simulated time. The order of steps in main matters: local servers add their
 * addresses to the overrides before these become the process's configuration, the device is made
 * after that, and commands and scenes are registered before the script is checked. Further
 * devices, the peers, are made while the script runs, through a callback that takes them through
 * much the same start as the main one. The exit status is 2 for bad options or a script that fails
 * its check, 1 for a script that fails while running, and otherwise 0.
 */
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "app/AppConfig.h"
#include "app/seams/AppSeams.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/core/Frame.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformClient.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "scenes/AppScenes.h"
#include "tools/tessel/BrainGameCommands.h"
#include "tools/tessel/BrainScoreCommands.h"
#include "tools/tessel/CasualCommands.h"
#include "tools/tessel/MemoryWallCommands.h"
#include "tools/tessel/CheckersCommands.h"
#include "tools/tessel/ChessCommands.h"
#include "tools/tessel/ContentCommands.h"
#include "tools/tessel/DevToolsCommands.h"
#include "tools/tessel/ExperienceCommands.h"
#include "tools/tessel/LaunchCommands.h"
#include "tools/tessel/MediaServer.h"
#include "tools/tessel/MiniGameCommands.h"
#include "tools/tessel/NetworkCommands.h"
#include "tools/tessel/PermissionCommands.h"
#include "tools/tessel/PetCommands.h"
#include "tools/tessel/PhotoWallCommands.h"
#include "tools/tessel/RoomCommands.h"
#include "tools/tessel/SampleUser.h"
#include "tools/tessel/ScriptRunner.h"
#include "tools/tessel/SpeechCommands.h"
#include "tools/tessel/TrainingAudioCommands.h"
#include "tools/tessel/TrainingCommands.h"
#include "tools/tessel/TrainingHomeCommands.h"
#include "tools/tessel/TrainingKeyboardCommands.h"
#include "tools/tessel/TrainingRegisterCommands.h"
#include "tools/tessel/TrainingRigCommands.h"
#include "tools/tessel/TrainingSignInCommands.h"
#include "tools/tessel/TrainingUICommands.h"
#include "tools/tessel/TvCommands.h"
#include "tools/tessel/TweakerCommands.h"
#include "tools/trainingbackend/TrainingBackend.h"

namespace {

// Shown by --help and after an unknown option or a missing value. It is written by hand, so a
// command added to or dropped from the registrations in main needs the same change here.
constexpr const char* kUsage = R"(usage: tessel [options]
  --data-dir DIR        persistent data folder (default: a fresh folder under the build tree)
  --shared-storage DIR  folder standing in for the headset's shared storage (default: samples/device)
  --seconds N           stop after N seconds of simulated time (default 5 without a script)
  --script FILE         run the commands in FILE, then stop
  --realtime            pace frames by the wall clock
  --set KEY=VALUE       override a configuration value (e.g. catalogue.host=http://127.0.0.1:8080;
                        calendar.utcNow=2026-03-29T00:30:00Z and calendar.timeZone=Europe/Berlin fix
                        the device's calendar)
  --training-backend    start the project's training backend on 127.0.0.1 with a sample user and
                        point the training hosts at it (`training login` then signs that user in)
  --media-server        serve the shared storage's MIRT media and thumbnails on 127.0.0.1 and point
                        the local files' media paths at it, so VR videos can be downloaded
  --font FILE           TrueType font for text in screenshots (default: DejaVu Sans from
                        /usr/share/fonts/truetype/dejavu)
  --seam-warnings       log a warning the first time a device's view of a missing class answers
                        as absent (always on in Debug builds)
  --help                show this text
Script commands: wait SECONDS, log TEXT, calendar, tree, seed N (restarts the device's random numbers
  from N, so a script meets the same draws every run), set KEY VALUE (a configuration value for what
  the script opens next, e.g. set training.sampleGame React), scene NAME (loads a registered scene in
  place of the open ones: Loader, Home, ToolkitTest, TrainingCharts, Onboarding, ChessTable, CheckersTable,
  ChessRoom), pause, resume, focus, unfocus, quit, chess ... (the shared chess table: seat N,
  start together|computer, pick SQUARE, drop SQUARE, concede, state),
  screenshot FILE.png (the view at the end of the next frame; relative to the working folder),
  screen WIDTH HEIGHT (the device's screen in pixels, 1280 720 unless set: screenshots take its
  size, and a phone held upright is e.g. screen 720 1280),
  peer add NAME [SHARED-STORAGE] (another person's device, a friend of the sample user, with its
  own data folder; local-files mode when the storage holds the marker), peer NAME COMMAND... (any
  command on that device; peer NAME screenshot FILE.png is that person's own view), peer remove
  NAME. Every log line starts with its device's name.
  and the headset's:
  press/hold/release BUTTON [CONTROLLER] [FRAMES], trigger, stick, aim, look, mount, unmount,
  present on|off, focus on|off, tracking on|off, recenter, connect, active, key KEY [FRAMES],
  editor on|off, mouse X Y (screen pixels), touch X Y (a tap on the screen, in pixels), aim
  CONTROLLER OBJECT (or OBJECT/CHILD), turn left|right.
  and the training programme's: training auth|login [EMAIL PASSWORD]|user|mood SLEEP MOOD|
  play GAME [LEVEL]|end SCORE LEVEL|abandon|retry|logout (answers are logged while the script waits),
  training-rig spawn|status|switch left|right|attach NAME|highlight INPUT|pause on|off|
  vibrate N FREQ STRENGTH CODE (the training player rig and its controllers),
  training-ui screen|theme NAME|locale en_US|zh_CN|status (the training UI kit and its themes),
  training-home screens|tab workout|games|profile|options|press NAME|dialog positive|negative|
  card N detail|play|tutorial|detail close|results SCORE LEVEL [completed]|pause on|off [tutorial]|
  action NAME|status (the training home screen's tabs, game details, results and pause menu).
  and the shared room's: room (the relay room's and its players' properties), goto POSITION (moves the
  user to a named place: Entertainment, Family, Health, Travel, ...), room chat|ask USER|allow|deny
  (join requests over chat), room list|join NAME [private]|drop|rejoin|state (outside the home
  scene: the lobby's rooms and the relay-first pairing).
  and the home room's content carousel: carousel open [CATEGORY]|categories|apps|click INDEX|
  download INDEX (presses that panel's download button)|hide|state (each logs what the carousel
  shows); downloads (logs the download helper's list: name, id, status and progress).
  and the internet connection's: network off|on (the loopback address the app checks its connection
  against stops or starts answering; the offline notice follows 5 to 10 seconds later).
  and the checkers table's (scene CheckersTable): checkers seat N | board white|black ID@SQUARE[k]... |
  state (logs turn, deal, pieces and piles).
  and the experience table's: experience start NAME (starts an offered experience for the room, such
  as Murmelhop, the pet rabbit) | experience exit | experience list.
  and runtime permissions': permissions check|request NAME granted|denied|none (what the device
  answers for a permission such as android.permission.RECORD_AUDIO) | permissions state (the
  requests made and the settings pages opened); scene Permissions opens the permissions page;
  metadata PATH logs the metadata of a file on the device (/storage/emulated/0/...).
  and the developers' tuning panel's (scene TweakerTest): tweaker show|hide | tweaker page NAME |
  tweaker save KEY | tweaker load KEY default|latest (profiles "KFTweaker_Latest_KEY.json" in the
  data folder) | tweaker state (logs every field of the example object).
  and the developers' test room's (scene DevTools): devtools capture NAME W H (a W x H screenshot of
  the middle of the view, NAME.png in the data folder; the log gives its path and size).
  and launches of other apps': launch refuse PACKAGE (the device's launcher refuses it from
  now on) | launch fail MESSAGE (the headset platform refuses its next launch); each launch
  made is logged with its id and payload.
  and the pet's, once it runs: pet player | pet hat ID | pet seed N | pet reset | pet do COMMAND (gives
  this device's rabbit a command as a spoken word would, e.g. HOP, GROW, SHRINK, RUN_AROUND, PLAY_DEAD,
  SLEEP, DIG, WAKE_UP, STAY_PUT, HAPPY_EASTER, HAPPY_AWARD, and logs whether it took it) | pet look
  (turns the user's head to their rabbit) | pet throw carrot|toy|food (throws one from the camera
  with its greatest force, as when there is no swipe; the log follows its states) | pet word TEXT
  (the words in 3D letters thrown ahead of the camera; a colour word shows and paints in its colour)
  | type TEXT (the text word by word, half a second apart, to this device's speech processor, as
  if spoken: "type hop" flies the word to the rabbit the user faces, "type follow" has it follow)
  | rabbits (logs each rabbit's owner, place, animation, action, look, hat, scale and distance from
  the camera).
  and the speech recognisers' (what this device's microphone will hear; no other device hears it):
  speech level N (the microphone level, 0 to 100) | speech answer TEXT (the cloud recogniser's
  transcript of the next recording) | speech partial TEXT | speech final TEXT | speech error TEXT
  (the on-device recogniser's running and final results and errors) | speech auth
  Authorized|Denied|NotDetermined|Restricted | speech available on|off | speech device on|off |
  say TEXT (TEXT as the cloud answer and word by word as running results and a final one, with the
  level at 60 for a second, then silence).
  and the casual games': casual progress (logs the stored progress record) | casual seed N (the
  games' random draws, where bricks go and which figures come, repeat from here).
)";

// What the command line asked for. An empty dataDir means that none was named, and main then fills
// in a fresh one. The overrides keep growing after parsing, as the servers and the reachability
// probe are given the same map.
struct RunnerOptions {
    std::filesystem::path dataDir;
    std::filesystem::path sharedStorage = std::filesystem::path(TESSEL_SOURCE_DIR) / "samples/device";
    // No value is not the same as 0. Without a script, no value means 5 seconds and 0 asks for
    // none; with a script, no value means that no time is added after it.
    std::optional<double> seconds;
    std::optional<std::filesystem::path> script;
    bool realtime = false;
    bool trainingBackend = false;
    bool mediaServer = false;
    std::optional<std::filesystem::path> font;
    std::map<std::string, std::string> overrides;
};

// Returns the exit status instead of ending the process, so main can write `return Fail(...)` and
// its locals are still destroyed in order.
int Fail(const std::string& message) {
    std::cerr << "tessel: " << message << "\n";
    return 2;
}

// The data folder must be a folder the device can write to; makes it when missing. Returns an error.
std::optional<std::string> PrepareDataDir(const std::filesystem::path& folder) {
    // The error_code overloads report a file system problem here instead of throwing, so each
    // failure becomes a message for the caller.
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        return "the data folder " + folder.string() + " is not a folder";
    }
    // Also makes missing parent folders, which "run-data/..." and "peers/NAME" rely on. A folder
    // that is already there is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "cannot create the data folder " + folder.string() + ": " + error.message();
    }
    // A folder can exist and still be closed to this user, which creating it does not reveal.
    // Making files in it takes both the write and the search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return "cannot write to the data folder " + folder.string();
    }
    return std::nullopt;
}

// Joins the time in milliseconds and the process id, so two runs started in the same millisecond
// still get different folders. Process 4242 at 1700000000000 gets "run-data/1700000000000-4242",
// beside the program.
std::filesystem::path FreshDataDir(const char* argv0) {
    auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    std::filesystem::path exe = std::filesystem::weakly_canonical(std::filesystem::path(argv0));
    return exe.parent_path() / "run-data" / (std::to_string(stamp) + "-" + std::to_string(getpid()));
}

// Every line names the device it comes from ("[tessel] ..."); lines outside any device say "runner".
void NameDevicesInLogLines() {
    // The sink below prints each line itself; with the log's own output left on, every line would
    // appear twice.
    platform::Log::SetStderrEnabled(false);
    platform::Log::AddSink([](platform::LogLevel level, std::string_view text) {
        // Asked anew for each message, so a line logged inside a peer's Run carries that peer's
        // name and not the main device's.
        platform::Device* device = platform::Device::InScope();
        std::string prefix = "[" + (device ? device->Name() : std::string("runner")) + "] ";
        if (level >= platform::LogLevel::Warning) {
            prefix += std::string("[") + platform::Log::LevelName(level) + "] ";
        }
        // A text of several lines gets the prefix on each.
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find('\n', start);
            std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
            // A string_view has no terminating zero, so its length is passed along with the
            // pointer.
            std::fprintf(stderr, "%s%.*s\n", prefix.c_str(), static_cast<int>(line.size()), line.data());
            if (end == std::string_view::npos) {
                break;
            }
            start = end + 1;
        }
    });
}

// Works on the scene manager of the device in scope, so it has to be called inside that device's
// Run. Having no start scene is allowed and leaves the world empty.
void LoadStartScene() {
    if (auto start = platform::SceneRegistry::StartScene()) {
        platform::Log::Info("tessel: loading start scene '" + start->name + "'");
        platform::SceneManager::Current().LoadScene(start->name);
    } else {
        platform::Log::Info("tessel: no start scene registered; running an empty world");
    }
}

// Who a peer is: the local-files identity of its storage when it has one, else a new user named
// after the peer; online either way.
platform::headsetplatform::PlatformUser PeerUser(const std::string& name,
                                                 const std::filesystem::path& storage) {
    // Static, so it counts on through the whole process: the first peer that needs an id gets the
    // one ending in 101, the next the one ending in 102, even if the first has been removed since.
    static uint64_t nextId = 1000000000000101ull;
    platform::headsetplatform::PlatformUser user;
    user.userName = name;
    std::ifstream marker(storage / "MIRT/uselocal.txt");
    if (marker) {
        std::stringstream text;
        text << marker.rdbuf();
        // A marker that does not parse, or holds something other than an object, changes nothing,
        // and the peer keeps the name from the script. Id and name are also taken separately, so
        // one may be missing.
        if (auto json = platform::json::Parse(text.str()); json && json->is_object()) {
            if (auto id = json->find("AvatarId"); id != json->end() && id->is_string()) {
                // The id is stored as decimal text. Text without a leading number becomes 0, which
                // the test further down takes as having no id.
                user.id = std::strtoull(id->get<std::string>().c_str(), nullptr, 10);
            }
            if (auto username = json->find("Username"); username != json->end() && username->is_string()) {
                user.userName = username->get<std::string>();
            }
        }
    }
    // The main device signs in as the sample user. A peer whose storage carries that same id would
    // be the same person, and its own friend, so it gets a fresh id but keeps the name it read.
    if (user.id == 0 || user.id == tessel::runner::kSampleUserId) {
        user.id = nextId++;
    }
    // Set after the marker has been read, so display name and invite token follow the marker's
    // name when there is one.
    user.displayName = user.userName;
    user.inviteToken = "invite-" + user.userName;
    // A peer runs the app, so its friends see it online and can invite it.
    user.presenceStatus = platform::headsetplatform::PresenceStatus::Online;
    user.presence = "In Tessel";
    return user;
}

// The device's calendar from the configuration ("calendar.utcNow", "calendar.timeZone"), then logged.
void ApplyCalendarConfiguration() {
    // Configuration and calendar are both taken from the current scope, so the callers run this
    // inside a device's Run. They do so before the first scene is loaded, so that its code already
    // meets the configured date and zone.
    const tessel::AppConfig& config = tessel::AppConfig::Current();
    platform::DeviceCalendar& calendar = platform::DeviceCalendar::Current();
    if (auto zone = config.Find("calendar.timeZone")) {
        calendar.SetTimeZone(*zone);
    }
    if (auto text = config.Find("calendar.utcNow")) {
        if (auto instant = platform::DeviceCalendar::ParseInstant(*text)) {
            calendar.SetUtcNow(*instant);
        } else {
            // A mistyped instant does not end the run; the log line below then shows which time is
            // in use.
            platform::Log::Warning("tessel: calendar.utcNow '" + *text +
                                   "' is not an instant; using the host's clock");
        }
    }
    platform::Log::Info("tessel: calendar " + calendar.Describe());
}

}  // namespace

int main(int argc, char** argv) {
    RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next word and moves i past it, so the loop does not read it again as an
        // option. Nothing comes back when the option was the last word.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                return std::nullopt;
            }
            (void)name;
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--training-backend") {
            options.trainingBackend = true;
        } else if (arg == "--media-server") {
            options.mediaServer = true;
        } else if (arg == "--seam-warnings") {
            tessel::SeamWarnings::SetEnabled(true);
        } else if (arg == "--set") {
            auto v = value(arg.c_str());
            // npos stands both for a missing value and for a value without an equals sign, and
            // position 0 means an empty key. Only the first sign splits: "a=b=c" sets a to "b=c",
            // and "a=" sets a to an empty text.
            auto equals = v ? v->find('=') : std::string::npos;
            if (equals == std::string::npos || equals == 0) {
                return Fail("--set needs KEY=VALUE");
            }
            // A later --set of the same key replaces the earlier one.
            options.overrides[v->substr(0, equals)] = v->substr(equals + 1);
        } else if (arg == "--data-dir" || arg == "--shared-storage" || arg == "--seconds" ||
                   arg == "--script" || arg == "--font") {
            auto v = value(arg.c_str());
            if (!v) {
                return Fail(arg + " needs a value\n" + kUsage);
            }
            if (arg == "--data-dir") {
                options.dataDir = *v;
            } else if (arg == "--shared-storage") {
                options.sharedStorage = *v;
            } else if (arg == "--script") {
                options.script = *v;
            } else if (arg == "--font") {
                options.font = *v;
            } else if (!(options.seconds = tessel::runner::ScriptRunner::ParseSeconds(*v))) {
                // Reached when the assignment in the condition above leaves the optional empty.
                // The condition asks whether there is a number, not whether it is zero, so
                // `--seconds 0` is accepted.
                return Fail("--seconds needs a non-negative number, not '" + *v + "'");
            }
        } else {
            return Fail("unknown option '" + arg + "'\n" + kUsage);
        }
    }
    // Unlike the data folder, this one is not created when missing, so a mistyped path ends the
    // run here.
    if (!std::filesystem::is_directory(options.sharedStorage)) {
        return Fail("shared storage folder not found: " + options.sharedStorage.string());
    }
    std::string scriptText;
    if (options.script) {
        std::ifstream file(*options.script);
        // Opening a folder as a stream can succeed, with only the reading failing, so the stream
        // test alone could take a folder for an empty script.
        if (std::filesystem::is_directory(*options.script)) {
            return Fail("cannot read script " + options.script->string() + ": it is a folder");
        }
        if (!file) {
            return Fail("cannot read script " + options.script->string());
        }
        std::stringstream buffer;
        buffer << file.rdbuf();
        scriptText = buffer.str();
    }
    if (options.font) {
        // Loaded once just to see whether it is a font, so a bad file ends the run with a message
        // before any text is drawn with it.
        if (!platform::Font::FromFile(*options.font)) {
            return Fail("not a readable TrueType font: " + options.font->string());
        }
        platform::Font::SetFile(platform::FontFace::Regular, *options.font);
    }
    // Comes after the checks of the other options, so that a run turned away by them leaves no new
    // folder behind.
    if (options.dataDir.empty()) {
        options.dataDir = FreshDataDir(argv[0]);
    }
    if (auto error = PrepareDataDir(options.dataDir)) {
        return Fail(*error);
    }

    // Installed before the servers start, so that anything they log is prefixed as well. With no
    // device in scope yet, such lines say "runner".
    NameDevicesInLogLines();
    // This and the media server are declared ahead of the device. Locals are destroyed in reverse
    // order, so both outlive the device and are still there while it shuts down.
    std::unique_ptr<tessel::trainingbackend::TrainingBackend> trainingBackend;
    // Stays empty unless the training backend is started, which fills it in. The training and
    // sign-in commands receive it either way.
    std::optional<tessel::runner::TrainingSampleUser> sampleTrainee;
    if (options.trainingBackend) {
        trainingBackend = tessel::runner::StartTrainingBackend(options.overrides, sampleTrainee);
    }
    std::unique_ptr<tessel::runner::MediaServer> mediaServer;
    if (options.mediaServer) {
        mediaServer = std::make_unique<tessel::runner::MediaServer>(options.sharedStorage / "MIRT");
        mediaServer->Configure(options.overrides);
    }
    tessel::runner::ReachabilityProbe reachabilityProbe;
    reachabilityProbe.Configure(options.overrides);
    // The overrides have to be complete by now: the servers and the probe have had their turn with
    // the map, and the device made below reads its configuration from here.
    tessel::AppConfig::SetProcessOverrides(options.overrides);
    platform::Device::Options deviceOptions;
    deviceOptions.name = "tessel";
    deviceOptions.dataDir = options.dataDir;
    deviceOptions.sharedStorageDir = options.sharedStorage;
    // The clips the app carries with it (the guided tour's).
    deviceOptions.streamingAssetsDir = std::filesystem::path(TESSEL_SOURCE_DIR) / "assets/StreamingAssets";
#ifndef NDEBUG
    deviceOptions.application.isDebugBuild = true;
#endif
    platform::Device device(deviceOptions);
    tessel::runner::ScriptRunner runner(device, std::cout);
    // Every command has to be registered before runner.Load further down, since that is where the
    // script is checked. The network commands take the probe configured above, so that they switch
    // the same address the app tests against.
    tessel::runner::RegisterTrainingCommands(runner, sampleTrainee);
    tessel::runner::RegisterTrainingAudioCommands(runner);
    tessel::runner::RegisterBrainScoreCommands(runner);
    tessel::runner::RegisterBrainGameCommands(runner);
    tessel::runner::RegisterTrainingRigCommands(runner);
    tessel::runner::RegisterTrainingUICommands(runner);
    tessel::runner::RegisterMiniGameCommands(runner);
    tessel::runner::RegisterTrainingSignInCommands(runner, sampleTrainee);
    tessel::runner::RegisterTrainingKeyboardCommands(runner);
    tessel::runner::RegisterTrainingRegisterCommands(runner);
    tessel::runner::RegisterTrainingHomeCommands(runner);
    tessel::runner::RegisterRoomCommands(runner);
    tessel::runner::RegisterContentCommands(runner);
    tessel::runner::RegisterPhotoWallCommands(runner);
    tessel::runner::RegisterTvCommands(runner);
    tessel::runner::RegisterCheckersCommands(runner);
    tessel::runner::RegisterChessCommands(runner);
    tessel::runner::RegisterNetworkCommands(runner, reachabilityProbe);
    tessel::runner::RegisterExperienceCommands(runner);
    tessel::runner::RegisterPetCommands(runner);
    tessel::runner::RegisterKeyboardTypeCommand(runner);
    tessel::runner::RegisterSpeechCommands(runner);
    tessel::runner::RegisterPermissionCommands(runner);
    tessel::runner::RegisterCasualCommands(runner);
    tessel::runner::RegisterMemoryWallCommands(runner);
    tessel::runner::RegisterTweakerCommands(runner);
    tessel::runner::RegisterDevToolsCommands(runner);
    tessel::runner::RegisterLaunchCommands(runner);
    runner.SetRealtime(options.realtime);
    // Runs later, when the script adds a peer. The reference to options stays good because options
    // is declared before the runner and so outlives it.
    runner.SetPeerStarter([&options](const std::string& name, const std::string& storage,
                                     std::string& error) -> std::unique_ptr<platform::Device> {
        std::filesystem::path dataDir = options.dataDir / "peers" / name;
        // With no storage named, a peer called Ann in the data folder D keeps its data in
        // D/peers/Ann and its shared storage in D/peers/Ann/shared.
        std::filesystem::path shared = storage.empty() ? dataDir / "shared" : std::filesystem::path(storage);
        if (auto problem = PrepareDataDir(dataDir)) {
            // A null device together with a filled error is how the runner learns that the peer
            // could not be made.
            error = *problem;
            return nullptr;
        }
        std::error_code ignored;
        std::filesystem::create_directories(shared, ignored);
        platform::Device::Options peerOptions;
        peerOptions.name = name;
        peerOptions.dataDir = dataDir;
        peerOptions.sharedStorageDir = shared;
#ifndef NDEBUG
        peerOptions.application.isDebugBuild = true;
#endif
        auto peer = std::make_unique<platform::Device>(peerOptions);
        platform::headsetplatform::PlatformUser user = PeerUser(name, shared);
        auto& platformService = platform::headsetplatform::PlatformService::Shared();
        // The user has to be known to the shared platform service before the peer signs in with
        // its id below. The friendship is only with the sample user; peers are not made friends of
        // one another here.
        platformService.AddUser(user);
        platformService.MakeFriends(tessel::runner::kSampleUserId, user.id);
        peer->Run([&] {
            platform::Log::Info("tessel: starting device '" + name + "' (data " + dataDir.string() +
                                ", shared storage " + shared.string() + ", user " + user.userName + ")");
            platform::headsetplatform::PlatformClient::Current().SignIn(user.id);
            // The peer reads the same configuration as the main device, so a date fixed with --set
            // holds for both. As in main, sign-in and calendar come before the first scene.
            ApplyCalendarConfiguration();
            LoadStartScene();
        });
        // Ownership passes to the runner, which holds the peer from here on.
        return peer;
    });
    // Scenes are known before the script is checked, so that a `scene` line naming none fails early.
    tessel::RegisterAppScenes();
    if (options.script) {
        // Checks the script without running it, so a bad line ends the run before the first scene
        // is loaded and before any command has had an effect.
        if (auto error = runner.Load(scriptText, options.script->string())) {
            return Fail(*error);
        }
    }

    device.Run([&] {
        platform::Log::Info("tessel: starting device '" + device.Name() + "' (data " +
                            options.dataDir.string() + ", shared storage " + options.sharedStorage.string() +
                            ")");
        ApplyCalendarConfiguration();
        // Signed in before the start scene is loaded, so that the scene's code finds a user from
        // the beginning.
        tessel::runner::SignInSampleUser();
        // Added before LoadStartScene, so that the change to the first scene is logged too.
        platform::SceneManager::Current().OnActiveSceneChanged.Add([](platform::Scene, platform::Scene now) {
            platform::Log::Info("tessel: active scene is now '" + now.Name() + "'");
        });
        LoadStartScene();
    });

    int status = 0;
    if (options.script) {
        // A failing script does not return at once: the status is kept, and the closing line with
        // frames and time is still logged.
        if (auto error = runner.Run()) {
            std::cerr << "tessel: " << *error << "\n";
            status = 1;
        }
        // With a script, --seconds is time added after its end: `--seconds 3` lets the world run 3
        // seconds more, unless the runner has been stopped.
        if (options.seconds && !runner.Stopped()) {
            runner.AdvanceTime(*options.seconds);
        }
    } else {
        runner.AdvanceTime(options.seconds.value_or(5.0));
    }
    const platform::Clock& clock = device.GetClock();
    // Logged inside Run so that the line carries the device's name. The time is the device's own
    // clock, so without --realtime it can differ widely from the time the run really took.
    device.Run([&] {
        platform::Log::Info("tessel: stopped after " + std::to_string(clock.frameCount) + " frames (" +
                            std::to_string(clock.time) + " s)");
    });
    return status;
}
