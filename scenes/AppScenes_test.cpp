#include "scenes/AppScenes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/CanvasRenderer.h"

namespace tessel {
namespace {

// Every scene of the app, opened in turn on a device in local-files mode and pictured once it has
// settled: each interface graphic it shows hangs under a canvas, so none is silently left undrawn.
TEST(AppScenes, EveryRegisteredSceneDrawsAllItsInterfaceGraphicsOnCanvases) {
    platform::testing::TempDir shared("app-scenes-shared");
    shared.WriteFile("MIRT/uselocal.txt", R"({"Username": "demo"})");
    platform::Device::Options options;
    options.sharedStorageDir = shared.Path();
    platform::Device device(options);
    platform::testing::LogCapture log;
    std::vector<std::string> names;
    device.Run([&] {
        RegisterAppScenes();
        for (const auto& entry : platform::SceneRegistry::All()) {
            names.push_back(entry.name);
        }
    });
    ASSERT_GE(names.size(), 8u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        device.Run([&] { platform::SceneManager::Current().LoadScene(name); });
        device.Advance(4.0);
        device.Run([] { ASSERT_TRUE(platform::ScreenCapture::CaptureScreenshotAsTexture()); });
        for (const std::string& line : log.Texts()) {
            EXPECT_EQ(line.find(platform::ui::CanvasRenderer::kGraphicWithoutCanvas), std::string::npos)
                << line;
        }
        log.Clear();
    }
}

// Scenes are also loaded by build index (a restart reloads the active scene by its index), so no two
// scenes may share one.
TEST(AppScenes, EveryBuildIndexNamesOneScene) {
    platform::Device device;
    std::map<int, std::string> byIndex;
    device.Run([&] {
        RegisterAppScenes();
        for (const auto& entry : platform::SceneRegistry::All()) {
            auto [at, added] = byIndex.emplace(entry.buildIndex, entry.name);
            EXPECT_TRUE(added) << entry.name << " and " << at->second << " share build index "
                               << entry.buildIndex;
        }
    });
}

}  // namespace
}  // namespace tessel
