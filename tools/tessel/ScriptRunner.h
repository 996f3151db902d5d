#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Device;
}

namespace tessel::runner {

// One parsed line of a runner script.
struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
    std::string rest;  // the text after the command, as written (for `log`)
};

// The script language of the runner: one command per line, '#' starts a comment. Commands drive the
// simulated device; other layers add their own (input, controllers) with Register.
class ScriptRunner {
public:
    struct Command {
        int minArgs = 0;
        int maxArgs = 0;
        std::string usage;
        // Returns an error text, or nothing on success.
        std::function<std::optional<std::string>(platform::Device&, const ScriptLine&)> run;
        // Optional checks of the arguments made when the script is loaded; an error text fails the load.
        std::function<std::optional<std::string>(const ScriptLine&)> check;
    };
    using RunFunction = std::function<std::optional<std::string>(platform::Device&, const ScriptLine&)>;

    // A command's run that does its work under the device, where that device's objects and state are
    // the current ones.
    static RunFunction UnderDevice(std::optional<std::string> (*work)(const ScriptLine&));

    // Starts the device of another person (`peer add NAME [SHARED-STORAGE]`; storage empty when not
    // given). Returns null and an error text when it cannot.
    using PeerStarter = std::function<std::unique_ptr<platform::Device>(
        const std::string& name, const std::string& sharedStorage, std::string& error)>;

    static constexpr double kFrameRate = 72.0;

    ScriptRunner(platform::Device& device, std::ostream& out, double frameRate = kFrameRate);

    // A number of seconds that is not negative and whose frames at `frameRate` can be counted.
    static std::optional<double> ParseSeconds(const std::string& text, double frameRate = kFrameRate);

    void Register(const std::string& name, Command command);
    // The command registered under that name, or none.
    const Command* Find(const std::string& name) const;
    // Without a starter, `peer add` fails when it runs.
    void SetPeerStarter(PeerStarter starter) { m_PeerStarter = std::move(starter); }
    platform::Device* FindPeer(const std::string& name) const;

    // Parses the whole script first; a bad line fails before anything runs. Errors name the line.
    std::optional<std::string> Load(const std::string& text, const std::string& sourceName);
    // Runs the loaded lines; stops early at `quit`. Returns an error text for a failing command.
    std::optional<std::string> Run();

    // Steps frames until `seconds` of simulated time have passed, paced by the wall clock if asked.
    // Unpaced, frames are still held to the wall clock while HTTP requests of the device are in
    // flight, so that simulated time never runs ahead of the network.
    void AdvanceTime(double seconds);
    // Steps one frame and writes the view at its end as a PNG file (a relative path is taken from the
    // working folder). Returns an error text when there is no camera or the file cannot be written.
    std::optional<std::string> TakeScreenshot(platform::Device& device, const std::string& file);
    void SetRealtime(bool realtime) { m_Realtime = realtime; }
    bool Stopped() const { return m_Stopped; }
    void Stop() { m_Stopped = true; }

    // Writes the loaded scenes and their entity trees.
    static void PrintTree(platform::Device& device, std::ostream& out);

private:
    void RegisterBuiltins();
    void RegisterScreenshot();
    void RegisterHeadsetCommands();
    void RegisterPeerCommand();
    std::optional<std::string> CheckLine(const ScriptLine& line) const;
    std::optional<std::string> CheckPeerLine(const ScriptLine& line);
    std::optional<std::string> RunPeerLine(const ScriptLine& line);
    // An HTTP request or a background task (such as the chess engine's search) of any device is running.
    bool WorkInFlight();

    platform::Device& m_Device;
    std::ostream& m_Out;
    double m_FrameRate;
    bool m_Realtime = false;
    bool m_Stopped = false;
    std::map<std::string, Command> m_Commands;
    std::vector<ScriptLine> m_Lines;
    std::string m_SourceName;
    PeerStarter m_PeerStarter;
    // Peers in the order they were added; stepped after the first device in every frame.
    std::vector<std::pair<std::string, std::unique_ptr<platform::Device>>> m_Peers;
    // The peers a script being loaded has added and not removed by the line being checked.
    std::set<std::string> m_LoadPeers;
};

}  // namespace tessel::runner
