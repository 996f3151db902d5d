// Readers of the scripts that drive a device: the runner's script files and the headset's commands.
#include <sstream>

#include "fuzz/FuzzTargets.h"
#include "platform/core/Device.h"
#include "platform/headset/InputScript.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::fuzz {
void RunnerScript(const uint8_t* data, size_t size) {
    std::ostringstream out;
    runner::ScriptRunner script(SharedDevice(), out);
    script.Load(std::string(AsText(data, size)), "fuzz.tessel");
}

// Every line is one command and its arguments, run on the simulated headset; a frame passes after
// each so held and timed presses play out.
void HeadsetCommands(const uint8_t* data, size_t size) {
    platform::Device& device = SharedDevice();
    std::istringstream lines{std::string(AsText(data, size))};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) {
            continue;
        }
        std::vector<std::string> args;
        for (std::string arg; words >> arg;) {
            args.push_back(arg);
        }
        device.Run([&] { platform::InputScript::Run(device, command, args); });
        device.Step(1.0 / 72.0);
    }
}

}  // namespace tessel::fuzz
