#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace tessel {

// The screen of the two launch-test builds: each launches the other with a payload and shows the
// payload it was started with, and both hand over to a streaming-video application.
class IntegrationController : public platform::Behaviour {
public:
    static constexpr const char* kTestOnePackage = "com.vintaro.integrationtest1";
    static constexpr const char* kTestTwoPackage = "com.vintaro.integrationtest2";
    static constexpr const char* kStreamingAppPackage = "com.vintaro.streamingvideo";
    // What a test build sends the other one.
    static constexpr const char* kTestExtraData = "integration test payload";

    platform::Ref<platform::ui::Text> packageNameText;
    platform::Ref<platform::ui::Text> launchPayloadText;
    platform::Ref<platform::ui::Button> launchOtherButton;
    platform::Ref<platform::ui::Button> streamingButton;
    platform::Ref<platform::ui::Button> streamingWithDataButton;

    void LaunchOtherTestBuild();
    void LaunchStreamingApp();
    void LaunchStreamingAppWithData();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    bool IsTestOne() const;
    void ShowLaunchPayload();
};

}  // namespace tessel
