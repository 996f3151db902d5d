/*
 * Runs a line-based script against a simulated device and the peers added beside it. Load splits
 * the text into lines and checks them against a table of named commands, so a bad line is reported
 * before anything has run; Run then executes the stored lines in order and stops at the first
 * error or once the script is stopped. The run steps rely on those checks and parse their
 * arguments without testing them again. Simulated time moves in AdvanceTime, which steps the main
 * device and the peers together by whole frames. The order of registration matters, because a
 * later command replaces or wraps an earlier one of the same name.
 */
#include "tools/tessel/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <thread>

#include "app/AppConfig.h"
#include "app/rig/RigScript.h"
#include "navmesh/NavMeshBuildCoordinator.h"
#include "navmesh/NavMeshChunkBuilder.h"
#include "navmesh/RealTimeNavMesh.h"
#include "navmesh/Utils.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/TypeName.h"
#include "platform/core/World.h"
#include "platform/headset/InputScript.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "platform/workers/BackgroundWorker.h"

namespace tessel::runner {
namespace {

// " at (x, y, z) yaw Y": the entity's world position and its heading about the vertical axis.
std::string PlacementText(const platform::Entity& entity) {
    // Adding 0.0f to a coordinate turns a negative zero into a positive one, so a position of -0.0
    // prints as 0.00 and two runs compare equal as text.
    glm::vec3 at = entity.Position();
    float yaw = entity.EulerAngles().y;
    char text[96];
    // A yaw within 0.05 of 0 or of 360 prints as 0.0. Without this, 359.97 would round to 360.0
    // and -0.04 to -0.0, three spellings of nearly the same heading.
    std::snprintf(text, sizeof text, " at (%.2f, %.2f, %.2f) yaw %.1f", at.x + 0.0f, at.y + 0.0f, at.z + 0.0f,
                  std::fabs(yaw) < 0.05f || std::fabs(yaw - 360.0f) < 0.05f ? 0.0f : yaw);
    return text;
}

// ' reads "..."' for an entity that shows words (an interface text or a flat text), so a tree tells
// what a label, a counter or a result says; long texts are cut and line breaks written as \n.
std::string WordsText(const platform::Entity& entity) {
    // The interface text wins when an entity has both components. An entity with neither leaves
    // the pointer null and gets no words at all, while one with an empty text still reads "".
    const std::string* words = nullptr;
    if (const auto* text = entity.GetComponent<platform::ui::Text>()) {
        words = &text->GetText();
    } else if (const auto* flat = entity.GetComponent<platform::TextMesh>()) {
        words = &flat->Text();
    }
    if (!words) {
        return {};
    }
    constexpr size_t kShown = 60;
    std::string shown;
    // The cut is made by the UTF-8 helper, so a character of several bytes is not split. The loop
    // can then go byte by byte, because the byte of a line break never occurs inside a longer
    // UTF-8 sequence. A text of exactly 60 characters is shown whole, and one of 61 gets the dots.
    for (char c : platform::ui::utf8::Substring(*words, 0, kShown)) {
        shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return " reads \"" + shown + (platform::ui::utf8::Length(*words) > kShown ? "...\"" : "\"");
}

// Writes the entity on one line, then calls itself for the children one level deeper. The indent
// is two spaces per level plus two, so a root (depth 0) starts at column 2 below its scene's line
// and its child at column 4.
void PrintEntity(const platform::Entity& entity, int depth, std::ostream& out) {
    out << std::string(static_cast<size_t>(depth) * 2 + 2, ' ') << entity.Name();
    if (!entity.ActiveSelf()) {
        out << " [inactive]";
    }
    std::vector<platform::Component*> components = entity.AllComponents();
    if (!components.empty()) {
        out << " (";
        for (size_t i = 0; i < components.size(); ++i) {
            // The pointer is dereferenced so that typeid names the component's actual class and
            // not the common base.
            out << (i ? ", " : "") << platform::TypeFullName(typeid(*components[i]));
        }
        out << ")";
    }
    out << PlacementText(entity) << WordsText(entity) << '\n';
    for (const platform::Entity* child : entity.Children()) {
        PrintEntity(*child, depth + 1, out);
    }
}

// Rounds to the nearest whole frame: at 72 frames a second 0.5 gives 36 frames, while 0.005 gives
// 0.36 and so no frame at all. The result must fit an int, which ParseSeconds ensures for times
// taken from a script.
int FrameCount(double seconds, double frameRate) {
    return static_cast<int>(std::llround(seconds * frameRate));
}

// Upper and lower case both pass, so "View.PNG" is accepted. A file called just ".png" is not,
// since std::filesystem sees a leading dot as part of the name and finds no extension. The
// unsigned char parameter keeps tolower defined for bytes above 127.
bool EndsWithPng(const std::string& file) {
    std::string extension = std::filesystem::path(file).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

// A screen of whole pixels, no larger than a picture the runner can hold.
std::optional<std::string> CheckScreenSize(const ScriptLine& line) {
    constexpr int32_t kLargest = 8192;
    for (const std::string& side : line.args) {
        // The digit and length tests come first because std::stoi throws on text that is no number
        // or is too large. "99999" still reaches stoi and fails the upper limit, while "100000" is
        // already refused for its length.
        const bool digits =
            !side.empty() && side.size() <= 5 && side.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoi(side) < 1 || std::stoi(side) > kLargest) {
            return "a screen side is a whole number of pixels from 1 to " + std::to_string(kLargest) + ": '" +
                   side + "'";
        }
    }
    return std::nullopt;
}

// The command's argument range of 0 to 7 is too loose to tell the forms apart, so the exact shape
// of each is tested here. RunNavmesh and NavmeshPoints index and dereference on the strength of
// this check, so a new form has to be added both here and there.
std::optional<std::string> CheckNavmesh(const ScriptLine& line) {
    if (line.args.empty() ||
        ((line.args[0] == "build" || line.args[0] == "chunks") && line.args.size() == 1)) {
        return std::nullopt;
    }
    if (line.args[0] == "debug" && line.args.size() == 2 && (line.args[1] == "on" || line.args[1] == "off")) {
        return std::nullopt;
    }
    if ((line.args[0] == "path" || line.args[0] == "link") && line.args.size() == 7) {
        for (size_t i = 1; i < 7; ++i) {
            if (!platform::text::TryParseFloat(line.args[i])) {
                return "not a number: '" + line.args[i] + "'";
            }
        }
        return std::nullopt;
    }
    return std::string(
        "usage: navmesh [build | chunks | path X Y Z X Y Z | link X Y Z X Y Z | debug on|off]");
}

// One line per chunk of the scene's chunk grid: its id, finished rebuilds and links to neighbours.
void LogNavmeshChunks() {
    using Brightwarp::Navigation::NavMeshBuildCoordinator;
    auto* coordinator = platform::FindFirst<NavMeshBuildCoordinator>();
    // Without a coordinator the count is logged as 0, so a script's log shows an answer either
    // way.
    const size_t count = coordinator ? coordinator->Builders().Count() : 0;
    platform::Log::Info("navmesh chunks " + std::to_string(count));
    if (!coordinator) {
        return;
    }
    for (const auto& [id, builder] : coordinator->Builders()) {
        // An entry without a builder is part of the count above but gets no line of its own.
        if (builder) {
            // The stored version is one less than the number of builds: a version of 0 is logged
            // as "builds 1".
            platform::Log::Info("navmesh chunk " + platform::math::ToText(id) + " builds " +
                                std::to_string(builder->buildVersion + 1) + " links " +
                                std::to_string(builder->currentLinks.size()));
        }
    }
}

// Builds navigation data over every shown mesh of the device's scenes, inline, into the data the
// runner keeps on an entity of its own (made on the first build).
void BuildRunnerNavmesh(platform::Device& device) {
    platform::World& world = device.GetWorld();
    // Empty until the first enabled renderer is met, whose bounds then start the box. Growing a
    // default box instead would stretch the volume to wherever that default lies.
    std::optional<platform::Bounds> all;
    for (platform::MeshRenderer* renderer : world.FindAll<platform::MeshRenderer>()) {
        if (!renderer->Enabled()) {
            continue;
        }
        if (all) {
            all->Encapsulate(renderer->GetBounds());
        } else {
            all = renderer->GetBounds();
        }
    }
    // One data object per device, registered with the navigation system on the first build. Later
    // builds update that same object, so it must not be added a second time.
    static platform::PerDevice<std::shared_ptr<platform::NavigationData>> runnerData;
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
    if (!runnerData.Get()) {
        runnerData = std::make_shared<platform::NavigationData>();
        nav.AddNavMeshData(runnerData.Get());
    }
    // The surface's entity is looked up by name on each build and made again if it is gone,
    // independently of the data above, which is held outside the entity.
    platform::Entity* owner = platform::FindEntity("Runner Navigation Surface");
    if (!owner) {
        owner = platform::Entity::Create("Runner Navigation Surface");
        owner->AddComponent<platform::NavigationSurface>()->m_CollectObjects =
            platform::NavCollectObjects::All;
    }
    auto* surface = owner->GetComponent<platform::NavigationSurface>();
    const platform::Bounds volume = all.value_or(platform::Bounds());
    surface->SetCenter(volume.center);
    // A side of at least 0.1 keeps the volume from being flat: a lone floor of 10 x 0 x 10 is
    // built in a volume of 10 x 0.1 x 10. With no enabled mesh the default bounds are used, with
    // the same minimum.
    surface->SetSize(glm::max(volume.Size(), glm::vec3(0.1f)));
    const platform::NavBuildCompletion before = nav.GetBuildCompletion();
    // Inline completion makes the result available to the script's next line, for example a
    // `navmesh path`. The earlier mode is put back afterwards so that the scenes' own builds go on
    // as they were.
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    surface->UpdateNavMesh(runnerData.Get());
    nav.SetBuildCompletion(before);
}

// The navigation debug switch: the chunk grid's coordinator makes the chunks' debug views, and the
// scenes' wireframe and link views follow the switch (also those of a scene loaded later).
void SetNavigationDebug(bool on) {
    Brightwarp::Utils::SetDebugEnabled(Brightwarp::Utils::DebugArea::DebugNavigation, on);
    if (auto* coordinator = platform::FindFirst<Brightwarp::Navigation::NavMeshBuildCoordinator>()) {
        coordinator->MakeMissingVisualizers();
    }
    platform::Log::Info(std::string("navmesh debug ") + (on ? "on" : "off"));
}

// The two points of `navmesh path` and `navmesh link`, checked before the script ran.
std::pair<glm::vec3, glm::vec3> NavmeshPoints(const ScriptLine& line) {
    // Needs a line that CheckNavmesh accepted, since the parsed values are dereferenced without a
    // test. Word 0 is the form's name, so the numbers start at word 1: "path 1 0 2 4 0 6" gives
    // (1, 0, 2) and (4, 0, 6).
    float v[6];
    for (size_t i = 0; i < 6; ++i) {
        v[i] = *platform::text::TryParseFloat(line.args[i + 1]);
    }
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}};
}

// Each form but `build` returns from its own branch. `build` falls through to the last line and so
// ends with the same description of the navigation system that a bare `navmesh` logs.
std::optional<std::string> RunNavmesh(platform::Device& device, const ScriptLine& line) {
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
    if (!line.args.empty() && line.args[0] == "debug") {
        SetNavigationDebug(line.args[1] == "on");
        return std::nullopt;
    }
    if (!line.args.empty() && line.args[0] == "build") {
        BuildRunnerNavmesh(device);
    }
    if (!line.args.empty() && line.args[0] == "chunks") {
        LogNavmeshChunks();
        return std::nullopt;
    }
    if (!line.args.empty() && line.args[0] == "link") {
        auto [from, to] = NavmeshPoints(line);
        // What the rabbit asks before it sets out: a gap between the two path ends gets a link.
        Brightwarp::Navigation::RealTimeNavMesh::Instance()->CreatePathAndLinks(from, to);
        return std::nullopt;
    }
    if (!line.args.empty() && line.args[0] == "path") {
        auto [from, to] = NavmeshPoints(line);
        platform::NavMeshPath path;
        nav.CalculatePath(from, to, platform::kNavAllAreas, path);
        // Indexed by the numeric value of the path's status, so the words must stay in the order
        // of that enumeration's values.
        static const char* const kStatus[] = {"complete", "partial", "invalid"};
        std::string text = std::string("navmesh path ") + kStatus[static_cast<int>(path.status)] +
                           " corners " + std::to_string(path.corners.size());
        for (const glm::vec3& corner : path.corners) {
            char point[64];
            std::snprintf(point, sizeof point, " (%.2f, %.2f, %.2f)", corner.x + 0.0f, corner.y + 0.0f,
                          corner.z + 0.0f);
            text += point;
        }
        platform::Log::Info(text);
        return std::nullopt;
    }
    platform::Log::Info("navmesh " + nav.Describe());
    return std::nullopt;
}

}  // namespace

// The whole text must be a number: "1.5" passes, while "1.5s" leaves a character unused and fails.
// std::stod also reads "inf" and "nan", which the finite test drops, and it throws when it finds
// no number or one out of range, which the catch turns into an empty result.
std::optional<double> ScriptRunner::ParseSeconds(const std::string& text, double frameRate) {
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        // The last condition bounds the frame count and not just the time, because FrameCount
        // casts to int. At 72 frames a second the longest time accepted is about 29.8 million
        // seconds.
        if (used != text.size() || !std::isfinite(value) || value < 0 ||
            value * frameRate > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

// Several of the built-in commands capture `this`, so the runner has to stay at the same address
// for as long as they can be called.
ScriptRunner::ScriptRunner(platform::Device& device, std::ostream& out, double frameRate)
    : m_Device(device), m_Out(out), m_FrameRate(frameRate) {
    RegisterBuiltins();
}

// Adapts a plain function that takes no device to the command signature by calling it with the
// given device as the current one. The error is carried out through the captured variable, which
// relies on Run having finished the work when it returns.
ScriptRunner::RunFunction ScriptRunner::UnderDevice(std::optional<std::string> (*work)(const ScriptLine&)) {
    return [work](platform::Device& device, const ScriptLine& line) {
        std::optional<std::string> error;
        device.Run([&] { error = work(line); });
        return error;
    };
}

// A second registration under the same name replaces the first; RegisterHeadsetCommands uses this
// to put a merged command in place of the original.
void ScriptRunner::Register(const std::string& name, Command command) {
    m_Commands[name] = std::move(command);
}

const ScriptRunner::Command* ScriptRunner::Find(const std::string& name) const {
    auto found = m_Commands.find(name);
    return found == m_Commands.end() ? nullptr : &found->second;
}

void ScriptRunner::RegisterBuiltins() {
    // Uses the same parser and frame rate as the `wait` command's run step, which is why that step
    // can dereference the result without testing it.
    auto checkSeconds = [this](const ScriptLine& line) -> std::optional<std::string> {
        if (!ParseSeconds(line.args[0], m_FrameRate)) {
            return "not a number of seconds: '" + line.args[0] + "'";
        }
        return std::nullopt;
    };
    Register("wait", {1, 1, "wait SECONDS",
                      [this](platform::Device&, const ScriptLine& line) {
                          AdvanceTime(*ParseSeconds(line.args[0], m_FrameRate));
                          return std::optional<std::string>();
                      },
                      checkSeconds});
    Register("log", {0, 1000, "log TEXT", [](platform::Device& device, const ScriptLine& line) {
                         // Logs the rest of the line and not the split words, so runs of spaces
                         // inside the text are kept. With no text an empty message is logged.
                         device.Run([&line] { platform::Log::Info(line.rest); });
                         return std::optional<std::string>();
                     }});
    Register("calendar",
             {0, 0, "calendar", [](platform::Device& device, const ScriptLine&) {
                  device.Run([&device] {
                      platform::Log::Info("calendar " + platform::DeviceCalendar::Of(device).Describe());
                  });
                  return std::optional<std::string>();
              }});
    Register("navmesh",
             {0, 7, "navmesh [build | chunks | path X Y Z X Y Z | link X Y Z X Y Z | debug on|off]",
              [](platform::Device& device, const ScriptLine& line) {
                  std::optional<std::string> error;
                  device.Run([&] { error = RunNavmesh(device, line); });
                  return error;
              },
              CheckNavmesh});
    Register("seed", {1, 1, "seed N",
                      [](platform::Device& device, const ScriptLine& line) {
                          const auto seed = static_cast<uint32_t>(std::stoul(line.args[0]));
                          device.Run([seed] { platform::Random::InitState(seed); });
                          return std::optional<std::string>();
                      },
                      [](const ScriptLine& line) -> std::optional<std::string> {
                          // Nine digits at most means the largest seed is 999999999, which fits 32
                          // bits, so the conversion in the run step neither throws nor cuts the
                          // value.
                          if (line.args[0].empty() ||
                              line.args[0].find_first_not_of("0123456789") != std::string::npos ||
                              line.args[0].size() > 9) {
                              return "not a seed: '" + line.args[0] + "'";
                          }
                          return std::nullopt;
                      }});
    Register("screen", {2, 2, "screen WIDTH HEIGHT",
                        [](platform::Device& device, const ScriptLine& line) {
                            const int32_t width = std::stoi(line.args[0]);
                            const int32_t height = std::stoi(line.args[1]);
                            device.Run([&] {
                                platform::Screen::SetSize(width, height);
                                platform::Log::Info("tessel: screen " + std::to_string(width) + "x" +
                                                    std::to_string(height));
                            });
                            return std::optional<std::string>();
                        },
                        CheckScreenSize});
    Register("set", {2, 2, "set KEY VALUE", [](platform::Device& device, const ScriptLine& line) {
                         device.Run([&line] {
                             tessel::AppConfig::Current().Set(line.args[0], line.args[1]);
                             // The log keeps the value of a secret key out and shows "(set)" in
                             // its place; other keys are logged with their value.
                             const bool secret = tessel::AppConfig::Current().IsSecret(line.args[0]);
                             platform::Log::Info("configuration " + line.args[0] + " = " +
                                                 (secret ? std::string("(set)") : line.args[1]));
                         });
                         return std::optional<std::string>();
                     }});
    Register("tree", {0, 0, "tree", [this](platform::Device& device, const ScriptLine&) {
                          PrintTree(device, m_Out);
                          m_Out.flush();  // keep the tree in order with the log, which is unbuffered
                          return std::optional<std::string>();
                      }});
    Register("scene", {1, 1, "scene NAME",
                       [](platform::Device& device, const ScriptLine& line) {
                           device.Run([&] { platform::SceneManager::Of(device).LoadScene(line.args[0]); });
                           return std::optional<std::string>();
                       },
                       [](const ScriptLine& line) -> std::optional<std::string> {
                           // Looked up while the script loads, so a misspelt scene name fails
                           // before the first line runs and not halfway through.
                           if (!platform::SceneRegistry::FindByName(line.args[0])) {
                               return "no scene named '" + line.args[0] + "'";
                           }
                           return std::nullopt;
                       }});
    // Wraps an action that needs just the device and cannot fail into the full command signature.
    auto simple = [](std::function<void(platform::Device&)> action) {
        return [action](platform::Device& device, const ScriptLine&) {
            action(device);
            return std::optional<std::string>();
        };
    };
    Register("pause", {0, 0, "pause", simple([](platform::Device& d) { d.SendPause(true); })});
    Register("resume", {0, 0, "resume", simple([](platform::Device& d) { d.SendPause(false); })});
    Register("focus", {0, 0, "focus", simple([](platform::Device& d) { d.SendFocus(true); })});
    Register("unfocus", {0, 0, "unfocus", simple([](platform::Device& d) { d.SendFocus(false); })});
    RegisterScreenshot();
    // Has to come after the application's `focus` above, because it merges with commands already
    // in the table. Registered the other way round, the plain `focus` would replace the headset's.
    RegisterHeadsetCommands();
    RegisterPeerCommand();
    Register("quit", {0, 0, "quit", [this](platform::Device& d, const ScriptLine&) {
                          d.Quit();
                          // Set here so that Run stops before the next line without waiting for
                          // another frame. The flag belongs to the runner, so `peer NAME quit`
                          // ends the whole script too, whichever device it was sent to.
                          m_Stopped = true;
                          return std::optional<std::string>();
                      }});
}

void ScriptRunner::RegisterScreenshot() {
    Command screenshot;
    // Exactly one word, so a file name with a space in it is refused as a usage error.
    screenshot.minArgs = screenshot.maxArgs = 1;
    screenshot.usage = "screenshot FILE.png";
    screenshot.check = [](const ScriptLine& line) -> std::optional<std::string> {
        if (!EndsWithPng(line.args[0])) {
            return "a screenshot is a PNG file: '" + line.args[0] + "' does not end in .png";
        }
        return std::nullopt;
    };
    // Each device draws its own view: `peer NAME screenshot FILE.png` shows what that person sees.
    screenshot.run = [this](platform::Device& device, const ScriptLine& line) {
        return TakeScreenshot(device, line.args[0]);
    };
    Register("screenshot", std::move(screenshot));
}

// Queues a capture for the end of the frame, advances by one frame so that it happens, then reads
// what the callback stored. The path is made absolute first, which fixes the folder before the
// callback runs and gives the log the full place.
std::optional<std::string> ScriptRunner::TakeScreenshot(platform::Device& device, const std::string& file) {
    std::filesystem::path path = std::filesystem::absolute(file);
    // Shared with the end-of-frame callback, which outlives this call if no frame runs.
    auto result = std::make_shared<std::optional<std::string>>("no frame ran to take the screenshot in");
    device.Run([&path, result] {
        platform::ScreenCapture::CaptureAtEndOfFrame([path, result](std::shared_ptr<platform::Texture> shot) {
            if (!shot) {
                *result = "no main camera to take a screenshot with";
            } else if (!platform::ScreenCapture::SaveAsPng(*shot, path)) {
                *result = "cannot write " + path.string();
            } else {
                *result = std::nullopt;
                platform::Log::Info("tessel: screenshot " + path.string() + " (" +
                                    std::to_string(shot->Width()) + "x" + std::to_string(shot->Height()) +
                                    ")");
            }
        });
    });
    // One frame's length times the frame rate rounds to exactly one frame. The peers are stepped
    // as well, so a screenshot moves the script's time on by a frame for each device.
    AdvanceTime(1.0 / m_FrameRate);
    return *result;
}

void ScriptRunner::RegisterHeadsetCommands() {
    for (const platform::ScriptCommand& input : platform::InputScript::Commands()) {
        // The name is copied into the closures because they stay in the command table long after
        // the loop variable is gone.
        auto runInput = [name = input.name](platform::Device& device, const ScriptLine& line) {
            return platform::InputScript::Run(device, name, line.args);
        };
        auto checkInput = [name = input.name](const ScriptLine& line) {
            return platform::InputScript::Check(name, line.args);
        };
        auto existing = m_Commands.find(input.name);
        if (existing == m_Commands.end()) {
            Register(input.name, {input.minArgs, input.maxArgs, input.usage, runInput, checkInput});
            continue;
        }
        // A name both layers use ("focus"): without arguments it is the application's notification,
        // with arguments the headset's command.
        Command appCommand = existing->second;
        // The count range has to cover both uses, from the application's minimum to the larger of
        // the two maximums. Which side a line belongs to is decided by whether it has arguments,
        // in the run and the check step alike.
        Register(input.name, {appCommand.minArgs, std::max(appCommand.maxArgs, input.maxArgs),
                              appCommand.usage + " | " + input.usage,
                              [appCommand, runInput](platform::Device& device, const ScriptLine& line) {
                                  return line.args.empty() ? appCommand.run(device, line)
                                                           : runInput(device, line);
                              },
                              [checkInput](const ScriptLine& line) {
                                  return line.args.empty() ? std::nullopt : checkInput(line);
                              }});
    }
    // The rig's commands come last: its `editor` wraps the headset's.
    for (const platform::ScriptCommand& rig : tessel::RigScript::Commands()) {
        // Registered without looking for an existing entry, so a rig command takes over a name
        // that is already in the table.
        Register(rig.name, {rig.minArgs, rig.maxArgs, rig.usage,
                            [name = rig.name](platform::Device& device, const ScriptLine& line) {
                                return tessel::RigScript::Run(device, name, line.args);
                            },
                            [name = rig.name](const ScriptLine& line) {
                                return tessel::RigScript::Check(name, line.args);
                            }});
    }
}

// Replaces the lines of an earlier script. Reading stops at the first bad line with a message such
// as "name:12: unknown command 'x'"; an empty result means that all lines passed and Run may
// follow.
std::optional<std::string> ScriptRunner::Load(const std::string& text, const std::string& sourceName) {
    m_SourceName = sourceName;
    m_Lines.clear();
    m_LoadPeers.clear();
    // Peers still running from an earlier script count as present, so a new script can address
    // them without adding them again.
    for (const auto& [name, device] : m_Peers) {
        m_LoadPeers.insert(name);
    }
    std::istringstream input(text);
    std::string raw;
    int number = 0;
    while (std::getline(input, raw)) {
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // the script's text.
        ++number;
        // A '#' starts a comment anywhere in the line, even within a word: "log a#b" logs just
        // "a".
        std::string content = raw.substr(0, raw.find('#'));
        std::istringstream words(content);
        ScriptLine line;
        line.number = number;
        if (!(words >> line.command)) {
            continue;
        }
        for (std::string arg; words >> arg;) {
            line.args.push_back(arg);
        }
        // The command is the first word, so its first occurrence is the right place to continue
        // from. For "  log two  words" the rest is "two  words", with the inner spaces that the
        // split arguments lose.
        auto start = content.find(line.command) + line.command.size();
        auto first = content.find_first_not_of(" \t", start);
        line.rest = first == std::string::npos ? "" : content.substr(first);
        // The carriage return is trimmed as well, so a script with Windows line endings gives the
        // same text as one without.
        while (!line.rest.empty() &&
               (line.rest.back() == ' ' || line.rest.back() == '\t' || line.rest.back() == '\r')) {
            line.rest.pop_back();
        }

        // Checked line by line as the text is read, since the check of a peer line also records
        // which peers the following lines may use.
        if (auto error = CheckLine(line)) {
            return sourceName + ":" + std::to_string(number) + ": " + *error;
        }
        m_Lines.push_back(std::move(line));
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::CheckLine(const ScriptLine& line) const {
    auto command = m_Commands.find(line.command);
    if (command == m_Commands.end()) {
        return "unknown command '" + line.command + "'";
    }
    int count = static_cast<int>(line.args.size());
    // The count is tested before the command's own check, because those checks index their
    // arguments directly and would read past the end of a short line.
    if (count < command->second.minArgs || count > command->second.maxArgs) {
        return "usage: " + command->second.usage;
    }
    if (command->second.check) {
        return command->second.check(line);
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Run() {
    for (const ScriptLine& line : m_Lines) {
        if (m_Stopped) {
            break;
        }
        // The lookup cannot miss, because Load keeps just those lines whose command it found. The
        // first error ends the run, and the lines already executed keep their effect.
        if (auto error = m_Commands.at(line.command).run(m_Device, line)) {
            return m_SourceName + ":" + std::to_string(line.number) + ": " + *error;
        }
    }
    return std::nullopt;
}

// Steps the main device and then each peer by the same frame length, for the number of whole
// frames in `seconds`. By default the frames run as fast as they can; they are held to the wall
// clock in real-time mode or while requests or background work are under way, which need real time
// to finish.
void ScriptRunner::AdvanceTime(double seconds) {
    const double frame = 1.0 / m_FrameRate;
    const auto frameDuration = std::chrono::microseconds(static_cast<int64_t>(frame * 1e6));
    const int frames = FrameCount(seconds, m_FrameRate);
    auto next = std::chrono::steady_clock::now();
    bool paced = m_Realtime;
    for (int i = 0; i < frames && !m_Stopped; ++i) {
        m_Device.Step(frame);
        for (auto& [name, peer] : m_Peers) {
            peer->Step(frame);
        }
        // Looked at after the peers have been stepped, so they complete the same frame before the
        // loop ends. A peer's own request to quit is not looked at here.
        if (m_Device.QuitRequested()) {
            m_Stopped = true;
        }
        // A request ends by its own time-out at the latest, so this waits a bounded time.
        if (!m_Realtime) {
            bool waiting = WorkInFlight();
            // On going from fast to paced, the schedule restarts from now. The old target lies
            // behind the clock after a stretch of fast frames, and sleeping until a past time
            // returns at once, so the frames would race on while the work waits.
            if (waiting && !paced) {
                next = std::chrono::steady_clock::now();
            }
            paced = waiting;
        }
        if (paced) {
            // The target moves on from the last target and not from the present, so a slow frame
            // is made up by shorter sleeps after it and the average rate holds.
            next += frameDuration;
            std::this_thread::sleep_until(next);
        }
    }
}

// Asks once under each device, because both queries go by whichever device is current. One busy
// device is enough to slow down all of them, which keeps their clocks together.
bool ScriptRunner::WorkInFlight() {
    bool inFlight = false;
    auto check = [&inFlight] {
        inFlight = inFlight || platform::HttpClient::Current().HasRequestsInFlight() ||
                   platform::BackgroundWorker::AnyBusy(*platform::Device::Current());
    };
    m_Device.Run(check);
    for (auto& [name, peer] : m_Peers) {
        peer->Run(check);
    }
    return inFlight;
}

void ScriptRunner::PrintTree(platform::Device& device, std::ostream& out) {
    // The walk runs with the printed device as the current one. A scene without roots still gets
    // its heading line.
    device.Run([&device, &out] {
        for (platform::SceneData* scene : device.GetWorld().Scenes().SearchOrder()) {
            out << "Scene '" << scene->name << "'\n";
            for (const platform::Entity* root : scene->roots) {
                PrintEntity(*root, 0, out);
            }
        }
    });
}

// --- several people: `peer add NAME [SHARED-STORAGE]`, `peer NAME COMMAND...`, `peer remove NAME` ---

namespace {

constexpr const char* kPeerUsage = "peer add NAME [SHARED-STORAGE] | peer NAME COMMAND... | peer remove NAME";

bool IsPeerName(const std::string& name) {
    // The name is also a folder below the data folder: "." and ".." would leave it.
    bool onlyDots = name.find_first_not_of('.') == std::string::npos;
    // "add" and "remove" are reserved because the first word after `peer` is either a verb or a
    // name, and a peer called "add" could never be addressed. Dots are fine among other
    // characters, so "v1.2" passes and "..." does not.
    return !name.empty() && !onlyDots && name != "add" && name != "remove" &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; });
}

// The line's text after its first `words` words.
std::string RestAfterWords(const std::string& rest, int words) {
    // Each turn skips the blanks before a word and then the word itself. For "bob log two  words"
    // and 2 words, `at` stops at 3 and then 7, and the rest is "two  words". For "bob tree" the
    // second word runs to the end, so the result is empty.
    size_t at = 0;
    for (int i = 0; i < words; ++i) {
        at = rest.find_first_not_of(" \t", at);
        at = at == std::string::npos ? rest.size() : rest.find_first_of(" \t", at);
        if (at == std::string::npos) {
            return "";
        }
    }
    size_t first = rest.find_first_not_of(" \t", at);
    return first == std::string::npos ? "" : rest.substr(first);
}

// The command a peer runs: the line without "peer NAME".
ScriptLine PeerCommandLine(const ScriptLine& line) {
    // Needs at least two arguments, which the minimum of the `peer` command ensures. For "peer bob
    // log hi" the arguments are "bob", "log" and "hi", so the inner command is "log" with the
    // single argument "hi".
    ScriptLine inner;
    inner.number = line.number;
    inner.command = line.args[1];
    inner.args.assign(line.args.begin() + 2, line.args.end());
    inner.rest = RestAfterWords(line.rest, 2);
    return inner;
}

}  // namespace

void ScriptRunner::RegisterPeerCommand() {
    Command peer;
    peer.minArgs = 2;
    peer.maxArgs = 1000;
    peer.usage = kPeerUsage;
    // Loading checks the lines in order, so the check knows which peers exist at each line.
    peer.check = [this](const ScriptLine& line) { return CheckPeerLine(line); };
    peer.run = [this](platform::Device&, const ScriptLine& line) { return RunPeerLine(line); };
    Register("peer", std::move(peer));
}

// Plays the adding and removing of peers through on m_LoadPeers, a set of names, without starting
// a device. After "peer add bob" and "peer remove bob", a later "peer bob log hi" is therefore
// refused while loading.
std::optional<std::string> ScriptRunner::CheckPeerLine(const ScriptLine& line) {
    const std::string& verb = line.args[0];
    if (verb == "add") {
        if (line.args.size() > 3) {
            return std::string("usage: peer add NAME [SHARED-STORAGE]");
        }
        const std::string& name = line.args[1];
        if (!IsPeerName(name)) {
            return "not a peer name: '" + name + "' (letters, digits, '-', '_' and '.')";
        }
        if (m_LoadPeers.count(name)) {
            return "peer '" + name + "' is there already";
        }
        // The folder has to exist when the script is loaded, not just when the line runs.
        if (line.args.size() == 3 && !std::filesystem::is_directory(line.args[2])) {
            return "shared storage folder not found: " + line.args[2];
        }
        m_LoadPeers.insert(name);
        return std::nullopt;
    }
    if (verb == "remove") {
        if (line.args.size() != 2) {
            return std::string("usage: peer remove NAME");
        }
        // Erasing gives 0 for an unknown name, so one call both tests for the peer and takes it
        // off the list for the lines that follow.
        if (!m_LoadPeers.erase(line.args[1])) {
            return "no peer named '" + line.args[1] + "'";
        }
        return std::nullopt;
    }
    if (!m_LoadPeers.count(verb)) {
        return "no peer named '" + verb + "' (add it first with peer add " + verb + ")";
    }
    ScriptLine inner = PeerCommandLine(line);
    // Refused before CheckLine, which would find `peer` in the table and could accept the nested
    // line, changing the list of peers on the way.
    if (inner.command == "peer") {
        return std::string("a peer cannot run peer commands");
    }
    // The inner line goes through the same count and argument checks as a line for the main
    // device, which is what lets RunPeerLine call the command directly.
    if (auto error = CheckLine(inner)) {
        return "peer " + verb + ": " + *error;
    }
    return std::nullopt;
}

// The device stays owned by m_Peers, so the pointer is good until that peer is removed. Null means
// that no such peer is running.
platform::Device* ScriptRunner::FindPeer(const std::string& name) const {
    for (const auto& [peerName, device] : m_Peers) {
        if (peerName == name) {
            return device.get();
        }
    }
    return nullptr;
}

std::optional<std::string> ScriptRunner::RunPeerLine(const ScriptLine& line) {
    const std::string& verb = line.args[0];
    if (verb == "add") {
        // Loading does not test for a starter, so a script with `peer add` passes its checks and
        // fails at this line when none was set.
        if (!m_PeerStarter) {
            return std::string("this runner cannot start other people's devices");
        }
        std::string error;
        std::unique_ptr<platform::Device> device =
            m_PeerStarter(line.args[1], line.args.size() == 3 ? line.args[2] : "", error);
        if (!device) {
            return "cannot add peer '" + line.args[1] + "': " + error;
        }
        // From here on AdvanceTime steps this device along with the others; the frames that ran
        // before it was added are not made up.
        m_Peers.emplace_back(line.args[1], std::move(device));
        return std::nullopt;
    }
    if (verb == "remove") {
        auto found = std::find_if(m_Peers.begin(), m_Peers.end(),
                                  [&](const auto& peer) { return peer.first == line.args[1]; });
        if (found == m_Peers.end()) {
            return "no peer named '" + line.args[1] + "'";
        }
        // Logged under the device itself and before the erase, which destroys the device together
        // with the name used in the message.
        found->second->Run([&] { platform::Log::Info("tessel: removing device '" + found->first + "'"); });
        m_Peers.erase(found);
        return std::nullopt;
    }
    platform::Device* device = FindPeer(verb);
    if (!device) {
        return "no peer named '" + verb + "'";
    }
    ScriptLine inner = PeerCommandLine(line);
    // The same command table serves each device; what differs is the device handed in. Commands
    // that advance time still move everyone, so "peer bob wait 1" passes one second on the main
    // device and on all peers.
    return m_Commands.at(inner.command).run(*device, inner);
}

}  // namespace tessel::runner
