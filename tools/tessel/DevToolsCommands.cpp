/*
 * Adds a script command that photographs the running scene. CheckDevTools vets the arguments and
 * RunDevTools relies on that vetting, then finds the screenshot tool and starts its capture as a
 * routine. The command's own result covers only the start of the capture; how it ended reaches the
 * log through the callback.
 */
#include "tools/tessel/DevToolsCommands.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/devtools/ScreenShotTaker.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/Texture.h"
#include "platform/text/NumberParse.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

constexpr const char* kDevToolsUsage = "devtools capture NAME WIDTH HEIGHT";

// Gives "640" back as 640, while "0", "-5" and text that does not parse all become nullopt.
std::optional<int32_t> PositiveSize(const std::string& text) {
    std::optional<int32_t> size = platform::text::TryParseInt32(text);
    return size && *size > 0 ? size : std::nullopt;
}

std::optional<std::string> CheckDevTools(const ScriptLine& line) {
    const bool ok = line.args.size() == 4 && line.args[0] == "capture" && PositiveSize(line.args[2]) &&
                    PositiveSize(line.args[3]);
    return ok ? std::nullopt : std::optional<std::string>(std::string("usage: ") + kDevToolsUsage);
}

std::optional<std::string> RunDevTools(const ScriptLine& line) {
    ScreenShotTaker* taker = platform::FindFirst<ScreenShotTaker>();
    if (!taker) {
        return "no screenshot tool here (scene DevTools)";
    }
    // Dereferenced without a test because CheckDevTools has already accepted the same two
    // arguments through PositiveSize.
    const int32_t width = *PositiveSize(line.args[2]);
    const int32_t height = *PositiveSize(line.args[3]);
    taker->StartRoutine(taker->TakeScreenshot(
        line.args[1], width, height, width, height,
        [](const std::string& path, std::shared_ptr<platform::Texture> image, const std::vector<uint8_t>& png) {
            // Either a missing image or empty PNG bytes counts as failure, and the image must be
            // tested before its size is read below.
            if (!image || png.empty()) {
                platform::Log::Error("Screenshot failed: " + path);
                return;
            }
            platform::Log::Info("Screenshot saved to " + path + " (" + std::to_string(image->Width()) + " x " +
                                std::to_string(image->Height()) + ")");
        }));
    return std::nullopt;
}

}  // namespace

void RegisterDevToolsCommands(ScriptRunner& runner) {
    runner.Register("devtools", {4, 4, kDevToolsUsage, ScriptRunner::UnderDevice(RunDevTools), CheckDevTools});
}

}  // namespace tessel::runner
