/*
 * Tests the runner's script language at two levels. The in-process tests build a Device and a
 * ScriptRunner, load a script from a string and then inspect the clock, the log, the tree output
 * and pixels. The others start the built executable through RunTessel and judge its exit code, its
 * merged output and the files it leaves. A script has to pass Load before Run, because bad lines
 * are reported before a frame passes. Process tests work in a temporary folder, often also the
 * working folder, so that relative picture names land there. ExpectInOrder checks sequence;
 * HasSubstr checks presence alone.
 */
#include "tools/tessel/ScriptRunner.h"
#include "platform/speech/SpeechInputScript.h"
#include "tools/tessel/SpeechCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/RelayPeers.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Text.h"
#include "tools/tessel/RoomCommands.h"

namespace tessel::runner {
namespace {

using platform::testing::CannedAnswer;
using ::testing::HasSubstr;
using ::testing::Not;

// Keeps the argument of each OnApplicationPause call in the order received, so that a test can
// compare the whole sequence and not just the last state. A pause that came twice or a missing
// resume would show up as a different vector.
struct PauseProbe : platform::Behaviour {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Runs a script that mixes a comment, time, logging, pause and resume, a tree and an early stop.
// At 72 frames a second, `wait 1.5` is 108 frames, and the clock must show exactly that. So the
// commands around it cost no frame of their own, and the `wait 10` after `quit`, which would add
// 720 frames, did not run.
TEST(ScriptRunner, RunsCommandsInOrderAndAdvancesSimulatedTime) {
    platform::Device device;
    platform::testing::LogCapture capture;
    PauseProbe* probe = nullptr;
    // The entities are created under the device, which makes this device's scene the current one
    // for the static Create calls. The probe's address is kept for reading after the script has
    // run; the device outlives those reads because it is declared first in the test.
    device.Run([&] {
        auto* rig = platform::Entity::Create("Rig");
        platform::Entity* eye = platform::Entity::Create("CenterEyeAnchor", rig);
        eye->SetPosition({1, 2, 3});
        eye->SetEulerAngles({0, 90, 0});
        // An inactive entity without components gives the tree both forms to show: the
        // `[inactive]` mark, and an entry with no bracketed component list.
        eye->SetActive(false);
        probe = rig->AddComponent<PauseProbe>();
    });
    std::ostringstream out;
    ScriptRunner runner(device, out);
    // Load returns an error text or nothing, so an empty result means success, here and in the
    // tests below. ASSERT ends the test on a parse error, since running a script that was not
    // accepted would only produce misleading follow-up failures.
    ASSERT_FALSE(runner.Load(
        "# a comment\nwait 1.5\nlog hello   world \npause\nresume\ntree\nquit\nwait 10\n", "s.txt"));
    EXPECT_FALSE(runner.Run());
    EXPECT_EQ(device.GetClock().frameCount, 108);
    EXPECT_TRUE(capture.Contains("hello   world"));
    // The script sends one pause and one resume, which account for true and the last false. The
    // leading false is a call the probe receives before the script's `pause`, so code that listens
    // to this message must expect an unpaused call at the start.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{false, true, false}));
    // These two lines fix the tree's format: two more spaces of indent for a child, component
    // names in brackets with dots between namespaces and without the leading `tessel`, positions
    // with two decimals and yaw with one. Many process tests below search for tree lines in this
    // form, so a change of format reaches far beyond this test.
    EXPECT_THAT(out.str(),
                HasSubstr("  Rig (runner.(anonymous namespace).PauseProbe) at (0.00, 0.00, 0.00) yaw 0.0\n"));
    EXPECT_THAT(out.str(), HasSubstr("    CenterEyeAnchor [inactive] at (1.00, 2.00, 3.00) yaw 90.0\n"));
    EXPECT_TRUE(device.QuitRequested());
}

// Two kinds of text component, ui::Text and TextMesh, must be reported in the same way. The
// samples cover the awkward cases: a leading blank that the quotes keep visible, a line break that
// is written as backslash and n so that an entity stays on one line, and a text of 70 letters that
// is cut to 60 followed by three dots.
TEST(ScriptRunner, TheTreeTellsWhatEachTextReads) {
    platform::Device device;
    platform::testing::LogCapture capture;
    device.Run([] {
        auto* panel = platform::Entity::Create("Panel");
        platform::Entity::Create("Seconds", panel)->AddComponent<platform::ui::Text>()->SetText(" 42");
        platform::Entity::Create("Result", panel)->AddComponent<platform::TextMesh>()->SetText("71%\n5/7");
        platform::Entity::Create("Story", panel)
            ->AddComponent<platform::ui::Text>()
            ->SetText(std::string(70, 'a'));
    });
    std::ostringstream out;
    ScriptRunner runner(device, out);
    ASSERT_FALSE(runner.Load("tree\n", "s.txt"));
    runner.Run();
    EXPECT_THAT(out.str(), HasSubstr("yaw 0.0 reads \" 42\"\n"));
    EXPECT_THAT(out.str(), HasSubstr("yaw 0.0 reads \"71%\\n5/7\"\n"));
    EXPECT_THAT(out.str(), HasSubstr("yaw 0.0 reads \"" + std::string(60, 'a') + "...\"\n"));
    // The expected text runs straight from the yaw to the line break, so it matches only if no
    // `reads` part follows. That is how an entity without a text component is told from one whose
    // text is merely empty.
    EXPECT_THAT(out.str(), HasSubstr("  Panel at (0.00, 0.00, 0.00) yaw 0.0\n"))
        << "nothing for an entity without words";
}

// Looks at the simulated headset from Update, where app code would look, so a press counts once
// for each frame in which it is visible. framesHeld sums those frames for the right index trigger,
// and mounted holds the state seen in the latest frame.
struct TriggerProbe : platform::Behaviour {
    int framesHeld = 0;
    // Starts as true so that the false expected after `unmount` has to come from the headset and
    // cannot be the initial value.
    bool mounted = true;
    void Update() override {
        auto& headset = platform::HeadsetRuntime::Current();
        if (headset.Get(platform::Button::PrimaryIndexTrigger, platform::ControllerKind::RightTouch)) {
            ++framesHeld;
        }
        mounted = headset.IsMounted();
    }
};

// `press trigger right 2` must hold the trigger for two frames and release it by itself. The
// following 0.1 s is about seven frames at 72 a second, so a trigger that stayed down would give a
// count well above 2. The wait after `unmount` is needed as well: the probe learns of the change
// only when Update runs again.
TEST(ScriptRunner, HeadsetCommandsDriveTheSimulatedControllers) {
    platform::Device device;
    TriggerProbe* probe = nullptr;
    device.Run([&] { probe = platform::Entity::Create("Probe")->AddComponent<TriggerProbe>(); });
    std::ostringstream out;
    ScriptRunner runner(device, out);
    ASSERT_FALSE(
        runner.Load("press trigger right 2\nwait 0.1\nfocus\nfocus off\nunmount\nwait 0.1\n", "s.txt"));
    EXPECT_FALSE(runner.Run());
    EXPECT_EQ(probe->framesHeld, 2);
    EXPECT_FALSE(probe->mounted);

    ASSERT_FALSE(runner.Load("wait 0.1\naim right Nowhere\n", "s.txt"));
    EXPECT_EQ(runner.Run().value_or(""), "s.txt:2: no active object named 'Nowhere'");
}

TEST(ScriptRunner, BadLinesFailBeforeAnythingRunsAndNameTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump\n", "s.txt:2: unknown command 'jump'"},
        {"wait\n", "s.txt:1: usage: wait SECONDS"},
        {"\n\ntree now\n", "s.txt:3: usage: tree"},
        {"wait 1\nlog two\npress trigger sideways\n", "s.txt:3: unknown controller 'sideways'"},
        {"wait -1\n", "s.txt:1: not a number of seconds: '-1'"},
        {"wait inf\n", "s.txt:1: not a number of seconds: 'inf'"},
        {"wait 1e300\n", "s.txt:1: not a number of seconds: '1e300'"},
        {"wait 1e9\n", "s.txt:1: not a number of seconds: '1e9'"},
        {"wait 3e7\n", "s.txt:1: not a number of seconds: '3e7'"},
        {"press trigger right 2147483648\n", "s.txt:1: bad frame count '2147483648'"},
        {"focus maybe\n", "s.txt:1: expected on or off, not 'maybe'"},
        {"turn up\n", "s.txt:1: usage: turn <left|right>"},
        {"editor later\n", "s.txt:1: editor needs on or off"},
    };
    // A fresh device and runner for each case keep one failed load from influencing the next.
    // SCOPED_TRACE adds the script to a failure message, which otherwise would not say which row
    // of the table it came from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        platform::Device device;
        std::ostringstream out;
        ScriptRunner runner(device, out);
        auto error = runner.Load(c.script, "s.txt");
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.error);
        // Several scripts have a good `wait 1` before the bad line. If lines ran as they were
        // parsed, 72 frames would have passed by the time the error was found; zero shows that the
        // whole text is checked first.
        EXPECT_EQ(device.GetClock().frameCount, 0);
    }
    EXPECT_EQ(ScriptRunner::ParseSeconds("2e7"), 2e7) << "the longest wait that still fits";
}

// The same promise for commands that are added from outside the runner: their argument checks run
// at load as well. A wrong kind, a wrong value and a missing text are all answered with the full
// usage line of `speech`, so a script author sees the valid forms whichever part was wrong.
TEST(ScriptRunner, BadSpeechLinesFailBeforeAnythingRunsAndNameTheLine) {
    const std::string usage =
        "usage: speech level N | speech answer TEXT | speech partial TEXT | speech final TEXT | speech error "
        "TEXT | "
        "speech auth Authorized|Denied|NotDetermined|Restricted | speech available on|off | speech device "
        "on|off";
    struct Case {
        const char* script;
        // Holds a std::string, unlike the table of the test above, because most rows are put
        // together from a prefix and `usage`. A plain pointer would refer to a temporary that is
        // gone once the row has been built.
        std::string error;
    };
    const Case cases[] = {
        {"wait 1\nspeech level 101\n", "s.txt:2: " + usage},
        {"speech level loud\n", "s.txt:1: " + usage},
        {"speech auth Maybe\n", "s.txt:1: " + usage},
        {"speech available perhaps\n", "s.txt:1: " + usage},
        {"speech shout hop\n", "s.txt:1: " + usage},
        {"speech answer\n",
         "s.txt:1: usage: speech level N | speech answer TEXT | speech partial TEXT | speech "
         "final TEXT | speech error TEXT | speech auth Authorized|Denied|NotDetermined|Restricted "
         "| speech available on|off | speech device on|off"},
        {"say\n", "s.txt:1: usage: say TEXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        platform::Device device;
        std::ostringstream out;
        ScriptRunner runner(device, out);
        // Has to come before Load. Load looks commands up among the registered ones, so without
        // this call the lines would fail as unknown commands and the argument checks would not be
        // reached.
        RegisterSpeechCommands(runner);
        auto error = runner.Load(c.script, "s.txt");
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.error);
        EXPECT_EQ(device.GetClock().frameCount, 0);
    }
}

// `say` stands for a whole utterance: it prepares the cloud answer, the on-device results and a
// second of voice level at once. The script waits 0.5 s, so the checks below fall inside that
// second and see the level at 60.
TEST(ScriptRunner, SayQueuesTheAnswerTheRunningResultsAndASecondOfVoice) {
    platform::Device device;
    std::ostringstream out;
    ScriptRunner runner(device, out);
    RegisterSpeechCommands(runner);
    ASSERT_FALSE(runner.Load("say hop and grow\nwait 0.5\n", "s.txt"));
    EXPECT_FALSE(runner.Run());
    device.Run([&] {
        platform::SpeechInputScript& script = platform::SpeechInputScript::Current();
        EXPECT_EQ(script.Level(), 60);
        EXPECT_EQ(script.TakeCloudAnswer(), "hop and grow");
        std::vector<std::string> results;
        // TakeOnDevice hands out one queued item per call and an empty optional when the queue is
        // drained, which ends the loop. Three spoken words give three partial results, each one
        // word longer than the last, and then one final result with the full text, so four entries
        // in all.
        while (std::optional<platform::OnDeviceSpeechItem> item = script.TakeOnDevice()) {
            results.push_back(
                (item->kind == platform::OnDeviceSpeechItem::Kind::Final ? "final " : "partial ") +
                item->text);
        }
        EXPECT_EQ(results, (std::vector<std::string>{"partial hop", "partial hop and", "partial hop and grow",
                                                     "final hop and grow"}));
    });
    // With the 0.5 s of the script, 1.1 s have now passed since `say`, just beyond the second of
    // voice, and the level must have dropped to 0 without a further command.
    device.Advance(0.6);
    device.Run([] { EXPECT_EQ(platform::SpeechInputScript::Current().Level(), 0); });
}

// A peer can put arbitrary bytes into room properties, and the `room` command has to print them
// without ending the script. The bytes 0xE9, 0xFF and 0xFE used here do not form valid UTF-8, once
// in a value and once in a key.
TEST(ScriptRunner, RoomLogsAPeersInvalidUtf8KeyAndValueAndGoesOn) {
    platform::Simulation sim;
    // Without relay delay, the properties set below arrive within the two frames that are stepped
    // before the script starts.
    platform::relay::RelayService::Shared().SetLatencyFrames(0);
    platform::Device& device = sim.AddDevice();
    ASSERT_TRUE(platform::testing::JoinRoom(sim, device, "utf8-room"));
    device.Run([] {
        platform::relay::RelayClient::Current().SetRoomProperties(
            {{"ChessTurn", "caf\xe9\xff\xfe"}, {"caf\xe9", 1}});
    });
    sim.StepFrames(2);
    platform::testing::LogCapture capture;
    std::ostringstream out;
    ScriptRunner runner(device, out);
    RegisterRoomCommands(runner);
    ASSERT_FALSE(runner.Load("room\nlog still running\n", "s.txt"));
    EXPECT_FALSE(runner.Run());
    // Searches for a part of a line, since the room's report puts more on a line than the property
    // being looked for.
    auto logged = [&capture](const std::string& part) {
        const auto lines = capture.Texts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    // In the output the bad bytes appear as the Unicode replacement character. For the value the
    // expected text stops after the first one, which leaves open how many replacements the three
    // bad bytes produce. The key has one bad byte, and there `=1` must follow directly, so exactly
    // one replacement is required.
    EXPECT_TRUE(logged("ChessTurn=\"caf\xEF\xBF\xBD")) << ::testing::PrintToString(capture.Texts());
    EXPECT_TRUE(logged("caf\xEF\xBF\xBD=1"));
    // The line after `room` was executed, so the odd bytes neither failed the command nor stopped
    // the script.
    EXPECT_TRUE(capture.Contains("still running"));
}

// Covers the path from script line to decoded picture, then the load-time checks and the run
// without a camera. The scene is a red quad in front of a black background: the quad is scaled to
// 10 and stands 2 units away, so it fills the middle of the view, and a red centre pixel proves
// that the scene was really drawn.
TEST(ScriptRunner, Screenshot_WritesThePngAtTheEndOfTheNextFrame_AndIsCheckedAtLoad) {
    platform::testing::TempDir dir("runner-shot");
    platform::Device device;
    platform::testing::LogCapture capture;
    device.Run([] {
        platform::Entity* eye = platform::Entity::Create("Eye");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<platform::Camera>();
        camera->SetScreenSize(64, 48);
        camera->clearFlags = platform::CameraClearFlags::SolidColor;
        camera->backgroundColor = platform::Color::Black();
        platform::Entity* wall = platform::Entity::Create("Wall");
        wall->SetPosition({0, 0, 2});
        wall->SetLocalScale(glm::vec3(10));
        wall->AddComponent<platform::MeshFilter>(platform::Mesh::CreateQuad());
        auto material = std::make_shared<platform::Material>("Unlit/Color");
        material->SetColor(platform::Color::Red());
        wall->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    });
    std::ostringstream out;
    ScriptRunner runner(device, out);
    // The folder `shots` does not exist yet and the ending is in capitals, so this one path also
    // shows that missing folders are created and that the check for .png ignores case.
    std::string file = (dir.Path() / "shots" / "wall.PNG").string();
    ASSERT_FALSE(runner.Load("wait 0.5\nscreenshot " + file + "\n", "s.txt"));
    ASSERT_FALSE(runner.Run());
    // Half a second is 36 frames at 72 a second, and the screenshot steps one more to have a
    // finished frame to read, which makes 37.
    EXPECT_EQ(device.GetClock().frameCount, 37) << "half a second, then the frame of the picture";
    auto picture = platform::media::ImageCodec::DecodeFile(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64);
    EXPECT_EQ(picture->height, 48);
    const uint8_t* centre = picture->Pixel(32, 24);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    EXPECT_TRUE(capture.Contains("tessel: screenshot " + file + " (64x48)"));

    struct Case {
        const char* script;
        const char* error;
    };
    // The name `.png` is refused although it ends in .png: something has to come before the
    // ending. The check of the ending and the count of arguments both work on the text alone, so
    // they can fail a script at load.
    const Case bad[] = {
        {"wait 1\nscreenshot view.jpg\n",
         "s.txt:2: a screenshot is a PNG file: 'view.jpg' does not end in .png"},
        {"screenshot .png\n", "s.txt:1: a screenshot is a PNG file: '.png' does not end in .png"},
        {"screenshot\n", "s.txt:1: usage: screenshot FILE.png"},
        {"screenshot a.png b.png\n", "s.txt:1: usage: screenshot FILE.png"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(runner.Load(c.script, "s.txt").value_or(""), c.error);
    }
    // The runner and device are the ones that already ran a script, so the reference value is the
    // 37 frames from before and not zero.
    EXPECT_EQ(device.GetClock().frameCount, 37) << "nothing ran";

    // Whether there is a camera is known only when the line runs, so this script loads and then
    // fails in Run with its line number. No file may be left behind by the failed command.
    platform::Device empty;
    ScriptRunner noCamera(empty, out);
    ASSERT_FALSE(noCamera.Load("screenshot " + (dir.Path() / "none.png").string() + "\n", "s.txt"));
    EXPECT_EQ(noCamera.Run().value_or(""), "s.txt:1: no main camera to take a screenshot with");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "none.png"));
}

// The result of one run of the executable. The code is -1 when the process could not be started or
// did not end by a normal exit, for instance when a signal ended it, so a crash cannot pass for
// exit code 0.
struct Exit {
    int code;
    std::string output;
};

// Runs the executable through the shell and waits for it to end. `args` becomes part of a shell
// command line as it is, so the caller has to quote whatever the shell would split or interpret.
// An empty working folder means that of the test process. Otherwise `cd` comes first, and a
// relative path to the executable would then be looked up from the new folder.
Exit RunTessel(const std::string& args, const std::filesystem::path& workingDir = {}) {
    // Error output is joined to standard output, since popen reads just the latter and the tests
    // look for messages on both.
    std::string command = std::string(TESSEL_RUNNER_EXE) + " " + args + " 2>&1";
    if (!workingDir.empty()) {
        command = "cd '" + workingDir.string() + "' && " + command;
    }
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer{};
    // fgets returns at most 511 characters at a time, so a longer line arrives in pieces and is
    // whole again after appending. Reading until the end before closing also keeps the child from
    // blocking on a full pipe.
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) {
        output += buffer.data();
    }
    // pclose waits for the process and returns its wait status, which still has to be taken apart
    // by the macros in the next line. Without a pipe the status is -1, which those macros do not
    // treat as a normal exit.
    int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Expects each line in the output after the one before; returns where the last one found begins.
template <size_t N>
size_t ExpectInOrder(const std::string& output, const char* const (&lines)[N]) {
    // The search for the next text starts where the previous one was found, so parts of the same
    // log line can be listed one after the other, such as an entity's name and then the text it
    // reads. Other output between the expected texts is allowed.
    size_t at = 0;
    for (const char* line : lines) {
        size_t found = output.find(line, at);
        EXPECT_NE(found, std::string::npos) << "missing in order: " << line << "\n" << output;
        // A missing text leaves the position where it was. As the expectation is not fatal, the
        // remaining texts are still checked from there, and one run reports all that are missing.
        at = found == std::string::npos ? at : found;
    }
    return at;
}

// Follows the navmesh from empty to usable. The floor is a cube of 4 by 0.1 by 4 with its centre
// at -0.05, so its upper face lies at height 0, where the path's end points are. Nothing stands
// between (-1, -1) and (1, 1), so the path has two corners, its start and its end.
TEST(ScriptRunner, NavmeshCountsBuildsOverShownMeshesAndLogsPaths) {
    platform::Device device;
    platform::testing::LogCapture capture;
    device.Run([] {
        platform::Entity* floor = platform::Entity::Create("Floor");
        floor->SetPosition({0.0f, -0.05f, 0.0f});
        floor->SetLocalScale({4.0f, 0.1f, 4.0f});
        floor->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        floor->AddComponent<platform::MeshRenderer>();
    });
    std::ostringstream out;
    ScriptRunner runner(device, out);
    ASSERT_FALSE(runner.Load("navmesh\nnavmesh build\nnavmesh\nnavmesh path -1 0 -1 1 0 1\n", "n.txt"));
    EXPECT_FALSE(runner.Run());
    const std::vector<std::string> lines = capture.Texts();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(capture.Contains("navmesh data 0 vertices 0 triangles 0 links 0"));
    EXPECT_TRUE(capture.ContainsPrefix("navmesh data 1 vertices "));
    // The prefix above would also match a build that produced data without geometry, so this line
    // rules out the all-zero report after the build.
    EXPECT_FALSE(capture.Contains("navmesh data 1 vertices 0 triangles 0 links 0"));
    EXPECT_TRUE(capture.ContainsPrefix("navmesh path complete corners 2 (-1.00, "));

    // A path needs two points of three numbers each. Three numbers are refused at load, and the
    // error shows the usage of `navmesh`.
    ScriptRunner checker(device, out);
    auto error = checker.Load("navmesh path 1 2 3\n", "bad.txt");
    ASSERT_TRUE(error);
    EXPECT_THAT(*error, HasSubstr("usage: navmesh"));
}

// Plays a sample script through the real executable. The data folder lies inside the temporary
// folder, which is also the working folder, so the pictures that the script names without a path
// can be found there afterwards.
TEST(TesselRunner, TheNavmeshSampleShowsTheHomeRoomsChunksJoinedByLinks) {
    platform::testing::TempDir data("runner-navmesh");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/navmesh.txt";
    Exit run =
        RunTessel("--script " + script + " --data-dir " + (data.Path() / "data").string(), data.Path());
    // The whole output is attached to the failure message, because the log of the child process is
    // otherwise lost with the temporary folder. The tests below do the same.
    EXPECT_EQ(run.code, 0) << run.output;
    // The chunks that hold the two floors' corners, under the coordinator, each built once and
    // joined by links.
    for (const char* chunk :
         {"(-1, -1, -1)", "(0, -1, -1)", "(-1, -1, 0)", "(0, -1, 0)", "(1, -1, -1)", "(1, -1, 0)"}) {
        EXPECT_THAT(run.output, HasSubstr(std::string("    Builder:") + chunk)) << chunk;
        EXPECT_THAT(run.output, HasSubstr(std::string("navmesh chunk ") + chunk + " builds 1 links "))
            << chunk;
    }
    // Toward +X and +Z, a link at every half metre along each of its two faces that the floor covers.
    EXPECT_THAT(run.output, HasSubstr("navmesh chunk (-1, -1, -1) builds 1 links 14"));
    // The counts of vertices and triangles are left open, as they depend on how the floor is cut
    // up. What is fixed are the six chunks and at least one link: `[1-9]` refuses a count of zero.
    EXPECT_THAT(run.output,
                ::testing::ContainsRegex("navmesh data 6 vertices [0-9]+ triangles [0-9]+ links [1-9]"));
    EXPECT_THAT(run.output, HasSubstr("navmesh path complete "));
    // With the debug switch on from the start: a chunk's anchor view under the coordinator, its
    // lines named after the two raised anchors, and the wireframe beside it.
    EXPECT_THAT(run.output, HasSubstr("navmesh debug on"));
    EXPECT_THAT(run.output,
                HasSubstr("    ChunkView (Clone) (Brightwarp.Navigation.NavMeshChunkedBuilderVisualizer)"));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("\\)->\\("));
    EXPECT_THAT(run.output, HasSubstr("NavMeshWireframe (Brightwarp.Navigation.NavMeshWireframeVisualizer)"));
    // The gap between the two floors is closed by a jump link, shown under the link view.
    ExpectInOrder(run.output,
                  {">>> Created new link. Is a walk link? False", "Created a link to close the path - 2",
                   "NavMeshLinks (Brightwarp.Navigation.NavmeshLinkVisualizaer)",
                   "Jump Link (platform.LineRenderer)", "Start (", "End ("});
    EXPECT_TRUE(data.Exists("navmesh-wireframe.png"));
    EXPECT_TRUE(data.Exists("navmesh-link.png"));
}

// The number of builders appears twice in the expected order, with the end of the first update and
// its timing between. The second hit therefore belongs to a later rebuild. The timing text stops
// before its figure, and the triangle count must start with a digit other than zero.
TEST(TesselRunner, TheNavmeshAreaSampleRebuildsItsClustersAndSendsTheAgentsOut) {
    platform::testing::TempDir dir("runner-navmesh-area");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/navmesh-area.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* const lines[] = {
        "active scene is now 'NavMeshArea'",
        ">>> Number of builders: 3",
        ">>>> Finished updating navmesh, it took: 3 frames.",
        ">>> Nav meshing took: ",
        ">>> Number of builders: 3",
    };
    ExpectInOrder(run.output, lines);
    EXPECT_THAT(run.output, ::testing::ContainsRegex("navmesh data 3 vertices [0-9]+ triangles [1-9]"));
    EXPECT_TRUE(dir.Exists("navmesh-agents.png"));
}

// The lines about a transition stop before figures such as the split value where these are not the
// point of the test, and name them where they are, as in the wireframe line at the start. The
// pictures go to two places: the capture of the centre is written below the data folder, the other
// two into the working folder.
TEST(TesselRunner, TheDevToolsSampleSwitchesTheTransitionsLeavesAMarkerAndCapturesTheCentre) {
    platform::testing::TempDir dir("runner-devtools");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/devtools.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* const lines[] = {
        "active scene is now 'DevTools'",
        "HoloRoom transition on: wireframe 0.00, scale 0.50, opacity 1.00",
        "Materialize transition on: split ",
        "HoloRoom transition off: wireframe ",
        "Materialize transition off: split ",
        "DebugText (platform.ui.RectTransform, platform.ui.Text)",
        "Marker (Clone)",
        "Screenshot saved to ",
    };
    ExpectInOrder(run.output, lines);
    EXPECT_THAT(run.output, HasSubstr("devtools-centre.png (400 x 300)"));
    EXPECT_TRUE(dir.Exists("data/devtools-centre.png"));
    EXPECT_TRUE(dir.Exists("devtools-flock.png"));
    EXPECT_TRUE(dir.Exists("devtools-marker.png"));
}

// A phone held upright: the next picture is as tall as the screen now is.
TEST(ScriptRunner, Screen_SetsTheDevicesScreenThatPicturesTakeTheirSizeFrom_AndIsCheckedAtLoad) {
    platform::testing::TempDir dir("runner-screen");
    platform::Device device;
    platform::testing::LogCapture capture;
    device.Run([] {
        platform::Entity* eye = platform::Entity::Create("Eye");
        eye->SetTag("MainCamera");
        // No screen size is set on the camera, unlike in the screenshot test above, so the 72 by
        // 128 pixels of the picture can come from nowhere but the `screen` command.
        eye->AddComponent<platform::Camera>();
    });
    std::ostringstream out;
    ScriptRunner runner(device, out);
    const std::string file = (dir.Path() / "upright.png").string();
    ASSERT_FALSE(runner.Load("screen 72 128\nscreenshot " + file + "\n", "s.txt"));
    ASSERT_FALSE(runner.Run());
    EXPECT_TRUE(capture.Contains("tessel: screen 72x128"));
    auto picture = platform::media::ImageCodec::DecodeFile(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 72);
    EXPECT_EQ(picture->height, 128);

    struct Case {
        const char* script;
        const char* error;
    };
    // Both sides are held to 1 to 8192, and the message quotes the side that broke the rule and
    // not the whole line. A missing side is a matter of usage and gives the other message.
    const Case bad[] = {
        {"screen 720\n", "s.txt:1: usage: screen WIDTH HEIGHT"},
        {"screen 0 1280\n", "s.txt:1: a screen side is a whole number of pixels from 1 to 8192: '0'"},
        {"screen 720 tall\n", "s.txt:1: a screen side is a whole number of pixels from 1 to 8192: 'tall'"},
        {"screen -720 1280\n", "s.txt:1: a screen side is a whole number of pixels from 1 to 8192: '-720'"},
        {"screen 720 99999\n", "s.txt:1: a screen side is a whole number of pixels from 1 to 8192: '99999'"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.script);
        // A script that loads without an error turns into an empty string here, which shows up as
        // an ordinary mismatch. Reading the optional directly would be undefined when it is empty.
        EXPECT_EQ(runner.Load(c.script, "s.txt").value_or(""), c.error);
    }
}

// Asking for chunks in a scene that has no coordinator is a valid question with the answer 0, not
// a failing command.
TEST(ScriptRunner, NavmeshChunksListsNoneWithoutACoordinator) {
    platform::Device device;
    platform::testing::LogCapture capture;
    std::ostringstream out;
    ScriptRunner runner(device, out);
    ASSERT_FALSE(runner.Load("navmesh chunks\n", "n.txt"));
    EXPECT_FALSE(runner.Run());
    EXPECT_TRUE(capture.Contains("navmesh chunks 0"));
}

// Sends a score and then reads the boards back in the same run. With 420 for the user and 900 for
// the best entry, the report has to keep the two apart: the user's score is their own best without
// being the best of all. The total is seen once as 3 and once as 5, so it is read again after more
// points have come in. No picture is expected, so no working folder is given.
TEST(TesselRunner, TheBrainScoresSampleSendsAScoreAndReadsTheLeaderboardsBack) {
    platform::testing::TempDir data("runner-brain-scores");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/brain-scores.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + data.Path().string());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Sending score for game with id 26"));
    EXPECT_THAT(run.output,
                HasSubstr("brain-scores: sent score 420 with 3 points for game 26; your best is now 420"));
    EXPECT_THAT(run.output, HasSubstr("brain-scores: QZ_Memory_CircleCount #1 Grete 900"));
    EXPECT_THAT(run.output, HasSubstr("brain-scores: QZ_Memory_CircleCount #2 "));
    EXPECT_THAT(run.output, HasSubstr("brain-scores: best of game 26: yours 420, everyone's 900"));
    EXPECT_THAT(run.output, HasSubstr("brain-scores: QZ_Logic_Total #1 Tessel Demo 3"));
    EXPECT_THAT(run.output, HasSubstr("brain-scores: QZ_Logic_Total #1 Tessel Demo 5"));
}

// Ends a game without a single answer, the case where a ratio has no denominator: the results must
// read 0/0 and 0%. The patterns use `[^\n]*` between the entity's name and its text, which keeps a
// match on one line of the tree, so a text that belongs to another entity further down cannot
// satisfy it.
TEST(TesselRunner, TheBrainResultsSampleEndsMahjongMatchOnItsResultsWithBothModesLocked) {
    platform::testing::TempDir dir("runner-brain-results");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/brain-results.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("MJ_ScoreSystem)"));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Accuracy \\([^\n]*reads \"0%\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Correct \\([^\n]*reads \"0/0\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Reaction \\([^\n]*reads \"60s\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("BestScore \\([^\n]*reads \"[0-9]+\""));
    EXPECT_THAT(run.output, HasSubstr("LockIntermediate ("));
    EXPECT_THAT(run.output, HasSubstr("LockAdvanced ("));
    // A hidden entity is listed with `[inactive]` after its name. The two checks above find the
    // locks in their visible form, and these two make sure that no tree in the output shows them
    // hidden.
    EXPECT_THAT(run.output, Not(HasSubstr("LockIntermediate [inactive]")));
    EXPECT_THAT(run.output, Not(HasSubstr("LockAdvanced [inactive]")));
    EXPECT_TRUE(dir.Exists("brain-results.png"));
}

// Both games are reached by clicks from the language tiles. Each sample gets its own temporary
// folder inside the loop, so neither stored progress nor pictures of the first can make the second
// pass.
TEST(TesselRunner, TheGrowWordsAndWorldlyWordsSamplesReachTheirBoardsFromTheLanguageTiles) {
    struct Sample {
        const char* script;
        std::vector<std::string> inOrder;
        std::vector<const char*> pictures;
    };
    const std::vector<Sample> samples = {
        {"grow-words.txt",
         {"Pointer click GrowWordsTile", "Pointer click Beginner", "Pointer click Letter0",
          "Pointer click Letter1", "Pointer click Letter2"},
         {"grow-words.png", "grow-words-row.png"}},
        {"worldly-words.txt",
         {"Pointer click WorldlyWordsTile", "Pointer click Beginner"},
         {"worldly-words.png", "worldly-words-faded.png"}},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.script);
        platform::testing::TempDir dir("runner-word-games");
        const std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/" + sample.script;
        Exit run =
            RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
        EXPECT_EQ(run.code, 0) << run.output;
        // Does by hand what ExpectInOrder does, because the samples expect lists of different
        // length in a vector, while that function takes an array whose size is known when
        // compiling.
        size_t at = 0;
        for (const std::string& line : sample.inOrder) {
            const size_t found = run.output.find(line, at);
            EXPECT_NE(found, std::string::npos) << "missing in order: " << line << "\n" << run.output;
            at = found == std::string::npos ? at : found;
        }
        for (const char* picture : sample.pictures) {
            EXPECT_TRUE(dir.Exists(picture)) << picture;
        }
    }
}

// The pieces of the word depend on the data, so the patterns ask for a shape and not for a value:
// a category with at least one character after its label, and a score whose first digit is not
// zero. The text about nothing to hit must be absent, so the script's aims met something.
TEST(TesselRunner, TheWordPieceSampleRebuildsAWordFromItsPiecesAndEndsOnTheResults) {
    platform::testing::TempDir dir("runner-word-piece");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/word-piece.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"Pointer click WordPieceTile", "Pointer click Beginner",
                               "itemdata = ", "CATEGORY: ", "WP_ScoreSystem"});
    EXPECT_THAT(run.output, Not(HasSubstr("has nothing the pointer can hit")));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Category \\([^\n]*reads \"CATEGORY: [^\"]+\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Score \\([^\n]*reads \"[1-9][0-9]*\""))
        << "the first word's pieces pressed in order score";
    for (const char* picture : {"word-piece.png", "word-piece-right.png", "word-piece-results.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// The same 130 points have to show in two places, the running score and the final line. The
// counter reading 2 out of 10 shows that the game moved on after the first answer.
TEST(TesselRunner, TheRainRipplesSampleCountsTheFirstShowerRightAndMovesTheCounterOn) {
    platform::testing::TempDir dir("runner-rain-ripples");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/rain-ripples.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output,
                  {"Pointer click RainRipplesTile", "Pointer click Beginner", "Pointer click Answer0"});
    EXPECT_THAT(run.output, ::testing::ContainsRegex("OutOf \\([^\n]*reads \"2 Out Of 10\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Score \\([^\n]*reads \"130\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("FinalScore \\([^\n]*reads \"You Scored: 130\""));
    for (const char* picture :
         {"rain-ripples.png", "rain-ripples-choices.png", "rain-ripples-answered.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// The expected text includes the bracket that closes the log tag, so `Uncorrect` cannot pass for
// `correct`. The check after it makes sure that no attempt in the whole run was judged wrong.
TEST(TesselRunner, TheGearsAndGroovesSampleFitsTheGearIntoItsGroove) {
    platform::testing::TempDir dir("runner-gears-grooves");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/gears-grooves.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"Pointer click GearsAndGroovesTile", "Pointer click Beginner",
                               "Pointer click GG_Groove7 (Clone)", "] correct"});
    EXPECT_THAT(run.output, Not(HasSubstr("Uncorrect")));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Score \\([^\n]*reads \"200\""));
    for (const char* picture : {"gears-grooves.png", "gears-grooves-fit.png", "gears-grooves-right.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// Shows that the question stops the clock. The script prints the tree during a question, pauses,
// resumes and prints it again, and the seconds in both trees must be equal.
TEST(TesselRunner, TheMemMachineSampleAnswersYesAndTheCountdownStandsStillDuringAQuestion) {
    platform::testing::TempDir dir("runner-mem-machine");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/mem-machine.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // The position of the last expected text is kept, since countdown readings before the first
    // answer belong to other moments and would spoil the comparison below.
    const size_t answered = ExpectInOrder(
        run.output, {"Pointer click MemMachineTile", "Pointer click Beginner", "Pointer click YES",
                     "] Correct", "] Score = 112", "Score (", "reads \"112\""});
    // The tree during the second question, then the pause and resume, then the tree again.
    const std::regex second(R"re(Seconds \([^\n]*reads " ([0-9]+)")re");
    std::vector<std::string> shown;
    for (auto it = std::sregex_iterator(run.output.begin() + static_cast<std::ptrdiff_t>(answered),
                                        run.output.end(), second);
         it != std::sregex_iterator(); ++it) {
        shown.push_back((*it)[1].str());
    }
    // Exactly two readings are needed before they can be compared by index, so this check is
    // fatal. A third tree added to the sample script would also end the test here.
    ASSERT_EQ(shown.size(), 2u) << run.output;
    EXPECT_EQ(shown[0], shown[1]) << "the countdown stood still while the question was open";
    ExpectInOrder(run.output, {"Pointer click Pause", "Pointer click Resume"});
    for (const char* picture : {"mem-machine.png", "mem-machine-question.png", "mem-machine-held.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// Picks two cards and expects the score in the tree afterwards. The leading blank in `" 115"`
// belongs to the displayed text and has to match too.
TEST(TesselRunner, TheSomethingSimilarSamplePicksTheBuiltPair) {
    platform::testing::TempDir dir("runner-something-similar");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/something-similar.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"Pointer click SomethingSimilarTile", "Pointer click Beginner",
                               "Pointer click Card1", "Pointer click Card2", "Score (", "reads \" 115\""});
    for (const char* picture :
         {"something-similar.png", "something-similar-picked.png", "something-similar-right.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// Which light is lit is not fixed here: the expected texts stop at the word Light, before what
// tells one light from another. The last text likewise gives no round number, so the test asks
// that the game goes on after the touch without saying how the touch was judged.
TEST(TesselRunner, TheBlinkingLightsSampleShowsTheLightsAndTakesTheUsersTouches) {
    platform::testing::TempDir dir("runner-blinking-lights");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/blinking-lights.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(
        run.output,
        {"Pointer click BlinkingLightsTile", "[BrainGames] Beginning BrainGame_BlinkingLights",
         "Pointer click Beginner", "braingame: BlinkingLights round 1, score 0, takes a click on Light",
         "braingame: pick Light", "Pointer click Light", "braingame: BlinkingLights round"});
    for (const char* picture : {"blinking-lights.png", "blinking-lights-touch.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// One click on a symbol must lead to round 2. The score of that round is not part of the expected
// text, so the test holds whether the symbol was the right one or not.
TEST(TesselRunner, TheSecretSymbolsSampleJudgesAClickAndDealsTheNextBoard) {
    platform::testing::TempDir dir("runner-secret-symbols");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/secret-symbols.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(
        run.output,
        {"Pointer click SecretSymbolsTile", "[BrainGames] Beginning BrainGame_SecretSymbols",
         "Pointer click Beginner", "braingame: SecretSymbols round 1, score 0, takes a click on Symbol",
         "braingame: pick Symbol", "Pointer click Symbol", "braingame: SecretSymbols round 2"});
    for (const char* picture : {"secret-symbols.png", "secret-symbols-next.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// The score is read twice, 0 before the click on the cell and 80 after it. The order of the list
// ties the change to the click, and the sign for a right answer has to appear after it.
TEST(TesselRunner, TheVisualSudokuSampleSendsThePictureHomeAndScores) {
    platform::testing::TempDir dir("runner-visual-sudoku");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/visual-sudoku.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"Pointer click VisualSudokuTile", "Pointer click Beginner", "Score (",
                               "reads \"0\"", "Pointer click Cell3", "Score (", "reads \"80\"", "Right ("});
    for (const char* picture : {"visual-sudoku.png", "visual-sudoku-right.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// Two clicks turn two pipes, and the log gives the angle with the sides that are then open. At 0
// and at 180 degrees a pipe is open to the same two sides, so different final angles are fine for
// a straight line of water.
TEST(TesselRunner, ThePipeDreamSampleTurnsTwoPipesIntoTheWater) {
    platform::testing::TempDir dir("runner-pipe-dream");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/pipe-dream.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"Pointer click PipeDreamTile", "Pointer click Beginner", "Pointer click Pipe3",
                               "PipeDream: Pipe3 turned to 0 degrees, open right left", "Pointer click Pipe4",
                               "PipeDream: Pipe4 turned to 180 degrees, open right left", "Pipe4 ("});
    for (const char* picture : {"pipe-dream.png", "pipe-dream-turned.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

TEST(TesselRunner, TheBlockAndSwapSamplesCountFindRemoveAndSwap) {
    struct Sample {
        // Given without its ending, because the name serves twice: for the script file, where
        // `.txt` is added, and for the temporary folder.
        const char* script;
        std::vector<std::string> lines;
        std::vector<const char*> pictures;
    };
    // Each list ends in what the tree shows after the last click, so a click that was logged
    // without any effect would not be enough. For the swap puzzle this includes the places of both
    // tiles to two decimals, and for the gravity blocks the removed block's entry in its inactive
    // form.
    const std::vector<Sample> samples = {
        {"quick-blocks",
         {"Pointer click QuickBlocksTile", "Pointer click Beginner", "Pointer click Answer1", "Generated Map",
          "Score (", "reads \"85\""},
         {"quick-blocks.png"}},
        {"unblocked",
         {"Pointer click UnblockedTile", "Pointer click Beginner", "Pointer click Block7", "Score (",
          "reads \"5\""},
         {"unblocked-gap.png", "unblocked.png"}},
        {"gravity-blocks",
         {"Pointer click GravityBlocksTile", "Pointer click Beginner", "Pointer enter RemOne", "ObjectClone",
          "RemOne [inactive]", "Score (", "reads \"0\""},
         {"gravity-blocks.png", "gravity-blocks-removed.png"}},
        {"swap-puzzles",
         {"Pointer click SwapPuzzlesTile", "Pointer click Beginner", "Pointer enter Tile0",
          "Pointer enter Tile1",
          "Tile0 (platform.MeshFilter, platform.MeshRenderer, platform.MeshCollider, ST_PuzzleTile) at "
          "(-0.22, "
          "1.06, 1.75)",
          "Tile1 (platform.MeshFilter, platform.MeshRenderer, platform.MeshCollider, ST_PuzzleTile) at "
          "(0.22, "
          "1.06, 1.75)",
          "Rounds (", "reads \"1/ 5\""},
         {"swap-puzzles.png", "swap-puzzles-swapped.png"}},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.script);
        platform::testing::TempDir dir(std::string("runner-") + sample.script);
        std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/" + sample.script + ".txt";
        Exit run =
            RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
        EXPECT_EQ(run.code, 0) << run.output;
        size_t at = 0;
        for (const std::string& line : sample.lines) {
            const size_t found = run.output.find(line, at);
            EXPECT_NE(found, std::string::npos) << "missing in order: " << line << "\n" << run.output;
            at = found == std::string::npos ? at : found;
        }
        for (const char* picture : sample.pictures) {
            EXPECT_TRUE(dir.Exists(picture)) << picture;
        }
    }
}

// How well the game goes is left open, so the results are checked for their form. The second
// number of the correct answers must not be zero, which means that at least one object was judged
// before the results came up.
TEST(TesselRunner, TheSpeedSortSamplePlaysFromTheSpeedTilesToItsResults) {
    platform::testing::TempDir dir("runner-speed-sort");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/speed-sort.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("SS_GamePlayManager"));
    EXPECT_THAT(run.output, HasSubstr("SS_ScoreSystem"));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Accuracy \\([^\n]*reads \"[0-9]+%\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Correct \\([^\n]*reads \"[0-9]+/[1-9][0-9]*\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("BestScore \\([^\n]*reads \"[0-9]+\""));
    EXPECT_TRUE(dir.Exists("speed-sort.png"));
    EXPECT_TRUE(dir.Exists("speed-sort-results.png"));
}

// Two runs share the working folder, where the pictures have different names, but have separate
// data folders `a` and `b`. What the first game stores cannot reach the second.
TEST(TesselRunner, TheMatchingPairsAndMahjongSamplesPlayFromTheMemoryTilesToTheirScores) {
    platform::testing::TempDir dir("runner-memory-pairs");
    const std::string scripts = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/";
    Exit pairs = RunTessel(
        "--script " + scripts + "matching-pairs.txt --data-dir " + (dir.Path() / "a").string(), dir.Path());
    EXPECT_EQ(pairs.code, 0) << pairs.output;
    EXPECT_THAT(pairs.output, HasSubstr("MP_ScoreSystem"));
    EXPECT_THAT(pairs.output, ::testing::ContainsRegex("Score \\([^\n]*reads \"You scored: [0-9]+\""));
    EXPECT_THAT(pairs.output, ::testing::ContainsRegex("Pointer click [A-Za-z ]+ \\(Clone\\)"));
    EXPECT_TRUE(dir.Exists("matching-pairs.png"));
    EXPECT_TRUE(dir.Exists("matching-pairs-results.png"));

    Exit mahjong = RunTessel("--script " + scripts + "mahjong.txt --data-dir " + (dir.Path() / "b").string(),
                             dir.Path());
    EXPECT_EQ(mahjong.code, 0) << mahjong.output;
    // Round 1 is listed twice with different scores, 0 and then 20, so a matched pair scores
    // before the board is finished. Round 2 starts with 170, which includes whatever the rest of
    // the first board and its completion brought in.
    ExpectInOrder(mahjong.output, {"braingame: MahjongMatch round 1, score 0, takes a click on ",
                                   "braingame: MahjongMatch round 1, score 20, takes a click on ",
                                   "braingame: MahjongMatch round 2, score 170, takes a click on "});
    EXPECT_THAT(mahjong.output, HasSubstr("Sending score for game with id 30"));
    EXPECT_THAT(mahjong.output, ::testing::ContainsRegex("Score \\([^\n]*reads \"[0-9]+\""));
    EXPECT_THAT(mahjong.output, ::testing::ContainsRegex("Correct \\([^\n]*reads \"[0-9]+/[0-9]+\""));
    EXPECT_TRUE(dir.Exists("mahjong.png"));
    EXPECT_TRUE(dir.Exists("mahjong-next.png"));
    EXPECT_TRUE(dir.Exists("mahjong-results.png"));
}

// Signs out, types into both fields on the keyboard and gets an error from the server, and then
// the app goes on to the ball menu. The typed address must be readable in its field, while the
// typed password may not turn up as the text of any entity in the trees.
TEST(TesselRunner, TheAccountSampleSignsOutTypesOnTheKeyboardAndShowsTheServersRefusal) {
    platform::testing::TempDir dir("runner-account");
    const std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/account.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Greeting \\([^\n]*reads \"WELCOME\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Text \\([^\n]*reads \"ada@home.de\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex(
                                "MessageText \\([^\n]*reads \"Server error! Please try again latter.\""));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("reads \"secret1\""))) << "the password shows masked";
    EXPECT_TRUE(dir.Exists("account-message.png"));
    EXPECT_THAT(run.output, HasSubstr("Pointer click MemoryBall"));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("FocusBall \\[inactive\\]"))
        << "the other balls shrank away";
    // This pattern crosses exactly one line break: the entry of the logo and the line directly
    // below it, which must be its label. It therefore depends on the tree listing a child right
    // after its parent.
    EXPECT_THAT(run.output,
                ::testing::ContainsRegex("MahjongMatchLogo [^\n]*\n[^\n]*reads \"MahjongMatch\""));
    EXPECT_TRUE(dir.Exists("account-balls.png"));
}

// Plays ten rounds by letting the script pick whatever the game says it takes. The comma after the
// round number matters, since a plain `round 1` would also be found in `round 10`. When the tenth
// round is over, asking for a pick has to be answered with a message and not with an error.
TEST(TesselRunner, TheCrystalObjectsSamplePicksItsWayThroughTenRoundsToTheResults) {
    platform::testing::TempDir dir("runner-crystal-objects");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/crystal-objects.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"braingame: CrystalObjects round 1, score 0, takes a click on SpawnPos",
                               "braingame: pick SpawnPos", "braingame: CrystalObjects round 2,",
                               "braingame: CrystalObjects round 10,", "braingame: nothing to pick now"});
    EXPECT_THAT(run.output, HasSubstr("Sending score for game with id 25"));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Accuracy \\([^\n]*reads \"[0-9]+%\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Correct \\([^\n]*reads \"[0-9]+/10\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Reaction \\([^\n]*reads \"[0-9.]+s\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("BestScore \\([^\n]*reads \"[0-9]+\""));
    EXPECT_THAT(run.output, HasSubstr("Marker ("));
    EXPECT_TRUE(dir.Exists("crystal-objects.png"));
    EXPECT_TRUE(dir.Exists("crystal-objects-results.png"));
}

// Three answers are clicked, right, left and right, and the results count out of three
// accordingly. How many were correct is left open, because the boxes' contents are not fixed by
// the test.
TEST(TesselRunner, TheCoinSolvingSampleAnswersPairsOfBoxesToTheResults) {
    platform::testing::TempDir dir("runner-coin-solving");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/coin-solving.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output,
                  {"Pointer click CoinSolvingTile", "[BrainGames] Beginning BrainGame_CoinSolving",
                   "Pointer click Beginner", "Pointer click RightBox", "Pointer click LeftBox",
                   "Pointer click RightBox", "Sending score for game with id 9"});
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Correct \\([^\n]*reads \"[0-9]+/3\""));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("Accuracy \\([^\n]*reads \"[0-9]+%\""));
    for (const char* picture : {"coin-solving.png", "coin-solving-answer.png", "coin-solving-results.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// The scores 0, 30 and 65 at the start of rounds 1, 2 and 3 show that the two boards brought 30
// and 35 points. In the last line the third board is reported at a moment when nothing can be
// clicked, which the game states as `none`.
TEST(TesselRunner, TheCircleCountSamplePicksTheNumbersSmallestFirstAndGetsTheNextBoard) {
    platform::testing::TempDir dir("runner-circle-count");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/circle-count.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"Pointer click CircleCountTile", "Pointer click Beginner",
                               "braingame: CircleCount round 1, score 0, takes a click on Circle",
                               "braingame: pick Circle", "Pointer click Circle",
                               "braingame: CircleCount round 2, score 30,", "braingame: pick Circle",
                               "braingame: CircleCount round 3, score 65, takes a click on none"});
    for (const char* picture : {"circle-count.png", "circle-count-turned.png", "circle-count-next.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// Each of these lines must occur, but their order is not checked. The two culling masks belong
// together: 16 leaves one bit set while paused, and -1 has all bits set again after resuming.
TEST(TesselRunner, TheTrainingRigSampleSpawnsTheRigAndHandsToolsBetweenControllers) {
    platform::testing::TempDir data("runner-training-rig");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-rig.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + data.Path().string());
    EXPECT_EQ(run.code, 0) << run.output;
    for (const char* line :
         {"training-rig: headset Oculus / Oculus_Quest (Oculus Quest)",
          "training-rig: rig Player_Oculus (Clone) spawned",
          "===========================> Setting new display frequency: 90",
          "training-rig: device recentred: height 1.6 m", "training-rig: active controller Right -> Left",
          "training-rig: height 1.6 m, belly 0.96 m, active Left, holds Hammer",
          "training-rig: trigger pressed on its side: TriggerIndexLeft", "training-rig: menu pressed",
          "training-rig: paused: culling mask 16", "training-rig: resumed: culling mask -1",
          "training-rig: left haptics: 44 0 0 0 44 0 0 0"}) {
        EXPECT_THAT(run.output, HasSubstr(line));
    }
    // Once when the height is first known, once for the recentre.
    size_t recentres = 0;
    // Counts by searching on from one character past the last hit. HasSubstr above shows that a
    // recentre happened, but could not show that it happened just twice.
    for (size_t at = run.output.find("device recentred"); at != std::string::npos;
         at = run.output.find("device recentred", at + 1)) {
        ++recentres;
    }
    EXPECT_EQ(recentres, 2u);
}

// The times in these lines can be compared exactly because they are simulated and do not depend on
// the speed of the machine. One session holds two games, starting at 8.50 s and 14.50 s, and
// closes with its score. A second session, opened at level 3, is left early and must end with
// score 0 and no finished tutorial.
TEST(TesselRunner, TheMiniGameSamplePlaysAGameUnderASessionInTheArenaAndLeavesASecondOne) {
    platform::testing::TempDir dir("runner-minigame");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-minigame.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* const lines[] = {
        "minigame: session of 'Hide and Seek' opened at level 0",
        "minigame: tutorial starts",
        "minigame: game will start at 3.50 s",
        "minigame: robot at its loading point (-1.3, 1.7, 402.4)",
        "minigame: robot at its idle point (1.3, 1.5, 402.4)",
        "minigame: game starts at level 0 at 8.50 s",
        "minigame: stand panels open: FrontLeft FrontRight",
        "minigame: game stopped",
        "minigame: game starts at level 0 at 14.50 s",
        "minigame: stand panels open: FrontLeft FrontRight",
        "minigame: stand FrontRight: Score / 1200",
        "minigame: stand FrontLeft: Time / 2:05",
        "minigame: stand FrontLeft: Round / 2",
        "minigame: session ending: completed, score 1200, tutorial finished 1 time(s)",
        "minigame: session of 'Hide and Seek' ended with score 1200",
        "minigame: robot at its loading point",
        "minigame: session of 'Hide and Seek' opened at level 3",
        "minigame: robot at its idle point",
        "minigame: session ending: left, score 0, tutorial finished 0 time(s)"};
    ExpectInOrder(run.output, lines);
    EXPECT_TRUE(dir.Exists("training-arena.png"));
}

// The session brings the game's own scene with it, so the list begins with a change from quenda to
// HideAndSeek and has the way back near its end. The tutorial steps named are 0, 2, 3, 4, 6, 7 and
// 8; other steps may appear between them without failing the test. The score goes from 150 to 300
// with the second find of the game.
TEST(TesselRunner, TheHideAndSeekSamplePlaysTheTutorialAndAGameInTheGamesOwnScene) {
    platform::testing::TempDir dir("runner-hide-and-seek");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/hide-and-seek.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* const lines[] = {
        "minigame: host scene loaded",
        "minigame: session of 'Hide and Seek' opened at level 0",
        "minigame: scene HideAndSeek active (was quenda)",
        "minigame: tutorial step 0",
        "minigame: tutorial step 2",
        "minigame: tutorial step 3",
        "minigame: tutorial step 4",
        "minigame: tutorial step 6",
        "minigame: the robot hides and beeps",
        "minigame: shot logged: miss",
        "minigame: the robot is found",
        "minigame: tutorial step 7",
        "minigame: the robot is found",
        "minigame: tutorial step 8",
        "minigame: hide and seek starts at level 0",
        "minigame: the robot is found",
        "minigame: score 150, streak 2",
        "minigame: shot logged: miss",
        "minigame: game paused: the beeping stops",
        "minigame: game resumed",
        "minigame: the robot is found",
        "minigame: score 300",
        "minigame: session ending: completed, score 300, tutorial finished 1 time(s)",
        "minigame: game result: score 300, level 1, 6 shot(s) logged",
        "minigame: scene quenda active (was HideAndSeek)",
        "minigame: session of 'Hide and Seek' ended with score 300"};
    ExpectInOrder(run.output, lines);
    for (const char* picture : {"hide-and-seek-tutorial.png", "hide-and-seek.png", "hide-and-seek-gun.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// The change counter in the theme lines tells three switches apart: en, zh and back to the
// default. The title's font changes along with the theme, which matters because the glyphs for
// Chinese come from a different font than those for English.
TEST(TesselRunner, TheTrainingUISampleRestylesAFloatingPanelByThemeAndLocale) {
    platform::testing::TempDir dir("runner-training-ui");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-ui.txt";
    Exit run = RunTessel("--script " + script + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    for (const char* line :
         {"training-ui: panel built", "training-ui: theme en (change 1), 5 panel component(s) restyled",
          "title in DejaVu Sans 36 #2F6FD8", "training-ui: theme zh (change 2)",
          "title in Noto Sans CJK SC 36 #C8402F", "training-ui: theme default (change 3)",
          "training-ui: panel 2.6 m from the head, 0 m above it"}) {
        EXPECT_THAT(run.output, HasSubstr(line));
    }
    EXPECT_TRUE(dir.Exists("training-ui.png"));
}

// Walks through sign-in with its refusals: an empty address, a mistyped one, a wrong password, and
// then the right ones. The address is first typed with one letter too many, 23 characters, and a
// backspace repairs it, so the later entry has 22. This needs the `--training-backend` option, as
// the password is judged by a server.
TEST(TesselRunner, TheTrainingSignInSampleLeadsTheSampleUserFromTheLanguagesToTheWelcome) {
    platform::testing::TempDir dir("runner-training-sign-in");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-sign-in.txt";
    Exit run =
        RunTessel("--training-backend --script " + script + " --data-dir " + (dir.Path() / "data").string(),
                  dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // The line for the first password ends in a line break right after the number of presses,
    // while the one for the address goes on to quote the text. That is how the list checks that
    // typed passwords are not logged. In the mood question, -1 means not answered yet and keeps
    // the button unusable, while 0 is a real answer.
    const char* expected[] = {
        "sign-in: screens built",
        "sign-in: landing shown",
        "sign-in: landing with languages none; loading screen ''",
        "sign-in: landing with languages English (chosen), ",
        "sign-in: login form e-mail '', no password, error 'Please enter your e-mail address.'",
        "keyboard: typed 23 characters into Login/Email with 23 presses: 'trainee@tessel.examplee'",
        "keyboard: pressed backspace",
        "sign-in: login form e-mail 'trainee@tessel.example', no password",
        "keyboard: pressed enter",
        "keyboard: typed 16 characters into Login/Password with 20 presses\n",
        "sign-in: login form e-mail 'trainee@tessel.example', a password",
        "a password, error 'The e-mail address or password is not correct.'",
        "keyboard: typed 22 characters into Login/Email",
        "keyboard: typed 36 characters into Login/Password",
        "sign-in: login: user logged in as Tessel Trainee",
        "sign-in: mood question sleep 2, mood -1, continue not usable",
        "sign-in: mood question sleep 2, mood 0, continue usable",
        "sign-in: mood submitted: sleep 2, mood 0",
        "sign-in: mood posted: stored",
        "sign-in: welcome 'Welcome back, Tessel!'",
        "sign-in: welcome: Logout (screen still shown)",
        "sign-in: nothing shown",
        "sign-in: dialog 'Something went wrong. Please try again.' [RETRY] [CANCEL]",
        "sign-in: dialog: retry pressed",
        "sign-in: nothing shown",
    };
    ExpectInOrder(run.output, expected);
    EXPECT_THAT(run.output, Not(HasSubstr("not-the-password")));
    EXPECT_TRUE(dir.Exists("training-sign-in-landing.png"));
    EXPECT_TRUE(dir.Exists("training-sign-in-login.png"));
    EXPECT_TRUE(dir.Exists("training-keyboard.png"));
    EXPECT_TRUE(dir.Exists("training-sign-in-welcome.png"));
}

// Types two letters of pinyin, opens the full list of candidates and takes the third. On the
// birthday page the first field gets four characters and the third field one, so under the Chinese
// locale the year comes first. The characters are spelled as UTF-8 bytes, which makes the
// comparison independent of how the compiler reads this source.
TEST(TesselRunner, ThePinyinSampleTypesNiChoosesACharacterByStrokesAndTypesTheYearFirst) {
    platform::testing::TempDir dir("runner-training-pinyin");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-pinyin.txt";
    Exit run =
        RunTessel("--training-backend --script " + script + " --data-dir " + (dir.Path() / "data").string(),
                  dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* expected[] = {
        "keyboard: typed 2 characters into FirstName/Input",
        "register: page 1/9 'FirstName', no error",
        ", candidates 1:\xE5\xA6\xAE 2:\xE6\xB3\xA5",  // 妮 泥: tone 1, then tone 2
        "(expanded)",
        "register: pressed candidate 3 '\xE4\xBD\xA0'",  // 你, the third by strokes
        "register: page 5/9 'Birthday'",
        "keyboard: typed 4 characters into Birthday/First",
        "keyboard: typed 1 characters into Birthday/Third",
    };
    ExpectInOrder(run.output, expected);
    EXPECT_TRUE(dir.Exists("training-pinyin.png"));
    EXPECT_TRUE(dir.Exists("training-date-zh.png"));
}

// Leads a new user through nine pages with a mistake on several of them. The day first reads 31
// and is 30 after the month has become 04, as April has thirty days. The lists of genders,
// education and professions are empty on page 1 and filled by page 8, so they arrive while the
// form is already in use.
TEST(TesselRunner, TheTrainingRegisterSampleRefusesWhatIsWrongAndRegistersANewAddress) {
    platform::testing::TempDir dir("runner-training-register");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-register.txt";
    Exit run =
        RunTessel("--training-backend --script " + script + " --data-dir " + (dir.Path() / "data").string(),
                  dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* expected[] = {
        "sign-in: register shown",
        "register: page 1/9 'FirstName', no error, genders 0, education 0, professions 0",
        "register: page 1/9 'FirstName', error FORM_ERROR_NAME_FIRST_MIN_CHARS",
        "register: typed into first, which reads 'Margit'",
        "register: typed into password",
        "register: page 4/9 'Password', error FORM_ERROR_PASSWORD_NOT_VALID",
        "register: typed into day, which reads '31'",
        "register: typed into year, which reads '1906'",
        "register: typed into month, which reads '04'",
        "register: typed into day, which reads '30'",
        "register: page 6/9 'Gender', no error, genders 3, education 0, professions 0",
        "register: chose gender 'Female'",
        "register: chose education 'University'",
        "register: page 8/9 'Profession', no error, genders 3, education 3, professions 7 (grid cells 54 "
        "high)",
        "register: chose profession 'Retired'",
        "register: page 9/9 'Confirmation', no error",
        "join not usable",
        "join usable",
        "register: page 9/9 'Confirmation', error FORM_ERROR_EMAIL_EXISTS",
        "register: typed into email, which reads 'margit.holmberg@tessel.example'",
        "register: page 9/9 'Confirmation', no error",
        "sign-in: registration: UserRegistered, username margit.holmberg@tessel.example",
    };
    ExpectInOrder(run.output, expected);
    // The log line for the password field names the field and stops, where the lines for other
    // fields quote what they read. These two checks extend that to the whole output, screens and
    // requests included.
    EXPECT_THAT(run.output, Not(HasSubstr("evening-walk")));
    EXPECT_THAT(run.output, Not(HasSubstr("short7")));
    EXPECT_TRUE(dir.Exists("training-register-gender.png"));
    EXPECT_TRUE(dir.Exists("training-register-error.png"));
}

// Follows one day's programme from sign-in to sign-out across three scenes. The cards show the
// rule of the workout: the second game is locked until the first is completed, then open, and when
// that one is done too the closing dialog appears. Between the games the programme returns to the
// Onboarding scene, where the results are shown.
TEST(TesselRunner, TheTrainingDaySampleSignsInPlaysTheWorkoutAndSignsOut) {
    platform::testing::TempDir dir("runner-training-day");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-day.txt";
    Exit run =
        RunTessel("--training-backend --script " + script + " --data-dir " + (dir.Path() / "data").string(),
                  dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* expected[] = {
        "active scene is now 'Onboarding'",
        "training: landing shown",
        "training: landing hidden",
        "training: login shown",
        "keyboard: typed 22 characters into Login/Email",
        "keyboard: typed 36 characters into Login/Password",
        "keyboard: pressed enter",
        "training: login hidden",
        "training: mood question shown",
        "sign-in: mood question sleep 2, mood 1, continue usable",
        "training: mood question hidden",
        "training: home shown on the daily workout",
        "home: tab bar [TODAY] GAMES PROFILE SETTINGS; open tab workout; workout 'HERE IS YOUR WORKOUT FOR "
        "TODAY', cards REACT open, MEMORY WALL locked",
        "training: game 1 starting",
        "active scene is now 'React'",
        "sample game: playing from level 0",
        "sample game: over with score 150 at level 3",
        "active scene is now 'Onboarding'",
        "results 'REACT' score 150, best 150, level 3 [NEXT GAME]",
        "cards REACT completed, MEMORY WALL open",
        "training: game 3 starting",
        "active scene is now 'MemoryWall'",
        "training: dialog shown: workout complete",
        "dialog 'You have finished today's workout. Well done!' [OK]",
        "training: home hidden: signed out",
        "training: landing shown",
    };
    ExpectInOrder(run.output, expected);
    for (const char* picture :
         {"training-day-keyboard.png", "training-day-mood.png", "training-day-home.png",
          "training-day-game.png", "training-day-results.png", "training-day-complete.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// The script answers the same dialog twice. The first `training retry` presses its button, the
// second finds no dialog open and says so, and the run still ends with 0: answering a dialog that
// is not there does not fail a script. The commands must work on the session and dialog that the
// scene already has.
TEST(TesselRunner, TrainingCommandsInTheProgrammesSceneUseItsOwnDialog) {
    platform::testing::TempDir dir("runner-training-dialog");
    auto script = dir.WriteFile("dialog.txt",
                                "scene Onboarding\nwait 1\ntraining-sign-in dialog\ntraining retry\n"
                                "training retry\nquit\n");
    Exit run = RunTessel("--training-backend --script " + script.string() + " --data-dir " +
                         (dir.Path() / "data").string());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* expected[] = {
        "training: landing shown",
        "training: using the programme's own session, data service and dialog",
        "training: dialog positive pressed",
        "training: no dialog is open",
    };
    ExpectInOrder(run.output, expected);
    EXPECT_THAT(run.output, Not(HasSubstr("ERROR_DEFAULT with BUTTON_RETRY")));
}

// With `training.offline` set there is no sign-in, so the home screen opens straight on the games
// and the tab bar is shorter, without workout and profile. No backend is started for this run, and
// the landing screen may not appear at any point.
TEST(TesselRunner, TheTrainingOfflineSampleOpensTheLibraryAtOnce) {
    platform::testing::TempDir dir("runner-training-offline");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-offline.txt";
    Exit run = RunTessel(
        "--set training.offline=true --script " + script + " --data-dir " + (dir.Path() / "data").string(),
        dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* expected[] = {
        "active scene is now 'Onboarding'",
        "training: home shown on the games",
        "home: tab bar [GAMES] SETTINGS; open tab games; library cards REACT",
    };
    ExpectInOrder(run.output, expected);
    EXPECT_THAT(run.output, Not(HasSubstr("training: landing shown")));
    EXPECT_TRUE(dir.Exists("training-offline.png"));
}

// Covers the three tabs a signed-in user can change things on. The music level starts at 10 of 10
// with nothing stored; two presses on minus bring it to 8 of 10, and then 0.8 is stored. The
// language is switched forth and back, so the rest of the run reads English again. Logging out has
// to be confirmed in a dialog before the session ends.
TEST(TesselRunner, TheTrainingHomeSampleShowsTheProfileChangesTheLanguageAndSignsOut) {
    platform::testing::TempDir dir("runner-training-home");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-home.txt";
    Exit run =
        RunTessel("--training-backend --script " + script + " --data-dir " + (dir.Path() / "data").string(),
                  dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* expected[] = {
        "home: home screen built",
        "home: profile tab opened",
        "loading screen",
        "home: tab bar TODAY GAMES [PROFILE] SETTINGS; open tab profile; profile name 'TESSEL TRAINEE', age ",
        ", gender 'MALE', education 'PRIMARY', profession 'RETIRED'; boxes INDEX 70, ",
        "; skills chart with 3 points",
        "home: pressed options",
        "settings music 10/10 (stored unset), effects 10/10 (stored unset), language 'English' (locale "
        "en_US)",
        "home: pressed language-next",
        "language '中文' (locale zh_CN)",
        "home: pressed language-back",
        "language 'English' (locale en_US)",
        "home: pressed music-minus",
        "home: pressed music-minus",
        "settings music 8/10 (stored 0.8)",
        "home: pressed logout",
        "dialog 'Do you really want to log out?' [CONFIRM] [CANCEL]",
        "home: dialog positive pressed",
        "session ended",
    };
    ExpectInOrder(run.output, expected);
    EXPECT_TRUE(dir.Exists("training-home-profile.png"));
    EXPECT_TRUE(dir.Exists("training-home-options.png"));
}

// The same results screen serves two routes. Opened from the library it offers to go back or play
// again, while in the workout, as the training-day test shows, it offers the next game. Leaving
// through the pause menu asks for confirmation first, and the exit is logged after that dialog.
TEST(TesselRunner, TheTrainingGamesSampleChoosesAGameShowsItsDetailsResultsAndPauseMenu) {
    platform::testing::TempDir dir("runner-training-games");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-games.txt";
    Exit run =
        RunTessel("--training-backend --script " + script + " --data-dir " + (dir.Path() / "data").string(),
                  dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* expected[] = {
        "home: home screen built",
        "workout 'HERE IS YOUR WORKOUT FOR TODAY', cards REACT open, MEMORY WALL locked",
        "home: workout: game 1 chosen in the workout",
        "library cards REACT, HIDE AND SEEK, MEMORY WALL, BALANCE, PIZZA BUILDER",
        "detail 'REACT', best 150, played 1, sessions chart with",
        "home: library: game 1 chosen",
        "results 'REACT' score 150, best 150, level 3 [BACK] [PLAY AGAIN]",
        "home: results: back pressed",
        "pause menu 'REACT PAUSED' [resume] [restart] [how-to-play] [exit]",
        "dialog 'Do you really want to quit?' [CONFIRM] [CANCEL]",
        "home: pause menu: exit",
    };
    ExpectInOrder(run.output, expected);
    EXPECT_TRUE(dir.Exists("training-games-detail.png"));
    EXPECT_TRUE(dir.Exists("training-games-results.png"));
    EXPECT_TRUE(dir.Exists("training-games-pause.png"));
}

// The plainest run, without a script: 0.5 s at 72 frames a second must stop after 36 frames. The
// log file has to exist in the data folder afterwards, which is the temporary folder itself here.
TEST(TesselRunner, StartsRunsAndStopsWithExitZero) {
    platform::testing::TempDir data("runner");
    Exit run = RunTessel("--seconds 0.5 --data-dir " + data.Path().string());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("tessel: starting device"));
    EXPECT_THAT(run.output, HasSubstr("tessel: stopped after 36 frames"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "log.txt"));
}

// The clock is set to one second before the time changes in Berlin. A simulated second later it is
// 01:00 UTC, and local time goes from 01:59:59 to 03:00:00. This shows both that the calendar
// follows simulated time and that the zone's rules are applied anew for each reading, not as a
// fixed offset.
TEST(TesselRunner, CalendarSetOnTheCommandLineAdvancesWithSimulatedTime) {
    platform::testing::TempDir data("runner-calendar");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/calendar.txt";
    Exit run = RunTessel(
        "--set calendar.utcNow=2026-03-29T00:59:59Z --set calendar.timeZone=Europe/Berlin --script " +
        script + " --data-dir " + data.Path().string());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("calendar 2026-03-29 01:59:59 Europe/Berlin (UTC 2026-03-29 00:59:59)"));
    EXPECT_THAT(run.output,
                HasSubstr("calendar 2026-03-29 03:00:00 Europe/Berlin (UTC 2026-03-29 01:00:00)"));
}

// Plays two sessions against a server that the runner starts itself. The first finishes with 120
// points, the second is abandoned with 0, and the user's count goes from 0 to 2, so an abandoned
// session counts as played.
TEST(TesselRunner, TrainingSessionRoundTripAgainstTheLoopbackBackend) {
    platform::testing::TempDir data("runner-training");
    std::string script = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-session.txt";
    Exit run = RunTessel("--training-backend --script " + script + " --data-dir " + data.Path().string());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* expected[] = {
        "tessel: training backend at http://127.0.0.1:",
        "training: signed out; the client token is stored",
        "training: logged in; locale en_US",
        "training: user Tessel Trainee, 0 games played",
        "training: mood logged: 201",
        "training: game Memory Wall: highscore 0, played 0",
        "training: session 1 started at level 1",
        "training: session 1 Finished with score 120",
        "training: session 2 started at level 3",
        "training: session 2 Abandoned with score 0",
        "training: user Tessel Trainee, 2 games played",
        "training: signed in (session refreshed)",
        "training: session ended",
    };
    // The text searched for next is also the first of the list, as the run begins signed out.
    // Searching from the position of the last hit makes sure that it is the second occurrence,
    // after the session has ended.
    size_t at = ExpectInOrder(run.output, expected);
    // After the sign-out the next check asks for a client token again.
    EXPECT_NE(run.output.find("training: signed out; the client token is stored", at), std::string::npos);
    // The sample user's password and the tokens never reach the log.
    EXPECT_THAT(run.output, Not(HasSubstr("access_token")));
    EXPECT_THAT(run.output, Not(HasSubstr("Bearer")));
}

// What cannot be understood has to end the program with a code other than zero and a message that
// names the culprit: the script line with its file and number, the unknown option, or the value
// given for the seconds.
TEST(TesselRunner, UnknownScriptCommandAndBadOptionsFailWithAMessage) {
    platform::testing::TempDir dir("runner-script");
    auto script = dir.WriteFile("bad.txt", "wait 0.1\nfly away\n");
    Exit run = RunTessel("--script " + script.string() + " --data-dir " + (dir.Path() / "data").string());
    EXPECT_NE(run.code, 0);
    EXPECT_THAT(run.output, HasSubstr("bad.txt:2: unknown command 'fly'"));

    Exit badOption = RunTessel("--frobnicate");
    EXPECT_NE(badOption.code, 0);
    EXPECT_THAT(badOption.output, HasSubstr("unknown option '--frobnicate'"));
    // The option follows the same limits as the `wait` command. `1e9` and `3e7` are ordinary
    // numbers that are refused because their frames at 72 a second could not be counted.
    for (const char* seconds : {"soon", "-1", "inf", "1e300", "1e9", "3e7"}) {
        Exit badSeconds = RunTessel(std::string("--seconds ") + seconds);
        EXPECT_NE(badSeconds.code, 0) << seconds;
        EXPECT_THAT(badSeconds.output,
                    HasSubstr(std::string("--seconds needs a non-negative number, not '") + seconds + "'"));
    }
    EXPECT_THAT(RunTessel("--help").output, HasSubstr("usage: tessel"));
}

// The screen's size takes whole pixels; anything else fails the script before it runs.
TEST(TesselRunner, AScreenSizeThatIsNotTwoWholePixelCountsFailsWithAMessage) {
    platform::testing::TempDir dir("runner-screen");
    // In `72O` the last character is the letter O and not a zero. A parser that stops at the first
    // character it does not know would read 72 there and accept the line, so this case checks that
    // the whole word has to be a number.
    for (const char* bad :
         {"screen 720", "screen 0 1280", "screen 72O 1280", "screen -720 1280", "screen 720 999999"}) {
        auto script = dir.WriteFile("screen.txt", std::string("wait 0.1\n") + bad + "\n");
        Exit run = RunTessel("--script " + script.string() + " --data-dir " + (dir.Path() / "data").string());
        EXPECT_NE(run.code, 0) << bad;
        EXPECT_THAT(run.output, HasSubstr("screen.txt:2:")) << bad;
    }
    auto good = dir.WriteFile("screen.txt", "screen 720 1280\nwait 0.1\n");
    Exit run = RunTessel("--script " + good.string() + " --data-dir " + (dir.Path() / "data").string());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("tessel: screen 720x1280"));
}

// Without pacing, two simulated seconds can pass in far less real time, before a server that takes
// 0.2 s per answer has replied. The runner therefore holds frames to the wall clock while requests
// are in flight. If it did not, the catalogue would show up in some runs and not in others.
TEST(TesselRunner, SimulatedTimeWaitsForTheNetworkSoASlowCatalogueIsSeenEveryTime) {
    platform::testing::LoopbackServer server;
    const char* vrList = R"([{"name": "Travel", "contents": [{"name": "Alps", "public_token": "1"}]}])";
    // The session start answers with 204, a success without a body, and the three lists share one
    // document. Its single category Travel with one entry is what the log line `1 categories, 1
    // items (Travel 1)` counts.
    server.Route("POST", "/start_session", CannedAnswer{.status = 204, .delaySeconds = 0.2});
    for (const char* path : {"/versioned_vrvideos", "/versioned_videos", "/versioned_apps"}) {
        server.Route("POST", path,
                     CannedAnswer{.body = vrList, .contentType = "application/json", .delaySeconds = 0.2});
    }
    platform::testing::TempDir dir("runner-online");
    std::filesystem::create_directories(dir.Path() / "shared");  // no local-files marker: the online road
    std::string args = "--seconds 2 --shared-storage " + (dir.Path() / "shared").string() +
                       " --set catalogue.host=" + server.BaseUrl() +
                       " --set catalogue.staticHost=" + server.Url("/static") +
                       " --set catalogue.backupHost=" + server.Url("/backup");
    // Run twice, since a race can go well once. Each run gets its own data folder, so the second
    // cannot find a catalogue that the first might have stored.
    for (int run = 0; run < 2; ++run) {
        Exit exit = RunTessel(args + " --data-dir " + (dir.Path() / ("data" + std::to_string(run))).string());
        EXPECT_EQ(exit.code, 0) << exit.output;
        EXPECT_THAT(exit.output, HasSubstr("VR videos: 1 categories, 1 items (Travel 1)")) << exit.output;
    }
}

// Covers a data folder that is really a file, one that would have to lie below a file, and a
// script path that is a folder. The second message is compared up to its colon, because the reason
// after it comes from the operating system.
TEST(TesselRunner, UnusableDataFolderOrAScriptThatIsAFolderFailWithAMessage) {
    platform::testing::TempDir dir("runner-folders");
    auto file = dir.WriteFile("plain-file", "not a folder");
    struct Case {
        std::string args;
        std::string error;
    };
    const Case cases[] = {
        {"--data-dir " + file.string(), "the data folder " + file.string() + " is not a folder"},
        {"--data-dir " + (file / "below").string(),
         "cannot create the data folder " + (file / "below").string() + ": "},
        {"--script " + dir.Path().string() + " --data-dir " + (dir.Path() / "data").string(),
         "cannot read script " + dir.Path().string() + ": it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Exit run = RunTessel(c.args + " --seconds 0.1");
        EXPECT_NE(run.code, 0);
        EXPECT_THAT(run.output, HasSubstr("tessel: " + c.error));
        // The failure has to come before a device is started, so no half-started run writes to a
        // wrong place.
        EXPECT_THAT(run.output, ::testing::Not(HasSubstr("starting device")));
    }
}

// The calendar is fixed on the command line, so that what the charts show does not depend on the
// day the test runs. The number of session slots and skills is checked through the log, the
// drawing itself just by the existence of its picture.
TEST(TesselRunner, TheTrainingChartsSampleOpensItsSceneAndPicturesTheCharts) {
    platform::testing::TempDir dir("runner-charts-shot");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-charts.txt";
    Exit run =
        RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string() +
                      " --set calendar.utcNow=2026-06-15T10:00:00Z --set calendar.timeZone=Europe/Berlin",
                  dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("tessel: active scene is now 'TrainingCharts'"));
    EXPECT_THAT(run.output, HasSubstr("Training charts: 7 session slots, 5 skills"));
    EXPECT_THAT(run.output, HasSubstr("tessel: screenshot " + (dir.Path() / "training-charts.png").string()));
    EXPECT_TRUE(dir.Exists("training-charts.png"));
}

// Starts in the home room, changes to the training's scene and must come back to the home room.
// The menu is listed twice, before the slides and after the statistics, so closing the statistics
// has to lead back to the menu and not straight home.
TEST(TesselRunner, TheInRoomTrainingSampleGoesFromTheHomeRoomThroughMenuSlidesAndAGameBackHome) {
    platform::testing::TempDir dir("runner-training-in-room");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/training-in-room.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    for (const char* picture :
         {"training-in-room.png", "training-in-room-slides.png", "training-in-room-stats.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
    ExpectInOrder(run.output,
                  {"[Experience] Starting ReactTraining", "active scene is now 'quenda'",
                   "training in the room: menu shown", "training in the room: slides shown",
                   "training in the room: game 1 starting", "training in the room: statistics shown",
                   "training in the room: menu shown", "training in the room: returning home",
                   "active scene is now 'Home'", "back in the home room"});
}

TEST(TesselRunner, AfterTheInRoomTrainingBothPeopleShareTheRoomAgain) {
    platform::testing::TempDir dir("runner-training-in-room-shared");
    // The script is written here and not taken from the samples. It limits the sample game to 2 s,
    // so that the 12 s wait after pressing Play covers the start, the game and the way to the
    // statistics. The friend is added before the experience starts, since the test is about what
    // the friend sees while the user is away.
    dir.Write("shared.txt",
              "set training.offline true\n"
              "set training.sampleGame React\n"
              "set training.sampleGame.seconds 2\n"
              "wait 2\n"
              "peer add friend samples/device-friend\n"
              "peer friend wait 3\n"
              "experience start ReactTraining\n"
              "wait 1\n"
              "aim right AcceptButton\n"
              "press trigger right\n"
              "wait 4\n"
              "aim right TesselTrainingMenu/Main/Play\n"
              "press trigger right\n"
              "wait 12\n"
              "aim right TesselTrainingMenu/Statistics/Close\n"
              "press trigger right\n"
              "wait 0.5\n"
              "aim right TesselTrainingMenu/Main/Close\n"
              "press trigger right\n"
              "wait 6\n"
              "log back together\n"
              "quit\n");
    // The friend's storage is given relative to the repository root, so the run starts there. The
    // data folder is therefore named by its full path, which keeps the run from writing into the
    // sources.
    Exit run = RunTessel(
        "--script " + (dir.Path() / "shared.txt").string() + " --data-dir " + (dir.Path() / "data").string(),
        TESSEL_SOURCE_DIR);
    EXPECT_EQ(run.code, 0) << run.output;
    // The tags show whose log a line comes from. The friend sees the user leave and later appear
    // in the user list again, and the user joins the same room a second time and counts two
    // players. Both views are needed: joining again alone would not show that the friend was still
    // there.
    ExpectInOrder(
        run.output,
        {"[tessel] [Multiplayer] Joined relay room DEVROOM", "[Experience] Starting ReactTraining",
         "[friend] [Multiplayer] tessel.demo left the room",
         "[tessel] training in the room: statistics shown", "[tessel] training in the room: returning home",
         "[friend] [Multiplayer] UserList is now tessel.friend|tessel.demo",
         "[tessel] [Multiplayer] Joined relay room DEVROOM", "[tessel] [Multiplayer] Player Count = 2",
         "[tessel] back together"});
}

TEST(TesselRunner, TheCasualMenuSampleKeepsTheLastUsableThemeAndOpensFromTheExperienceTable) {
    platform::testing::TempDir dir("runner-casual-menu");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/casual-menu.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(dir.Exists("casual-themes.png"));
    // The locked theme was only looked at: the free one is what the panel kept and stored.
    EXPECT_THAT(run.output, HasSubstr("[Casual] Last usable theme: Classic"));
    EXPECT_THAT(run.output, HasSubstr(R"("currentThemeId":"Classic")"));

    // The output is cut at messages logged by the script, so that a scene change is attributed to
    // the right phase: Pointers while opening, Home after leaving. All three positions are
    // asserted first, because substr throws when it is given a start beyond the end of the string.
    const size_t open = run.output.find("the casual games are open");
    const size_t home = run.output.find("the user is home again");
    const size_t started = run.output.find("[Experience] Starting CasualGames");
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(home, std::string::npos);
    ASSERT_NE(started, std::string::npos);
    const std::string opening = run.output.substr(started, open - started);
    EXPECT_THAT(opening, HasSubstr("active scene is now 'Pointers'"));
    EXPECT_THAT(run.output.substr(open, home - open), HasSubstr("active scene is now 'Home'"));
}

// The lines of a tree that list the board's bricks, in the order the tree lists them.
std::vector<std::string> BrickLines(const std::string& tree, const std::string& brickName) {
    // A line must hold both the given name and the component NumberedBrick. Log lines that merely
    // mention a brick, such as a pointer click on it, therefore do not count.
    std::vector<std::string> lines;
    std::istringstream in(tree);
    for (std::string line; std::getline(in, line);) {
        if (line.find(brickName) != std::string::npos && line.find("NumberedBrick") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The board is listed after a move and again after the scene has been left and opened anew, and
// both listings have to agree. That shows the board was stored and restored, including the places
// and numbers of its bricks.
TEST(TesselRunner, TheNumberMergeSampleMovesABrickAndTheBoardComesBackWithTheScene) {
    platform::testing::TempDir dir("runner-number-merge");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/number-merge.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    for (const char* picture : {"number-merge-picked.png", "number-merge.png", "number-merge-again.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
    EXPECT_THAT(run.output, HasSubstr("Pointer click Brick_2"));
    const size_t moved = run.output.find("the coming bricks have dropped");
    const size_t again = run.output.find("the game is open again");
    ASSERT_NE(moved, std::string::npos);
    ASSERT_NE(again, std::string::npos);
    std::vector<std::string> before = BrickLines(run.output.substr(moved, again - moved), "Brick_");
    std::vector<std::string> after = BrickLines(run.output.substr(again), "Brick_");
    // The moved brick and the three dropped ones beside the four that stayed.
    EXPECT_EQ(before.size(), 8u);
    // Whole tree lines are compared, so a brick's name, place and text all count. They are sorted
    // first, because the restored bricks may be created in a different order from the one in which
    // they came into being during play.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_THAT(run.output.substr(again),
                HasSubstr(R"(TopScoreCounter) at (0.72, 1.40, 2.00) yaw 0.0 reads "0")"));
}

// Drags a figure onto the board, leaves for the hub and opens the game again. Score and bricks
// must be the same after the return, which is checked on the two halves of the output on either
// side of the message that the game is open again.
TEST(TesselRunner, TheTenByTenSampleDragsAFigureOntoTheBoardAndFindsItThereAfterTheHub) {
    platform::testing::TempDir dir("runner-ten-by-ten");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/ten-by-ten.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(dir.Exists("ten-by-ten.png"));
    EXPECT_TRUE(dir.Exists("ten-by-ten-again.png"));
    EXPECT_THAT(run.output, HasSubstr("[BrainGames] Beginning BrainGame_TenByTen"));
    const char* const expected[] = {"down", "up ready", "the figure is on the board",
                                    "the game is open again"};
    ExpectInOrder(run.output, expected);
    const size_t placed = run.output.find("the figure is on the board");
    const size_t again = run.output.find("the game is open again");
    ASSERT_NE(placed, std::string::npos);
    ASSERT_NE(again, std::string::npos);
    const std::string first = run.output.substr(placed, again - placed);
    const std::string second = run.output.substr(again);
    // A dot does not match a line break in this kind of expression, so the score is read from the
    // same tree line as its component. The group holds the digits alone, for std::stoi below.
    const std::regex score(
        R"re(Score \(platform\.ui\.RectTransform, platform\.ui\.Text, ScoreCounter\).* reads "(\d+)")re");
    std::smatch before;
    std::smatch after;
    ASSERT_TRUE(std::regex_search(first, before, score));
    ASSERT_TRUE(std::regex_search(second, after, score));
    EXPECT_GE(std::stoi(before[1]), 1);
    EXPECT_EQ(after[1], before[1]);
    // The bricks on the board (the tray's own bricks are listed under the slots) are where they were.
    auto boardBricks = [](const std::string& tree) {
        std::vector<std::string> bricks;
        const std::string field = tree.substr(
            tree.find("Field ("), tree.find("TenByTen (GameController1010)") - tree.find("Field ("));
        for (const std::string& line : BrickLines(field, "TenByTenBrick")) {
            bricks.push_back(line.substr(line.find(" at (")));
        }
        std::sort(bricks.begin(), bricks.end());
        return bricks;
    };
    EXPECT_EQ(boardBricks(second), boardBricks(first));
    // A placed figure scores one point for each of its bricks: a figure of four must give a score
    // of 4 and four bricks on the field. This ties the two readings together without fixing which
    // figure was dealt.
    EXPECT_EQ(boardBricks(first).size(), static_cast<size_t>(std::stoi(before[1])));
}

TEST(TesselRunner, TheMemoryWallSamplePlaysAWholeGameAndStoresIt) {
    platform::testing::TempDir dir("runner-memory-wall");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/memory-wall.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    for (const char* picture : {"memory-wall-tutorial.png", "memory-wall-tutorial-end.png", "memory-wall.png",
                                "memory-wall-pause.png", "memory-wall-stats.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
    // Three tiles at level 0; four, five, four and five after it; the third round has a wrong pick.
    const char* const expected[] = {"active scene is now 'MemoryWallShell'",
                                    "memorywall: building, round 1, level 0, score 0",
                                    "memorywall: showing, round 1, level 0, score 0",
                                    "memorywall: targets: ",
                                    "memorywall: paused, round 1, level 0, score 10, picks 1",
                                    "memorywall: showing, round 2, level 1, score 50",
                                    "memorywall: showing, round 3, level 2, score 115",
                                    "memorywall: showing, round 4, level 1, score 155",
                                    "memorywall: showing, round 5, level 2, score 220",
                                    "memorywall: showing, round 6, level 3, score 300, picks 5",
                                    "memorywall: menu",
                                    "active scene is now 'Home'"};
    ExpectInOrder(run.output, expected);
}

// Stacks slabs up to a score of 5, misses once and starts again. The same scene name has to appear
// a second time after the end, as starting again loads the game scene anew. The last change goes
// back to the casual games' menu.
TEST(TesselRunner, TheTowerSampleStacksSlabsEndsWithAMissAndSendsTheScoreToTheLeaderboard) {
    platform::testing::TempDir dir("runner-tower");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/tower.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(dir.Exists("tower.png"));
    EXPECT_TRUE(dir.Exists("tower-end.png"));
    const char* const expected[] = {
        "active scene is now 'Tottermo'",
        "[Tower] Music: JazzMode",
        "active scene is now 'TottermoGame'",
        "the slabs are stacked",
        R"(Score (platform.ui.RectTransform, platform.ui.Text) at (0.00, 4.50, 0.00) yaw 0.0 reads "Score: 5")",
        "[Tower] Score 5 written to towergod",
        "the game is over",
        "active scene is now 'TottermoGame'",
        "the game starts again",
        "active scene is now 'Pointers'",
        "back at the casual games' menu"};
    ExpectInOrder(run.output, expected);
    // One write, of the score reached.
    EXPECT_EQ(run.output.find("written to towergod"), run.output.rfind("written to towergod"));
}

// Uses a script of its own, beside the other speed-sort sample, for the second version of the
// game. One press on the right button must score 10 points.
TEST(TesselRunner, TheSpeedSortSampleSendsTheFrontObjectRightForTenPoints) {
    platform::testing::TempDir dir("runner-speed-sort");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/speed-sort-second.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(dir.Exists("speed-sort.png"));
    const char* const expected[] = {
        "[BrainGames] Beginning BrainGame_SpeedSort2", "Pointer click SortRight",
        "the front object is sorted",
        R"(Points (platform.ui.RectTransform, platform.ui.Text) at (-0.70, 1.60, 1.80) yaw 0.0 reads "10")"};
    ExpectInOrder(run.output, expected);
    // The sorted ball is gone: the two samples and the cube behind it are left.
    const std::string after = run.output.substr(run.output.find("the front object is sorted"));
    size_t objects = 0;
    for (size_t at = after.find("SpeedSort2Kind"); at != std::string::npos;
         at = after.find("SpeedSort2Kind", at + 1)) {
        ++objects;
    }
    EXPECT_EQ(objects, 3u);
}

// The tick is looked for in its visible form, with the component list directly after the name; a
// hidden one would carry the inactive mark. The text of the tick itself is left open, since the
// pattern ends at `reads`.
TEST(TesselRunner, TheTapTargetsSampleWinsTheFirstBoardByTappingItsCellForNinetyPoints) {
    platform::testing::TempDir dir("runner-tap-targets");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/tap-targets.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(dir.Exists("tap-targets.png"));
    const char* const expected[] = {
        "[BrainGames] Beginning BrainGame_TapTargets", "Pointer click Cell0", "the matching cell is tapped",
        R"(Points (platform.ui.RectTransform, platform.ui.Text) at (0.82, 1.62, 1.80) yaw 0.0 reads "90")",
        R"(Tick (platform.ui.RectTransform, platform.ui.Text) at (0.82, 1.30, 1.80) yaw 0.0 reads)"};
    ExpectInOrder(run.output, expected);
}

TEST(TesselRunner, TheChessTableSamplePlaysByPointerAndTheEngineAnswersEachMove) {
    platform::testing::TempDir dir("runner-chess-table");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/chess-table.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // The record ends in a blank and a line break, so this line matches the moment when the user
    // has moved and the engine has not. The patterns after it accept any reply, `[^ ]+`, since the
    // engine's choice is not fixed. The longest one needs two full moves in one record, which
    // shows that the game goes on after the first reply.
    EXPECT_THAT(run.output, HasSubstr("[Chess] Game: 1. e4 \n"));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("\\[Chess\\] Game: 1\\. e4 [^ ]+ \n"))
        << "the engine's reply after the user's pawn move";
    EXPECT_THAT(run.output, ::testing::ContainsRegex("\\[Chess\\] Game: 1\\. e4 [^ ]+ 2\\. Nf3 [^ ]+ \n"));
    EXPECT_TRUE(dir.Exists("chess-table.png"));
}

// Declared ahead of its definition because the throw sample, which comes first, ends with this
// check.
void ExpectTheRabbitFetchedTheCarrotAndTheToy(const std::string& output, platform::testing::TempDir& dir);

// Runs a sample script that brings in the friend's (or the neighbour's) device: the script names their
// storage from the repository root, and the pictures land in the run's folder.
Exit RunSampleWithFriend(const std::string& script, platform::testing::TempDir& dir) {
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/" + script;
    // The script names the storage relative to the working folder, and the pictures are written
    // there too. Links to the two storage folders inside the run's folder serve both needs.
    // Creating a link that already exists throws, so this function can be used once per temporary
    // folder; a test that needs a second run on the same folder calls RunTessel itself.
    std::filesystem::create_directories(dir.Path() / "samples");
    for (const char* storage : {"device-friend", "device-neighbour"}) {
        std::filesystem::create_directory_symlink(
            std::filesystem::path(TESSEL_SOURCE_DIR) / "samples" / storage, dir.Path() / "samples" / storage);
    }
    return RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
}

// The "[Rabbits]" lines a device logged for its own rabbit ("(this device)"), in order; `device` is
// the runner's tag of that device ("tessel" for the sample user).
std::vector<std::string> OwnRabbitLines(const std::string& output, const std::string& device) {
    // Three things must be on the line: the device's tag, the `[Rabbits]` prefix and the mark for
    // the device's own rabbit. Every device lists all rabbits it knows, so without the last
    // condition the rabbits of the others would be counted too. Tests index into the result and
    // therefore check its size first.
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find("[" + device + "]") != std::string::npos &&
            line.find("[Rabbits]") != std::string::npos && line.find("(this device)") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

double MetresFromTheCamera(const std::string& rabbitLine) {
    std::smatch found;
    if (!std::regex_search(rabbitLine, found, std::regex(R"(([0-9.]+) m from the camera)"))) {
        // Records a failure and goes on, as this function returns a value and cannot use a fatal
        // assertion. The -1 returned would pass a check for an upper limit, but the test has
        // already failed by then.
        ADD_FAILURE() << "no distance in " << rabbitLine;
        return -1.0;
    }
    return std::stod(found[1].str());
}

// The script logs a message twelve seconds after the start and then lists the rabbits. Looking at
// the part after that message leaves exactly one line about the user's own rabbit, and the
// distance in it must lie between 0.95 and 1.35 m.
TEST(TesselRunner, ThePetCompanySampleEndsWithTheRabbitAboutAMetreFromTheUserFacingThem) {
    platform::testing::TempDir dir("runner-pet-company");
    Exit run = RunSampleWithFriend("pet-company.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("making and executing path in one go!"));
    const std::string after = run.output.substr(run.output.find("twelve seconds after the start"));
    const std::vector<std::string> mine = OwnRabbitLines(after, "tessel");
    ASSERT_EQ(mine.size(), 1u) << after;
    EXPECT_THAT(mine[0], HasSubstr("facing it"));
    const double metres = MetresFromTheCamera(mine[0]);
    EXPECT_GE(metres, 0.95);
    EXPECT_LE(metres, 1.35) << "within the stopping distance of a metre away";
    EXPECT_TRUE(dir.Exists("pet-friend.png"));
}

// The runner's commands reach the rabbit as spoken words would: each is taken, the hop shows as the
// hop action, the growth as a quarter more scale, and the basket pose is pictured.
TEST(TesselRunner, ThePetCommandsSampleHopsGrowsRunsAroundAndPosesWithTheBasket) {
    platform::testing::TempDir dir("runner-pet-commands");
    Exit run = RunSampleWithFriend("pet-commands.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    for (const char* command : {"HOP", "GROW", "RUN_AROUND", "HAPPY_EASTER"}) {
        EXPECT_THAT(run.output, HasSubstr(std::string("took the command ") + command)) << command;
    }
    const std::vector<std::string> mine = OwnRabbitLines(run.output, "tessel");
    // The script lists the rabbits six times, and the index tells the moment: 0 before any
    // command, 1 while hopping, 2 after growing, 3 while running around and 5 for the pose. The
    // blanks around `action 4` keep it from matching a longer number. The scale goes from 1.00 to
    // 1.25 and must still be 1.25 at the end, so later commands leave the growth alone.
    ASSERT_EQ(mine.size(), 6u) << run.output;
    EXPECT_THAT(mine[0], HasSubstr(" scale 1.00"));
    EXPECT_THAT(mine[1], HasSubstr(" action 4 ")) << "hopping";
    EXPECT_THAT(mine[2], HasSubstr(" scale 1.25"));
    // Compared with the listing before it and not with a fixed distance, because where the rabbit
    // stands when it sets off is not fixed. Half a metre is more than it would shift by turning on
    // the spot.
    EXPECT_GT(MetresFromTheCamera(mine[3]), MetresFromTheCamera(mine[2]) + 0.5) << "running off";
    EXPECT_THAT(mine[5], HasSubstr(" scale 1.25"));
    EXPECT_LE(MetresFromTheCamera(mine[5]), 2.0) << "back with the user for the pose";
    EXPECT_THAT(run.output, HasSubstr("in stop doing everything"));
    EXPECT_TRUE(dir.Exists("pet-basket.png"));
}

// Typed words reach the rabbit as spoken ones: "hop" makes it hop, "grow" a quarter bigger, "follow"
// turns the follow marker on and the rabbit walks after it when the user turns, "stop" hides the
// marker again.
TEST(TesselRunner, ThePetSpeechTypedSampleHopsGrowsFollowsAndStops) {
    platform::testing::TempDir dir("runner-pet-speech-typed");
    Exit run = RunSampleWithFriend("pet-speech-typed.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    // The marker is expected twice in the tree, first visible and then with the inactive mark,
    // each after the word that causes it. That it is the word and not a timeout follows from the
    // order of the list.
    ExpectInOrder(run.output, {"[Pet] typed \"hop\"", "pet-speech-typed.png", "[Pet] typed \"grow\"",
                               "[Pet] typed \"follow\"", "    FollowMe (FollowMeReticle)",
                               "[Pet] typed \"stop\"", "    FollowMe [inactive] (FollowMeReticle)"});
    const std::vector<std::string> mine = OwnRabbitLines(run.output, "tessel");
    ASSERT_EQ(mine.size(), 5u) << run.output;
    EXPECT_THAT(mine[1], HasSubstr(" action 4 ")) << "hopping";
    EXPECT_THAT(mine[2], HasSubstr(" scale 1.25"));
    // Takes the 22 characters from ` at (` on, just the length of ` at (0.00, 0.00, 0.00)`. A
    // position with longer numbers is cut there, which is enough to tell whether the rabbit has
    // moved.
    const auto placeOf = [](const std::string& line) { return line.substr(line.find(" at ("), 22); };
    EXPECT_NE(placeOf(mine[3]), placeOf(mine[2])) << "walking after the marker";
    EXPECT_TRUE(dir.Exists("pet-speech-typed.png"));
}

// The record button in the headset: the press starts a recording, the user's "hop" ends it two
// seconds after the voice stops, the panel shows what it does and heard, and the rabbit hops.
TEST(TesselRunner, ThePetSpeechSampleRecordsHopAndTheRabbitHops) {
    platform::testing::TempDir dir("runner-pet-speech");
    Exit run = RunSampleWithFriend("pet-speech.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    // The text `Listening...Thinking...` is one reading of the panel: the second state is added to
    // the first before the heard word takes their place. The picture is taken between the spoken
    // word and the detected end, so it shows the panel while it is still recording.
    ExpectInOrder(run.output,
                  {"Pointer click RecordButton", "[Speech] said \"hop\"", "pet-speech-listening.png",
                   "Stopped talking detected", "reads \"Listening...Thinking...\"", "reads \"hop\""});
    const std::vector<std::string> mine = OwnRabbitLines(run.output, "tessel");
    // One listing before and one after the recording. The first has to exist so that the second,
    // at index 1, is the one taken after the word was heard.
    ASSERT_EQ(mine.size(), 2u) << run.output;
    EXPECT_THAT(mine[1], HasSubstr(" action 4 ")) << "hopping";
    EXPECT_TRUE(dir.Exists("pet-speech-listening.png"));
}

// The phone's main scene: the welcome card pressed away, the talk button held while "hop" is heard,
// and the rabbit hops; upright, the phone takes its portrait layout; run again with the recogniser
// refused, the banner says so.
TEST(TesselRunner, ThePetSpeechPhoneSampleHoldsTheTalkButtonWhileHopIsHeardAndTheRabbitHops) {
    platform::testing::TempDir dir("runner-pet-speech-phone");
    Exit run = RunSampleWithFriend("pet-speech-phone.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    // The talk button is entered before the results come in and its click is logged after them,
    // because the click is completed when the button is let go. The screen goes to 720 by 1280 and
    // back to 1280 by 720 within the run, so the layout has to follow in both directions. The
    // banner's text is compared up to the middle of a word and the rest is left open.
    ExpectInOrder(run.output,
                  {"[Speech] device on", "[Speech] auth Authorized", "Pointer click StartButton",
                   "[Rabbits] MurmelhopRabbit", "Pointer enter PushToTalkButton", "[Speech] partial hop",
                   "[Speech] final hop", "pet-speech-phone-landscape.png", "Pointer click PushToTalkButton",
                   "tessel: screen 720x1280", "pet-speech-phone.png", "tessel: screen 1280x720",
                   "[Pet] typed \"name\"", "pet-speech-phone-naming.png", "[Speech] auth Denied",
                   "[Speech] banner: Looks like we don", "pet-speech-phone-denied.png"});
    const std::vector<std::string> mine = OwnRabbitLines(run.output, "tessel");
    // At least two listings are required and not an exact number, as the script goes on to other
    // things after the hop. The check is there to make index 1 valid.
    ASSERT_GE(mine.size(), 2u) << run.output;
    EXPECT_THAT(mine[1], HasSubstr(" action 4 ")) << "hopping";
    for (const char* picture : {"pet-speech-phone.png", "pet-speech-phone-landscape.png",
                                "pet-speech-phone-naming.png", "pet-speech-phone-denied.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// The phone's first launch: the title, the introduction's pages, the permissions asked and granted,
// the fade into the main scene, and the rabbit hopping at the held talk button's "hop".
TEST(TesselRunner, ThePhoneTitleSampleWalksTheFirstLaunchIntoTheMainScene) {
    platform::testing::TempDir dir("runner-phone-title");
    Exit run = RunSampleWithFriend("phone-title.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    // The permissions button is pressed twice. The first press starts the questions, and after the
    // flow is done the second one leads into the main scene. The rabbit must be there before the
    // talk button is pressed, or the word would have nobody to reach.
    ExpectInOrder(run.output,
                  {"active scene is now 'PhoneTitle'", "tessel: screen 720x1280", "phone-title.png",
                   "Pointer click StartButton", "Checking can show with False", "Pointer click NextButton",
                   "phone-intro.png", "Pointer click IntroDoneButton", "phone-permissions.png",
                   "Pointer click PermissionsButton", "Auth flow done!", "Pointer click PermissionsButton",
                   "active scene is now 'MainScene'", "[Rabbits] MurmelhopRabbit",
                   "Pointer click PushToTalkButton", "phone-main.png"});
    const std::vector<std::string> mine = OwnRabbitLines(run.output, "tessel");
    ASSERT_EQ(mine.size(), 2u) << run.output;
    EXPECT_THAT(mine[1], HasSubstr(" action 4 ")) << "hopping";
    for (const char* picture :
         {"phone-title.png", "phone-intro.png", "phone-permissions.png", "phone-main.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// A carrot thrown without a swipe goes through its states on the user's device, the word "red"
// shows in red letters, and the carrot is removed after its lifetime; then the panel's carrot button
// fills the launch pad and the launch object throws the carrot, which the rabbit runs after.
TEST(TesselRunner, ThePetThrowSampleFollowsTheCarrotsStatesShowsTheRedWordAndThrowsFromThePanel) {
    platform::testing::TempDir dir("runner-pet-throw");
    Exit run = RunSampleWithFriend("pet-throw.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    // The carrot's states are listed from Thrown to Destroying, with the red word shown in between
    // while it waits. Thrown appears a second time after the click on the launch object, which is
    // the second way of throwing that this sample covers.
    ExpectInOrder(run.output,
                  {"[Pet] threw a Carrot", "Throwing but no swipe info...", "[Pet] Carrot is Thrown",
                   "[Pet] Carrot is Available", "[Pet] Carrot is WaitingToSleep",
                   "[Pet] the word red (a colour) in 3 letters", "pet-word.png", "[Pet] Carrot is Destroying",
                   "the carrot's lifetime is over", "Pointer click CarrotButton", "pet-launchpad.png",
                   "Pointer click LaunchObject", "[Pet] Carrot is Thrown", "in stop doing everything"});
    const size_t over = run.output.find("the carrot's lifetime is over");
    ASSERT_NE(over, std::string::npos);
    // The part up to the end of the first carrot's life. Within it, a state must have been logged
    // once: first and last occurrence coincide. Logging the state in every frame instead of on a
    // change would break this.
    const std::string first = run.output.substr(0, over);
    for (const char* state : {"is Thrown", "is Available"}) {
        const std::string line = std::string("[Pet] Carrot ") + state;
        EXPECT_EQ(first.find(line), first.rfind(line)) << "one line per change: " << state;
    }
    const size_t clicked = run.output.find("Pointer click CarrotButton");
    // The pattern starts with a line break and two blanks, the form of an entity at the top level
    // of the tree, so that log lines which mention a carrot do not match. The range ends before
    // the panel throws its own carrot.
    EXPECT_THAT(run.output.substr(over, clicked - over), ::testing::Not(HasSubstr("\n  Carrot (Clone)")))
        << "the tree has no carrot";
    // The message about the missing swipe is expected for the first throw and must not come back
    // after the button is pressed. This separates the two kinds of throw, which otherwise log the
    // same states.
    EXPECT_THAT(run.output.substr(clicked), ::testing::Not(HasSubstr("Throwing but no swipe info...")))
        << "the launch object throws with a swipe";
    EXPECT_TRUE(dir.Exists("pet-word.png"));
    EXPECT_TRUE(dir.Exists("pet-launchpad.png"));
    ExpectTheRabbitFetchedTheCarrotAndTheToy(run.output, dir);
}

// Dressing the rabbit up from the panel: the stand goes up, two skins on and the first hat, saved to
// "player.json"; a second run with the same data folder starts the rabbit with them.
TEST(TesselRunner, ThePetDressupSampleSavesTheNewLookAndTheNextVisitStartsWithIt) {
    platform::testing::TempDir dir("runner-pet-dressup");
    Exit run = RunSampleWithFriend("pet-dressup.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"Pointer click DressupButton", "Pointer click SkinNext",
                               "Pointer click SkinNext", "Pointer click HatNext", "pet-dressup.png",
                               "Pointer click SaveButton", "the choice is saved"});
    EXPECT_TRUE(dir.Exists("pet-dressup.png"));
    // The groups are the seed, which may be negative, the skin and the hat. The search takes the
    // first match in a text, so the part before the saving gives the look at the start and the
    // part after it the saved one.
    const std::regex saved(R"(\[Pet\] [^\n]*, seed (-?[0-9]+) \(skin ([0-9]+)\), hat ([^ ,]+))");
    const size_t done = run.output.find("the choice is saved");
    ASSERT_NE(done, std::string::npos);
    const std::string before = run.output.substr(0, done);
    const std::string after = run.output.substr(done);
    std::smatch was;
    std::smatch is;
    ASSERT_TRUE(std::regex_search(before, was, saved)) << before;
    ASSERT_TRUE(std::regex_search(after, is, saved)) << after;
    // The button is pressed twice and the skins wrap around after twelve: from skin 11, two steps
    // lead to skin 1. Comparing modulo 12 lets the test start from whatever skin the rabbit was
    // born with.
    EXPECT_EQ(std::stoi(is[2].str()), (std::stoi(was[2].str()) + 2) % 12) << "two skins further";
    EXPECT_EQ(is[3].str(), "1") << "the first hat of the wardrobe";
    const std::vector<std::string> own = OwnRabbitLines(after, "tessel");
    ASSERT_FALSE(own.empty());
    EXPECT_THAT(own.front(), HasSubstr("seed " + is[1].str() + " hat " + is[3].str()));
    EXPECT_THAT(after, Not(HasSubstr("MurmelhopDressupStand (Clone)"))) << "the stand goes on saving";

    const std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/pet-dressup.txt";
    // Runs the same script on the same data folder, directly and not through RunSampleWithFriend,
    // as the links to the storage folders exist already. The first look logged is the one read
    // from the saved file, before the script changes it again.
    Exit again =
        RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(again.code, 0) << again.output;
    std::smatch next;
    ASSERT_TRUE(std::regex_search(again.output, next, saved)) << again.output;
    EXPECT_EQ(next[1].str(), is[1].str()) << "the next visit starts with the saved seed";
    EXPECT_EQ(next[3].str(), is[3].str());
}

// The banner comes onto the pet's panel with the message's words and has gone by itself ten seconds
// later (eight words are read in 1 + 9 s).
TEST(TesselRunner, ThePetBannerSampleShowsTheMessageOnThePanelAndItGoesByItself) {
    platform::testing::TempDir dir("runner-pet-banner");
    Exit run = RunSampleWithFriend("pet-banner.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    // The script logs a message once the banner's time is over, and the output is split there. The
    // same words must be in the first part and absent from the second, where the tree is printed
    // again.
    const std::string shown = "reads \"Say a word and your rabbit hears it\"";
    const size_t gone = run.output.find("the banner has gone");
    ASSERT_NE(gone, std::string::npos);
    EXPECT_THAT(run.output.substr(0, gone), HasSubstr(shown));
    EXPECT_THAT(run.output.substr(gone), Not(HasSubstr(shown)));
    EXPECT_TRUE(dir.Exists("pet-banner.png"));
    EXPECT_TRUE(dir.Exists("pet-banner-gone.png"));
}

// Left idle after the birth, the user sees the name reminder on the panel after half a minute, and
// it goes by itself.
TEST(TesselRunner, ThePetReminderSampleShowsTheNameReminderAfterPlayAndIdleTimeAndItGoes) {
    platform::testing::TempDir dir("runner-pet-reminder");
    Exit run = RunSampleWithFriend("pet-reminder.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    const std::string shown = "reads \"Give your rabbit a name: press Start and say \"name\".\"";
    // The script's own message marks the moment after which the reminder must no longer be in the
    // tree. Its position is asserted because substr below would throw on a missing one.
    const size_t gone = run.output.find("the reminder has gone");
    ASSERT_NE(gone, std::string::npos);
    // The array takes plain pointers, hence c_str(); the string lives until the end of the test
    // and so outlives the call.
    ExpectInOrder(run.output,
                  {"Still have reminders who need to show", shown.c_str(), "the reminder has gone"});
    EXPECT_THAT(run.output.substr(gone), Not(HasSubstr(shown)));
    EXPECT_TRUE(dir.Exists("pet-reminder.png"));
    EXPECT_TRUE(dir.Exists("pet-reminder-gone.png"));
}

// The see-all list opens from the settings card, says "hop" for the user (the rabbit hops) and
// closes; the help switch and the mute switch answer the laser.
TEST(TesselRunner, ThePetPanelsSampleOpensTheSeeAllListSaysHopAndClosesIt) {
    platform::testing::TempDir dir("runner-pet-panels");
    Exit run = RunSampleWithFriend("pet-panels.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    // The hop is recognised by `tag Action action 4` after the list has closed, so choosing the
    // entry both closes the list and reaches the rabbit. The switches for help and mute are
    // pressed afterwards, which shows that the panel still answers once the list is gone.
    ExpectInOrder(run.output, {"Pointer click SeeAllButton", "pet-see-all.png", "Pointer click SayHop",
                               "the list has closed", "CommandsDropdown [inactive]", "tag Action action 4",
                               "Pointer click HelpButton", "pet-help.png", "Pointer click MuteSwitch",
                               "the pet is muted"});
    const size_t closed = run.output.find("the list has closed");
    ASSERT_NE(closed, std::string::npos);
    EXPECT_THAT(run.output.substr(closed), HasSubstr("SeeAllButton (platform.ui.RectTransform"))
        << "the button is back while the list is closed";
    for (const char* picture : {"pet-panels.png", "pet-see-all.png", "pet-help.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// The rabbit fetches in the home room: it takes the carrot from the launch pad's throw and hands it
// over in front of the user, then runs after the toy, carries it back and delivers it; 2 s later the
// toy is gone from the room.
void ExpectTheRabbitFetchedTheCarrotAndTheToy(const std::string& output, platform::testing::TempDir& dir) {
    const size_t thrown = output.find("Pointer click LaunchObject");
    ASSERT_NE(thrown, std::string::npos);
    // Everything before the first click on the launch object is dropped. In the throw sample a
    // carrot was thrown by hand earlier, and its states would otherwise match the first entries of
    // the list.
    const std::string fetch = output.substr(thrown);
    ExpectInOrder(fetch,
                  {"[Pet] Carrot is Available", "[Pet] Carrot is Landed", "carrying the carrot",
                   "[Pet] Carrot is Destroying", "the carrot is back", "Pointer click ToyButton",
                   "Pointer click LaunchObject", "[Pet] FetchToy is Thrown", "[Pet] FetchToy is Available",
                   "[Pet] FetchToy is Landed", "carrying the toy", "pet-fetch-carry.png",
                   "[Pet] FetchToy is Destroying", "the toy is back", "pet-fetch-back.png"});
    const size_t back = fetch.find("the toy is back");
    ASSERT_NE(back, std::string::npos);
    const std::vector<std::string> after = OwnRabbitLines(fetch.substr(back), "tessel");
    ASSERT_FALSE(after.empty());
    EXPECT_LE(MetresFromTheCamera(after.front()), 2.0) << after.front();
    // The tree is looked for after the message about the toy, because the output may contain
    // earlier trees in which the toy is still there. A distance of at most 2 m at the same point
    // shows that the rabbit brought the toy to the user and did not just drop it.
    const size_t tree = fetch.find("Scene 'Home'", back);
    ASSERT_NE(tree, std::string::npos);
    EXPECT_THAT(fetch.substr(tree), Not(HasSubstr("FetchToy (Clone)"))) << "removed after the delivery";
    EXPECT_TRUE(dir.Exists("pet-fetch-carry.png"));
    EXPECT_TRUE(dir.Exists("pet-fetch-back.png"));
}

// The friend stands on the other floor: the friend's rabbit jumps the gap on its way and ends within
// its stopping distance (and a margin) of a metre from the friend, and stays there.
TEST(TesselRunner, TheFriendWalkSampleJumpsTheGapAndEndsAboutAMetreFromTheFriend) {
    platform::testing::TempDir dir("runner-pet-friend-walk");
    Exit run = RunSampleWithFriend("pet-friend-walk.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[friend] [warning] >>> Following jump link."));
    const std::vector<std::string> samples = OwnRabbitLines(run.output, "friend");
    // The script lists the rabbit 27 times along its way, and the last two are used by index. That
    // the rabbit jumps has to show in at least one listing; which one depends on its pace. Two
    // readings at the end within 1.4 m show that it has arrived and stays, where one could be a
    // moment in passing.
    ASSERT_EQ(samples.size(), 27u) << run.output;
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](const std::string& line) {
        return line.find(" tag Jump ") != std::string::npos;
    })) << "no sample shows the jump";
    EXPECT_LE(MetresFromTheCamera(samples[25]), 1.4) << samples[25];
    EXPECT_LE(MetresFromTheCamera(samples[26]), 1.4) << samples[26];
}

// Three people: leaving removes every rabbit and hole from every device, no look is wiped, and a new
// start gives each person's rabbit back with the seed and hat it had.
TEST(TesselRunner, ThePetLeaveSampleLeavesNoRabbitBehindAndBringsEachBackWithItsLook) {
    platform::testing::TempDir dir("runner-pet-leave");
    Exit run = RunSampleWithFriend("pet-leave.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    const size_t ended = run.output.find("the pet has ended");
    const size_t again = run.output.find("the pet starts again");
    ASSERT_NE(ended, std::string::npos);
    ASSERT_NE(again, std::string::npos);
    // Three phases are cut apart at the script's messages: before the exit, after it and after the
    // new start. The looks are compared between the first and the third, and the second must hold
    // no rabbit and no hole.
    const std::string before = run.output.substr(0, ended);
    const std::string afterExit = run.output.substr(ended, again - ended);
    const std::string restarted = run.output.substr(again);
    for (const char* device : {"tessel", "friend", "neighbour"}) {
        SCOPED_TRACE(device);
        EXPECT_THAT(afterExit, HasSubstr(std::string("[") + device + "] [Rabbits] none"));
    }
    EXPECT_THAT(afterExit, Not(HasSubstr("MurmelhopRabbit (Clone)")));
    EXPECT_THAT(afterExit, Not(HasSubstr("MurmelhopHole (Clone)")));
    // Checked over the whole output: a look with the seed -1 in any listing would mean that
    // leaving had wiped what was stored.
    EXPECT_THAT(run.output, Not(HasSubstr(" seed -1 ")));

    // Each person's look before the exit, as its owner listed it, comes back after the new start on
    // every device.
    const std::regex look(R"(seed (-?[0-9]+) hat ([^ ]+))");
    // For each of the three people, the owner's own listing gives the seed and hat before and
    // after. Then the same pair is looked for on all three devices, so the loops check nine
    // combinations. A look that came back for its owner but did not reach the others would fail
    // here.
    for (const char* owner : {"tessel", "friend", "neighbour"}) {
        SCOPED_TRACE(owner);
        const std::vector<std::string> first = OwnRabbitLines(before, owner);
        const std::vector<std::string> second = OwnRabbitLines(restarted, owner);
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        std::smatch was;
        std::smatch is;
        ASSERT_TRUE(std::regex_search(first[0], was, look));
        ASSERT_TRUE(std::regex_search(second[0], is, look));
        EXPECT_EQ(is[1].str(), was[1].str()) << "the saved seed";
        EXPECT_EQ(is[2].str(), was[2].str()) << "the saved hat";
        const std::string shown = "seed " + was[1].str() + " hat " + was[2].str();
        for (const char* viewer : {"tessel", "friend", "neighbour"}) {
            std::istringstream lines(restarted);
            int rabbits = 0;
            int matching = 0;
            for (std::string line; std::getline(lines, line);) {
                if (line.find(std::string("[") + viewer + "] [Rabbits]") != std::string::npos) {
                    ++rabbits;
                    // The comparison yields 0 or 1 and is added as a number. At least one match is
                    // asked for and not exactly one, which allows for two people with the same
                    // seed and hat, while the count of three rabbits stays exact.
                    matching += line.find(shown) != std::string::npos;
                }
            }
            EXPECT_EQ(rabbits, 3) << viewer << ": one rabbit per person";
            EXPECT_GE(matching, 1) << viewer << " shows " << shown;
        }
    }
    // At least two different hats were worn before the exit, so the comparison above is not
    // satisfied by everyone simply having the same default.
    EXPECT_THAT(before, HasSubstr(" hat 2"));
    EXPECT_THAT(before, HasSubstr(" hat 1"));
}

TEST(TesselRunner, TheChessTwoSampleSendsEachMoveToTheOtherTableAndEndsByConcession) {
    platform::testing::TempDir dir("runner-chess-two");
    Exit run = RunSampleWithFriend("chess-two.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    // The two devices describe the same game from their own seats. The friend's record shows the
    // first move and the user's the reply, so moves travel in both directions. After the
    // concession each side has its own wording for the same end. The order of the lines is not
    // checked.
    for (const std::string line : {
             "[friend] [Chess] Black seat, PlayerVsPlayer, game \"1. e4 \", panel -1",
             "[tessel] [Chess] White seat, PlayerVsPlayer, game \"1. e4 e5 \", panel -1",
             "[tessel] [Chess] White seat, PlayerVsPlayer, game \"1. e4 e5 \", panel 1: You win! Your "
             "opponent "
             "conceded!",
             "[friend] [Chess] Black seat, PlayerVsPlayer, game \"1. e4 e5 \", panel 1: You lose! You "
             "Conceded!",
         }) {
        EXPECT_THAT(run.output, HasSubstr(line));
    }
    EXPECT_TRUE(dir.Exists("chess-two.png"));
}

TEST(TesselRunner, TheTvSampleOpensACategoryByPointerAndPlaysTheNextVideoWhenOneEnds) {
    platform::testing::TempDir dir("runner-tv");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/tv.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // Opening a category changes the list but leaves the video that is on as it was, paused at 0.0
    // s. Once the first title of the new category ends, the next in its list starts by itself, and
    // no click stands between the two in the expected order.
    const char* const lines[] = {
        "tv: category Music, on now \"Brass Band Concert\" paused at 0.0 s, list: Brass Band Concert",
        "Pointer click Gardening",
        "tv: category Gardening, on now \"Brass Band Concert\" paused at 0.0 s, list: Roses in June | Brass "
        "Band "
        "Concert",
        "The TV opens \"Roses in June\"",
        "tv: category Gardening, on now \"Roses in June\" playing",
        "The TV opens \"Brass Band Concert\"",
        "tv: category Gardening, on now \"Brass Band Concert\" playing",
    };
    ExpectInOrder(run.output, lines);
    EXPECT_TRUE(dir.Exists("tv-list.png"));
}

TEST(TesselRunner, TheRoomObjectsSampleOpensTheCarouselFromAnObjectAndTheBackButtonClosesIt) {
    platform::testing::TempDir dir("runner-room-objects");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/room-objects.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // Two objects open the same carousel with different contents, three panels and then one.
    // Between them the back button has to close the carousel first, and only after that does it
    // act on the quick menu.
    const char* const lines[] = {
        "Pointer click RoomObject_Travel",
        "carousel: open, title Trips around the world, 3 panels",
        "carousel: closed",
        "the back button stepped out of the carousel, then toggled the quick menu",
        "Pointer click RoomObject_MIRT",
        "carousel: open, title About us, 1 panels: Welcome to Tessel",
    };
    ExpectInOrder(run.output, lines);
    for (const char* picture : {"room-objects.png", "area-label.png", "about-us.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// A click on the settings button in the ring has to be logged, and the picture of the settings at
// the family wall shows that the script came to its end there.
TEST(TesselRunner, TheQuickMenuSampleOpensTheSettingsPanelFromItsRingAtTheFamilyWall) {
    platform::testing::TempDir dir("runner-quick-menu");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/quick-menu.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Pointer click SettingsBtn"));
    EXPECT_TRUE(dir.Exists("quick-menu.png"));
    EXPECT_TRUE(dir.Exists("settings-family.png"));
}

TEST(TesselRunner, TheTweakerSampleWritesThePickedValueAndItsProfileComesBack) {
    platform::testing::TempDir dir("runner-tweaker");
    const std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/tweaker.txt";
    const std::string data = (dir.Path() / "data").string();
    Exit run = RunTessel("--script " + sample + " --data-dir " + data, dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    const char* const lines[] = {
        "active scene is now 'TweakerTest'",
        "[Tweaker] FieldName: EnumVal; Value: Crazy; Type: TweakValueSourceObject.TestValEnum",
        "[Tweaker] FieldName: IntVal; Value: 5; Type: Int32",
        "[Tweaker] Saved profile demo",
    };
    ExpectInOrder(run.output, lines);
    for (const char* picture : {"tweaker.png", "tweaker-choices.png", "tweaker-more.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "KFTweaker_Latest_demo.json"));

    // A second process works on the same data folder. It reports the value before loading, Wacky,
    // and after loading, Crazy. The first reading proves that the saved profile is not applied by
    // itself at the start, and that the later value comes from the loaded file.
    dir.Write("reload.txt",
              "scene TweakerTest\nwait 0.5\ntweaker state\ntweaker load demo latest\ntweaker state\n");
    Exit reload =
        RunTessel("--script " + (dir.Path() / "reload.txt").string() + " --data-dir " + data, dir.Path());
    EXPECT_EQ(reload.code, 0) << reload.output;
    const char* const reloaded[] = {
        "[Tweaker] FieldName: EnumVal; Value: Wacky;",
        "[Tweaker] Loaded profile demo",
        "[Tweaker] FieldName: EnumVal; Value: Crazy;",
    };
    // The order matters here: both values are printed by the same command, and what lies between
    // them is the loading of the profile.
    ExpectInOrder(reload.output, reloaded);
}

TEST(TesselRunner, ThePermissionsSampleAsksInTurnAndSendsTheRefusalToTheSettings) {
    platform::testing::TempDir dir("runner-permissions");
    const std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/permissions.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // One permission is refused and the sequence still goes on to the next, so a refusal does not
    // end the flow. When all have been asked, the button leads to the settings, and the opened
    // settings page is counted once.
    const char* const lines[] = {
        "active scene is now 'Permissions'",
        "Starting sequence with perms: 3",
        "Choosing perm: BWCameraPermissions",
        "Got perm callback for: BWCameraPermissions with result: False",
        "Choosing perm: BWLocationWhileUsingPermissions",
        "Got perm callback for: BWLocationWhileUsingPermissions with result: True",
        "Auth flow done!",
        "Go to Settings",
        "settings page opened 1 time(s)",
    };
    ExpectInOrder(run.output, lines);
    EXPECT_TRUE(dir.Exists("permissions.png"));
    EXPECT_TRUE(dir.Exists("permissions-denied.png"));

    // Granting everything, the button reads "Next" and a last press opens the home scene.
    std::ifstream in(sample);
    // The extra brackets around the first argument keep the compiler from reading this line as the
    // declaration of a function.
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Takes the sample and removes the stretch from its first `permissions request` up to the line
    // that opens the scene, which is where the refusal is prepared. What is left is the same
    // script with everything granted. If the sample loses either text, the edit fails, so the two
    // files belong together.
    script.replace(script.find("permissions request"),
                   script.find("scene Permissions") - script.find("permissions request"), "");
    dir.Write("granted.txt", script);
    // A separate data folder keeps the answers of the first run away, which might otherwise count
    // as given. The settings page must not be opened at all this time.
    Exit granted = RunTessel("--script " + (dir.Path() / "granted.txt").string() + " --data-dir " +
                                 (dir.Path() / "data2").string(),
                             dir.Path());
    EXPECT_EQ(granted.code, 0) << granted.output;
    const char* const grantedLines[] = {"Auth flow done!", "Next", "active scene is now 'Home'",
                                        "settings page opened 0 time(s)"};
    ExpectInOrder(granted.output, grantedLines);
}

TEST(TesselRunner, TheMetadataSampleLogsTheVideosDirectories) {
    platform::testing::TempDir dir("runner-metadata");
    const std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/metadata.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // The format is compared by its first names and the codec is left open, so another sample
    // video in the same kind of container would still pass. The first line describes the file as a
    // whole, the second its video stream.
    const char* const lines[] = {"[Container] Format = mov,mp4", "[Stream 0 (video)] Codec = "};
    ExpectInOrder(run.output, lines);
}

TEST(TesselRunner, ThePorchTvSamplePlaysTheHealthCornersVideoOnThePorchTv) {
    platform::testing::TempDir dir("runner-porch-tv");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/porch-tv.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // The title in the carousel's only panel is the one that then plays, which links the click on
    // the object to the video. That it plays on the porch and not on the main set is checked by
    // the separate text below.
    const char* const lines[] = {
        "Pointer click RoomObject_Wellness",
        "carousel: open, title Wellness, 1 panels: Gentle Morning Stretch",
        "on now \"Gentle Morning Stretch\" playing",
    };
    ExpectInOrder(run.output, lines);
    EXPECT_THAT(run.output, HasSubstr("on the porch TV"));
    EXPECT_TRUE(dir.Exists("porch-tv.png"));
}

// The backdrop picked is kept in the data folder: a second run starts at the ocean.
TEST(TesselRunner, TheBackdropsSamplePicksTheOceanBehindAFadeKeepsItAndStartsGuidedBreathing) {
    platform::testing::TempDir dir("runner-backdrops");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/backdrops.txt";
    std::string args = "--script " + sample + " --data-dir " + (dir.Path() / "data").string();
    // The same arguments are used for both runs, data folder included. In the first the folder is
    // new and the room starts at the meadow; the load of the ocean has to fall before the fade in
    // the log. In the second run the script picks the ocean again, and since it is already there
    // nothing may be loaded.
    Exit first = RunTessel(args, dir.Path());
    EXPECT_EQ(first.code, 0) << first.output;
    const char* const firstLines[] = {
        "Backdrop at start: Meadow",
        "Pointer click Ocean",
        "Loading Backdrop: Ocean",
        "Fade out",
        "Fade in",
        "Pointer click Cairn",
        "Guided breathing on, narration playing: BreathingNarration",
        "Navi",
    };
    ExpectInOrder(first.output, firstLines);
    EXPECT_TRUE(dir.Exists("backdrop-ocean.png"));
    EXPECT_TRUE(dir.Exists("breathing.png"));

    Exit second = RunTessel(args, dir.Path());
    EXPECT_EQ(second.code, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("Backdrop at start: Ocean"));
    EXPECT_THAT(second.output, Not(HasSubstr("Loading Backdrop: Ocean"))) << "the ocean is already there";
}

// The sample media served on loopback: the first Travel video downloads, then plays from its file.
TEST(TesselRunner, TheDownloadSampleDownloadsAVideoShowsItsProgressAndPlaysTheLocalFile) {
    platform::testing::TempDir dir("runner-download");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/download.txt";
    Exit run = RunTessel(
        "--media-server --script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // The download is listed twice under the same id, first running and then successful at 100%.
    // The video is loaded after that, from a local path, and the file must be in the data folder
    // at the end.
    const char* const lines[] = {
        "downloads: 1 listed: Swiss Alps id 1 Running",
        "Download line: Downloading: Swiss Alps - ",
        "downloads: 1 listed: Swiss Alps id 1 Successful 100%",
        "VideoToLoad is local and destination path is ",
    };
    ExpectInOrder(run.output, lines);
    EXPECT_TRUE(dir.Exists("download.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "alps.mp4"));
}

TEST(TesselRunner, TheSharedVideosSampleGivesTheJoiningFriendTheHostsFamilyVideos) {
    platform::testing::TempDir dir("runner-shared-videos");
    // The helper links the storage of the friend and the neighbour, but this script also needs the
    // portal's media, so that link is made here first. The helper's own creation of the `samples`
    // folder accepts that it exists already.
    std::filesystem::create_directories(dir.Path() / "samples");
    std::filesystem::create_directory_symlink(std::filesystem::path(TESSEL_SOURCE_DIR) / "samples/portal",
                                              dir.Path() / "samples/portal");
    Exit run = RunSampleWithFriend("shared-videos.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    const char* const lines[] = {
        "[tessel] photowall: 1 uploaded videos, 0 uploaded VR videos",
        "Grandma's 80th birthday",
        "[friend] tv: category",
    };
    ExpectInOrder(run.output, lines);
    EXPECT_THAT(run.output, HasSubstr("categories: Music | Gardening | My Videos"));
    EXPECT_TRUE(dir.Exists("guest-tv.png"));
}

TEST(TesselRunner, TheCheckersTwoSampleSendsEveryClickToTheOtherTableAndEndsByConcession) {
    platform::testing::TempDir dir("runner-checkers-two");
    Exit run = RunSampleWithFriend("checkers-two.txt", dir);
    EXPECT_EQ(run.code, 0) << run.output;
    // The two tables report the same state from opposite seats. After the concession the winner
    // and the loser get different texts, and the turn stays where it was, with White on both
    // sides.
    const char* const expected[] = {
        "[friend] checkers: seat Black, game state 1, turn Black, panel -1",
        "[tessel] checkers: seat White, game state 1, turn White, panel -1",
        "[tessel] checkers: seat White, game state 1, turn White, panel 1: You win! Your opponent conceded!",
        "[friend] checkers: seat Black, game state 1, turn White, panel 1: You lose! Now's the time to take "
        "revenge!",
    };
    ExpectInOrder(run.output, expected);
    // Both tables hold the same pieces after the two moves.
    EXPECT_THAT(run.output, ::testing::ContainsRegex("\\[tessel\\] checkers: pieces[^\n]* 42@35"));
    EXPECT_THAT(run.output, ::testing::ContainsRegex("\\[friend\\] checkers: pieces[^\n]* 17@26"));
    EXPECT_TRUE(dir.Exists("checkers-two.png"));
}

TEST(TesselRunner, TheHomeScreenshotSampleWritesPicturesOfTheView) {
    platform::testing::TempDir dir("runner-home-shot");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/home-screenshot.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // The picture's full path is logged even though the script can name it relative to the working
    // folder. Without a `screen` command the size is 1280 by 720.
    EXPECT_THAT(run.output,
                HasSubstr("tessel: screenshot " + (dir.Path() / "home.png").string() + " (1280x720)"));
    auto picture = platform::media::ImageCodec::DecodeFile((dir.Path() / "home.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1280);
    EXPECT_TRUE(dir.Exists("home-left.png"));

    EXPECT_THAT(RunTessel("--help").output, HasSubstr("screenshot FILE.png"));
    // An unreadable font ends the program with an error even when no frame would be run, so the
    // font is checked when the program starts and not when the first text is drawn.
    Exit badFont = RunTessel("--font /nonexistent.ttf --seconds 0");
    EXPECT_NE(badFont.code, 0);
    EXPECT_THAT(badFont.output, HasSubstr("not a readable TrueType font: /nonexistent.ttf"));
}

TEST(TesselRunner, TheCheckersSampleDealsCapturesOntoThePileAndCrowns) {
    platform::testing::TempDir dir("runner-checkers");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/checkers-table.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // An entry such as `42@35` names a piece and its square. In the deal the two numbers are
    // equal, as in `1@1`, so later differences show what has moved. Piece 40 ends as `40@1k` on
    // the far row, where the `k` goes with the crown that is reported as shown. One capture takes
    // the white pile from 9 to 10.
    for (const char* line :
         {"Pointer click WhiteToggle",
          "checkers: pieces 1@1 3@3 5@5 7@7 8@8 10@10 12@12 14@14 17@17 19@19 21@21 23@23 62@62 60@60 58@58 "
          "56@56 "
          "55@55 53@53 51@51 49@49 46@46 44@44 42@42 40@40",
          "checkers: captured Black pieces on the White pile: 9, captured White pieces on the Black pile: 10",
          "Pointer click Checker40", "Pointer click Square1", "checkers: pieces 40@1k 42@35 3@12 5@5",
          "checkers: crowns shown: 40",
          "checkers: captured Black pieces on the White pile: 10, captured White pieces on the Black pile: "
          "10"}) {
        EXPECT_THAT(run.output, HasSubstr(line));
    }
    EXPECT_TRUE(dir.Exists("checkers-deal.png"));
    EXPECT_TRUE(dir.Exists("checkers-capture.png"));
}

TEST(TesselRunner, TheToolkitSampleLogsTheCounterSwipesTapsAndTheProfilerTable) {
    platform::testing::TempDir dir("runner-toolkit");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/toolkit-tools.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // A frame of simulated time at 72 a second lasts 1/72 s, or 13.9 ms, so the counter's figures
    // are exact on any machine. The total time in the profiler's table is real time, and so that
    // line is compared only up to the start of its figures.
    for (const char* line :
         {"tessel: active scene is now 'ToolkitTest'", "FPS 72.0, average 0.0, slowest frame 13.9 ms",
          "Swipe (1, 0)", "Swipe (0, 1)", "Tap at (200, 200)", "Tap at (300, 550)",
          "|       Key       |       Num Calls       |       Total Time       |       Max Time       |",
          "|       ToolkitTest.Update       |       "}) {
        EXPECT_THAT(run.output, HasSubstr(line));
    }
    EXPECT_TRUE(dir.Exists("toolkit-flyers.png"));

    // A scene that does not exist ends the run with an error that names the script and the line,
    // as for other bad lines.
    auto script = dir.WriteFile("nowhere.txt", "wait 0.1\nscene Nowhere\n");
    Exit unknown =
        RunTessel("--script " + script.string() + " --data-dir " + (dir.Path() / "data2").string());
    EXPECT_NE(unknown.code, 0);
    EXPECT_THAT(unknown.output, HasSubstr("nowhere.txt:2: no scene named 'Nowhere'"));
}

TEST(TesselRunner, TheTwoPeopleSampleRunsTheFriendsDeviceBesideTheFirstAndExitsZero) {
    platform::testing::TempDir dir("runner-two-people");
    // The script and the storage it mentions are given relative to the repository root, so that is
    // the working folder. The data folder lies in the temporary one, and the friend's data is
    // expected below it in `data/peers/friend`, apart from that of the first device.
    Exit run =
        RunTessel("--script samples/scripts/two-people.txt --data-dir " + (dir.Path() / "data").string(),
                  TESSEL_SOURCE_DIR);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[friend] tessel: starting device 'friend'"));
    EXPECT_THAT(run.output, HasSubstr("user tessel.friend)"));
    EXPECT_THAT(run.output, HasSubstr("[friend] Local-files mode is on"));
    EXPECT_THAT(run.output, HasSubstr("[tessel] both devices are up"));
    EXPECT_THAT(run.output, HasSubstr("[friend] tessel: removing device 'friend'"));
    // `tree` prints one tree per device, and each has this controller. A second occurrence after
    // the first therefore shows that the friend's device built its own scene.
    size_t firstTree = run.output.find("MultiplayerController");
    ASSERT_NE(firstTree, std::string::npos);
    EXPECT_NE(run.output.find("MultiplayerController", firstTree + 1), std::string::npos)
        << "a tree per device";
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "data/peers/friend"))
        << "the friend's own data folder";
    // Every log line names its device, also the lines of a text of several lines.
    EXPECT_THAT(run.output, HasSubstr("[tessel] Flat videos: "));
    EXPECT_THAT(RunTessel("--help").output, HasSubstr("peer add NAME [SHARED-STORAGE]"));
}

TEST(TesselRunner, TheSharedRoomSampleShowsTheFriendJoiningTheDevRoomAndLeaving) {
    platform::testing::TempDir dir("runner-shared-room");
    Exit run =
        RunTessel("--script samples/scripts/shared-room.txt --data-dir " + (dir.Path() / "data").string(),
                  TESSEL_SOURCE_DIR);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[friend] [Multiplayer] Joined relay room DEVROOM"));
    EXPECT_THAT(run.output, HasSubstr("[tessel] [Multiplayer] UserList is now tessel.demo|tessel.friend"));
    EXPECT_THAT(run.output, HasSubstr("[tessel] [Multiplayer] tessel.friend left the room"));
    // The line break at the end matters: without it the text would also match the earlier list
    // that goes on with the friend's name.
    EXPECT_THAT(run.output, HasSubstr("[tessel] [Multiplayer] UserList is now tessel.demo\n"));
    // The sample device's trees: with the friend in, its avatar and voice object; after, neither.
    size_t together = run.output.find("[tessel] two people share the room");
    size_t alone = run.output.find("[tessel] the friend has left");
    ASSERT_NE(together, std::string::npos);
    ASSERT_NE(alone, std::string::npos);
    // The output between the two messages shows the room with two people, and what follows the
    // second shows it with one. The same names are counted in both, so an avatar or voice object
    // that stays behind after the friend has left is found.
    std::string withFriend = run.output.substr(together, alone - together);
    std::string afterwards = run.output.substr(alone);
    EXPECT_THAT(withFriend, HasSubstr("  RemoteAvatar (Clone) ("));
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count(withFriend, "PhotonPlayerVoice (Clone)"), 2u) << "the sample user's and the friend's";
    EXPECT_EQ(count(afterwards, "RemoteAvatar (Clone)"), 0u);
    EXPECT_EQ(count(afterwards, "PhotonPlayerVoice (Clone)"), 1u) << "the sample user's own";
}

TEST(TesselRunner, TheDockLookSampleFansTheButtonsOutInTurnAndTravelTakesTheUserThere) {
    platform::testing::TempDir dir("runner-dock-look");
    const std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/dock-look.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // The panels come up one after the other, which the order of the four lines checks. After the
    // travel button is pressed the user's location changes to 3, and the panels must hide once the
    // user looks away and come back when they look again. The last two lines show that leaving a
    // video asks before it does so.
    const char* const lines[] = {
        "Look-activated panel EntertainmentBtn shows",
        "Look-activated panel FamilyBtn shows",
        "Look-activated panel HealthBtn shows",
        "Look-activated panel TravelBtn shows",
        "Pointer click TravelBtn",
        "tessel.demo (this device): EnvironmentLocation=3 ",
        "Look-activated panel EntertainmentBtn hides",
        "Look-activated panel TravelBtn hides",
        "Look-activated panel FamilyBtn shows",
        "Pointer click FamilyBtn",
        "NotificationPanel (",
        "reads \"Exit Video?\"",
    };
    ExpectInOrder(run.output, lines);
    for (const char* picture : {"dock-look.png", "dock-look-away.png", "dock-look-video.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

// The help canvas greets at each start, while the panel with the news is meant to stay away once
// it has been closed on this version. That takes two runs on the same data folder: the first
// closes the panel, the second just looks at the room.
TEST(TesselRunner,
     TheIntroductionsSampleGreetsWithTheHelpCanvasAndShowsWhatsNewOnlyUntilClosedOnThisVersion) {
    platform::testing::TempDir dir("runner-introductions");
    const std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/introductions.txt";
    const std::string args = "--script " + sample + " --data-dir " + (dir.Path() / "data").string();
    Exit first = RunTessel(args, dir.Path());
    ASSERT_EQ(first.code, 0) << first.output;
    const char* const lines[] = {
        "      HelpCanvas (",       "reads \"v1.4.2\"",          "      WhatsNewPanel (",
        "Pointer click RightArrow", "Pointer click CloseButton", "Pointer click CloseButton",
        "Pointer click HelpBtn",    "      HelpCanvas (",        "      WhatsNewPanel [inactive] (",
    };
    ExpectInOrder(first.output, lines);
    for (const char* picture :
         {"help-canvas.png", "whats-new-second.png", "introductions-closed.png", "help-again.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
    // Started again on the same data: a look at the room is all the second run does.
    const std::filesystem::path again = dir.Path() / "again.txt";
    // The stream is a temporary object and closes its file at the end of this statement, so the
    // script is complete on disk before the program reads it.
    std::ofstream(again) << "wait 3.5\ntree\nquit\n";
    Exit second =
        RunTessel("--script " + again.string() + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    ASSERT_EQ(second.code, 0) << second.output;
    const size_t tree = second.output.find("      HelpCanvas (");
    EXPECT_NE(tree, std::string::npos) << "the help canvas greets every start";
    EXPECT_NE(second.output.find("      WhatsNewPanel [inactive] ("), std::string::npos)
        << "what's new was closed on this version";
    // The panel is searched for in both forms: the inactive one has to be there and the visible
    // one must not, so it was not shown at any moment when the tree was printed.
    EXPECT_EQ(second.output.find("      WhatsNewPanel ("), std::string::npos) << second.output;
}

TEST(TesselRunner, TheGuidedTourSampleWalksThroughEveryStageAndItsQuitButtonLeavesTheRoomAsItWas) {
    platform::testing::TempDir dir("runner-guided-tour");
    const std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/guided-tour.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    // The stages of the tour are listed in the order in which it walks through them, up to the
    // board on the table. The quit button is pressed there, and the cleaning up must follow, with
    // the TV paused at 0.0 s as at the start.
    const char* const lines[] = {
        "Pointer click TourButton",
        "Guided tour: the TV demonstration starts",
        "Guided tour: the play/pause button is clicked",
        "Guided tour: the play/pause button is clicked",
        "Guided tour: the TV demonstration ends",
        "Guided tour: the list CategoriesPanel moves to 45",
        "Guided tour: the category Music opens",
        "Guided tour: the backdrop changes to Ocean",
        "Guided tour: RoomObject_Travel glows",
        "Guided tour: the health and wellness objects glow",
        "Guided tour: the bus ride starts",
        "Guided tour: the VR player's panel shows",
        "Guided tour: the bus ride pauses",
        "Guided tour: the bus ride ends",
        "Guided tour: the family portal clip plays on the TV",
        "Guided tour: the TV's own video is back",
        "Guided tour: a checkers board stands on the table",
        "Pointer click QuitButton",
        "Guided tour: the tour is cleaned up",
        "paused at 0.0 s",
    };
    const size_t end = ExpectInOrder(run.output, lines);
    EXPECT_EQ(run.output.find("Refused to open media path"), std::string::npos) << "the bus clip opens";
    // Searched from the last expected line on, since the board is rightly listed while the tour is
    // running. After the clean-up it may not appear again.
    EXPECT_EQ(run.output.find("TourCheckersBoard", end), std::string::npos) << "the board is gone";
    for (const char* picture : {"tour-welcome.png", "tour-glow.png", "tour-checkers.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

TEST(TesselRunner, TheControlsTutorialSampleStartsFromTheHelpCanvasAndItsNextButtonStepsItOn) {
    platform::testing::TempDir dir("runner-controls-tutorial");
    const std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/controls-tutorial.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    // The canvas appears in its visible form after the click on the help canvas' button and with
    // the inactive mark after Quit. The step text goes from 1 to 2 after a click on Next, so it is
    // the button and not the wait that moves it on.
    const char* const lines[] = {
        "Pointer click TutorialButton",
        "    TutorialCanvas (",
        "StageText (platform.ui.RectTransform, platform.ui.Text) at",
        "reads \"Step 1\"",
        "Pointer click NextButton",
        "reads \"Step 2\"",
        "Pointer click QuitButton",
        "    TutorialCanvas [inactive] (",
    };
    ExpectInOrder(run.output, lines);
    for (const char* picture : {"tutorial-step.png", "tutorial-next.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

TEST(TesselRunner, TheRoomFullSampleShowsTheRoomFullPanelFromTheInviteButtonAndItsOkButtonPutsItAway) {
    platform::testing::TempDir dir("runner-room-full");
    // The run gets an empty folder as its shared storage, so that nothing from the sample user's
    // storage plays a part in who is in the room.
    std::filesystem::create_directories(dir.Path() / "storage");
    const std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/room-full.txt";
    Exit run = RunTessel("--shared-storage " + (dir.Path() / "storage").string() + " --script " + sample +
                             " --data-dir " + (dir.Path() / "data").string(),
                         dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    // The label of the invite button has to agree with the names beside it: three names with `Full
    // 3/3`, two names with `2/3`. The panel about the full room opens from the invite button, and
    // its OK button is pressed last.
    const char* const lines[] = {
        "[anna] Pointer click AcceptButton",
        "[carla] Pointer click AcceptButton",
        "players: 'Invite Friends (Full 3/3)' buttons: carla [lead], bert [lead], anna [lead]",
        "[tessel] Pointer click anna",
        "players: 'Invite Friends (2/3)' buttons: bert [lead], anna [lead]",
        "[tessel] Pointer click InviteButton",
        "the invite flow found the room full",
        "RoomFullPanel (",
        "[tessel] Pointer click OkButton",
    };
    ExpectInOrder(run.output, lines);
    for (const char* picture :
         {"room-full-players.png", "player-options.png", "room-full.png", "room-full-closed.png"}) {
        EXPECT_TRUE(dir.Exists(picture)) << picture;
    }
}

TEST(TesselRunner, TheRoomListsSampleShowsAJoinRequestTheLobbysRoomsAndARejoin) {
    platform::testing::TempDir dir("runner-room-lists");
    Exit run =
        RunTessel("--script samples/scripts/room-lists.txt --data-dir " + (dir.Path() / "data").string(),
                  TESSEL_SOURCE_DIR);
    EXPECT_EQ(run.code, 0) << run.output;
    // Three devices take part, and the tag at the start of a line tells which one speaks: the user
    // who is asked, the friend who asks to join, and a visitor who reads the lobby and later
    // rejoins. Order is not checked, since the devices' lines mix.
    for (const std::string line : {
             "[tessel] room: notification 'Request to Join!': tessel.friend would like to join. [Allow / "
             "Deny]",
             "[friend] [Multiplayer] Private message is: Allow|DEVROOM",
             "[friend] room: notification 'Request Denied': tessel.demo did not accept your request to "
             "join. [Ok]",
             "[visitor] [Multiplayer] Connecting via refresh",
             "[visitor] room:   DEVROOM with 2/4 players",
             "[visitor] [Multiplayer] Joining or creating relay room family",
             "[visitor] [Multiplayer] Created platform room ",
             "[visitor] [Multiplayer] Connecting via rejoin",
             "[visitor] [Multiplayer] Relay state: InRoom Relay room: family CurrentPhotonRoomId: family",
         }) {
        EXPECT_THAT(run.output, HasSubstr(line));
    }
}

TEST(TesselRunner, TheSharedStateSampleShowsEachPersonsSeatReachingTheOther) {
    platform::testing::TempDir dir("runner-shared-state");
    Exit run =
        RunTessel("--script samples/scripts/shared-state.txt --data-dir " + (dir.Path() / "data").string(),
                  TESSEL_SOURCE_DIR);
    EXPECT_EQ(run.code, 0) << run.output;
    // Each state is checked on the other person's device: the friend's log shows the user on seat
    // 0, and the user's log shows the friend on seat 1. A value that was set locally but not sent
    // would not pass.
    EXPECT_THAT(run.output, HasSubstr("[friend] room DEVROOM (2 people): CurrentBreathState=false"));
    EXPECT_THAT(run.output, HasSubstr("[friend]   player 1 tessel.demo: EnvironmentLocation=1 "
                                      "EnvironmentPositionIndex=0"));
    EXPECT_THAT(run.output, HasSubstr("[tessel]   player 2 tessel.friend: EnvironmentLocation=1 "
                                      "EnvironmentPositionIndex=1"))
        << "the next free seat at the photo wall";
    // The click is made on one device, and the backdrop must load on both. The last line is from a
    // tree, which shows that the ocean is really there and not just announced.
    const char* const backdropLines[] = {
        "[tessel] Pointer click Ocean",
        "[tessel] Loading Backdrop: Ocean",
        "[friend] Loading Backdrop: Ocean",
        "[friend] room DEVROOM (2 people): CurrentBreathState=false EnvironmentType=4",
        "OceanBackdrop (Clone)",
    };
    ExpectInOrder(run.output, backdropLines);
    // The place in `goto` is checked by name, and an unknown one ends the run with an error. It
    // takes a script of one line, so no sample is needed.
    Exit unknown = RunTessel("--script " + dir.WriteFile("bad.txt", "goto Attic\n").string(), dir.Path());
    EXPECT_NE(unknown.code, 0);
    EXPECT_THAT(unknown.output, HasSubstr("no place named 'Attic'"));
}

// A command behind `peer NAME` runs on that person's device. The tag in the log shows whose camera
// was used, and the relative file name is still taken from the runner's working folder and not
// from the peer's data.
TEST(TesselRunner, APeersScreenshotIsTakenOnThatPeersDevice) {
    platform::testing::TempDir dir("runner-peer-shot");
    auto script = dir.WriteFile("script.txt", "peer add friend\nwait 1\npeer friend screenshot friend.png\n");
    Exit run = RunTessel("--script " + script.string() + " --data-dir " + (dir.Path() / "data").string(),
                         dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[friend] tessel: screenshot " + (dir.Path() / "friend.png").string() +
                                      " (1280x720)"));
    EXPECT_TRUE(platform::media::ImageCodec::DecodeFile((dir.Path() / "friend.png").string()));
}

TEST(TesselRunner, ABadPeerLineStopsTheRunnerBeforeAnythingRunsAndNamesTheLine) {
    platform::testing::TempDir dir("runner-bad-peer");
    struct Case {
        std::string script;
        std::string error;
    };
    // Load keeps track of the peers line by line: a name is unknown before its `add`, taken after
    // it and unknown again after its `remove`. The name `remove` is refused because it is a word
    // of the command itself, and `..` because a peer's name also becomes a folder below the data
    // folder. Errors in the inner command are passed on with `peer a:` in front.
    const Case cases[] = {
        {"peer nobody tree", ":1: no peer named 'nobody'"},
        {"peer add a\npeer add a", ":2: peer 'a' is there already"},
        {"peer add a\npeer a frobnicate", ":2: peer a: unknown command 'frobnicate'"},
        {"peer add a\npeer a wait soon", ":2: peer a: not a number of seconds: 'soon'"},
        {"peer add a /nonexistent/storage", ":1: shared storage folder not found: /nonexistent/storage"},
        {"peer add a\npeer remove a\npeer a tree", ":3: no peer named 'a'"},
        {"peer add remove", ":1: not a peer name: 'remove'"},
        {"peer add ..", ":1: not a peer name: '..'"},
        {"peer add a\npeer a peer add b", ":2: a peer cannot run peer commands"},
        {"peer remove", ":1: usage: peer add NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto script = dir.WriteFile("script.txt", c.script + "\n");
        Exit run = RunTessel("--script " + script.string() + " --data-dir " + (dir.Path() / "data").string());
        EXPECT_NE(run.code, 0);
        EXPECT_THAT(run.output, HasSubstr(script.string() + c.error));
        // Even the storage folder is checked before anything starts, so a script with a mistake in
        // a late peer line does not bring up the first device.
        EXPECT_THAT(run.output, ::testing::Not(HasSubstr("starting device")));
    }
}

TEST(TesselRunner, TheWalkSampleClicksTheFamilyHotspotAndThenAFrameOfTheWall) {
    platform::testing::TempDir dir("runner-walk");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/walk.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    // Entering and clicking the hotspot are separate lines, as the aim comes first and the press
    // later. The rig's place and yaw in the tree show that the walk ended on the seat, and from
    // there a click on a photo opens the viewer on the frame with the same number, 1.
    const char* const expected[] = {
        "Pointer enter Family",
        "Pointer click Family",
        // Seat 0 of the family wall, at floor height, facing the wall.
        "  CameraRig (platform.HeadsetRig, CameraController, PlatformController, Teleport) at "
        "(-4.00, 0.35, 0.80) yaw 270.0\n",
        "Pointer click WallPhoto1",
        "viewer open on frame 1",
    };
    ExpectInOrder(run.output, expected);
}

// The views whose headers declare them stand-ins for a class still to come.
std::set<std::string> StandInViews() {
    const char* const headers[] = {"app/seams/AppSeams.h", "pet/entry/PetSeams.h",
                                   "training/platform/seams/TrainingSeams.h",
                                   "training/minigames/MiniGameSeams.h"};
    // Finds a type whose first member is kSeamStatus with the value StandIn, written with or
    // without `public:` and the namespace. The second group is the type's name. The match is on
    // the source text, so a declaration that puts another member first is not recognised. `\s*`
    // lets the parts stand on different lines.
    const std::regex standIn(
        R"((struct|class) (\w+) \{\s*(public:\s*)?static constexpr (tessel::)?SeamStatus kSeamStatus =\s*(tessel::)?SeamStatus::StandIn)");
    std::set<std::string> views;
    for (const char* header : headers) {
        std::ifstream file(std::string(TESSEL_SOURCE_DIR) + "/" + header);
        std::stringstream text;
        // The whole file is read into one string, since a declaration goes over several lines and
        // could not be matched line by line.
        text << file.rdbuf();
        const std::string source = text.str();
        for (auto it = std::sregex_iterator(source.begin(), source.end(), standIn);
             it != std::sregex_iterator(); ++it) {
            views.insert((*it)[2]);
        }
    }
    return views;
}

// The views named by "no <view> installed" warnings, without their namespaces.
std::set<std::string> WarnedViews(const std::string& output) {
    // The name in the warning may come with its namespace, separated by dots or colons, and the
    // first group takes all of it.
    const std::regex warning(R"(no ([\w.:]+) installed: \w+ answered as absent)");
    std::set<std::string> views;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), warning); it != std::sregex_iterator();
         ++it) {
        std::string name = (*it)[1];
        // Keeps what follows the last dot or colon, so that `a.b.View` and `a::b::View` both
        // become `View`, the form in which StandInViews gives the names. A name without either is
        // taken whole.
        views.insert(
            name.substr(name.find_last_of(".:") == std::string::npos ? 0 : name.find_last_of(".:") + 1));
    }
    return views;
}

TEST(TesselRunner, TheFirstRunSampleWarnsOnlyAboutStandInsStillWaitingForTheirClass) {
    platform::testing::TempDir dir("runner-first-run-seams");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/first-run.txt";
    Exit run = RunTessel(
        "--seam-warnings --script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    const std::set<std::string> standIns = StandInViews();
    // The views the first run reads all have their classes installed by now; any view still warned
    // about must be a stand-in whose class has not landed.
    const std::set<std::string> warned = WarnedViews(run.output);
    for (const std::string& view : warned) {
        EXPECT_TRUE(standIns.contains(view)) << view << " has its class in the app but nothing installed it";
    }
}

TEST(TesselRunner, TheFirstRunSampleStartsOnSeatZeroOfEntertainmentAndFadesInOnlyAfterAResume) {
    platform::testing::TempDir dir("runner-first-run");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/first-run.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    // Seat 0 of the entertainment corner, at floor height, facing the TV.
    size_t tree = run.output.find(
        "  CameraRig (platform.HeadsetRig, CameraController, PlatformController, Teleport) at "
        "(-1.20, 0.35, 0.00) yaw 0.0\n");
    ASSERT_NE(tree, std::string::npos) << run.output;
    size_t fade = run.output.find("Resumed: fading in from black");
    ASSERT_NE(fade, std::string::npos) << run.output;
    // find returns the first occurrence, so a first fade after the tree means that there was none
    // before it, at the start. The check below looks for another one behind it, which together
    // makes exactly one fade.
    EXPECT_GT(fade, tree) << "no fade from black at start";
    EXPECT_EQ(run.output.find("Resumed: fading in from black", fade + 1), std::string::npos);
}

// The loss and the return of the connection are both played by the script. The notice must come
// after the failed probe and go after the session, photos and room have been loaded again, not as
// soon as the probe answers.
TEST(TesselRunner, TheOfflineSampleShowsTheNoticeAfterTheLossAndRecoversOnceBackWhileAPlainRunStaysOnline) {
    platform::testing::TempDir dir("runner-offline");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/offline.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    const char* const expected[] = {
        "network: the internet probe stopped answering",
        "Offline notice: no internet connection, the pointer reaches only the notice",
        "network: the internet probe answers again",
        "Offline notice: connection back, reloading the session, the photos and the room",
        "Offline notice: hidden, the pointer works again",
    };
    ExpectInOrder(run.output, expected);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "offline.png"));

    // The counterpart without a script: 12 simulated seconds on a data folder of its own, in which
    // the notice may not appear. Without it, a device that is always taken for offline at first
    // could still pass the list above.
    Exit plain = RunTessel("--seconds 12 --data-dir " + (dir.Path() / "plain").string(), dir.Path());
    ASSERT_EQ(plain.code, 0) << plain.output;
    EXPECT_THAT(plain.output, ::testing::Not(HasSubstr("Offline notice"))) << "the sample device is online";
}

TEST(TesselRunner, TheLaunchSampleFadesOutLaunchesWithThePayloadAndARefusalFadesBackInWithANotice) {
    platform::testing::TempDir dir("runner-launch-app");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/launch-app.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    // There are two launches with a fade out at the start of each. The first succeeds and the view
    // comes back with the resume, the second is refused and has to fade in again by itself, or the
    // user would be left in the dark.
    const char* const expected[] = {
        "screenshot",
        "Fade out SphereFader",
        "Deep Link Launching",
        R"(Platform launch of app 1000000000000002 with deep-link message {"SenderAppId":"0","MultiplayerRoomId":"DEVROOM","ExtraData":"{\"lesson\":1}"})",
        "Deep Link Success",
        "Resumed: fading in from black",
        "The headset platform refuses its next launch: The app is not installed",
        "Fade out SphereFader",
        "Error launching other app: The app is not installed",
        "Fade in SphereFader",
    };
    ExpectInOrder(run.output, expected);
    EXPECT_TRUE(dir.Exists("launch-panel.png"));
    EXPECT_TRUE(dir.Exists("launch-refused.png"));
}

TEST(TesselRunner, TheTravelGlobeSampleGrowsTheGlobeNamesAContinentAndShrinksItAgain) {
    platform::testing::TempDir dir("runner-travel-globe");
    std::string sample = std::string(TESSEL_SOURCE_DIR) + "/samples/scripts/travel-globe.txt";
    Exit run = RunTessel("--script " + sample + " --data-dir " + (dir.Path() / "data").string(), dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    // The continents are listed once in their visible form, where the position follows the name
    // directly, and once with the inactive mark. The ten blanks in front belong to their depth in
    // the tree, so other lines that contain the word do not match.
    const char* const expected[] = {
        "Pointer click Travel",
        "Pointer click GlobeBase",
        "          Continents at",
        "Pointer enter Marker_Europe",
        "screenshot",
        "          Continents [inactive] at",
    };
    ExpectInOrder(run.output, expected);
    // The name of the continent is looked for anywhere in the output. It is shown on a text of its
    // own, whose place in the tree relative to the other lines is not part of this test.
    EXPECT_NE(run.output.find("reads \"Europe\""), std::string::npos) << run.output;
    EXPECT_TRUE(dir.Exists("travel-globe.png"));
}

}  // namespace
}  // namespace tessel::runner
