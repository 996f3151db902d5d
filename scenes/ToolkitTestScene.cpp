/*
 * Builds a flat test view in code, with a small component that logs what the toolkit's tools
 * report. One entity carries the swipe and tap detectors, another the measuring tools and the
 * logging component, and a tester receives a goal, a parent entity and the name of the flyer
 * template. The logging component subscribes to the frame-rate and swipe events when it starts. In
 * each update it passes an editor mouse click to the tap detector and times its own work. The
 * template is registered before the tester that refers to it is created.
 */
#include "scenes/ToolkitTestScene.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "toolkit/animation/LoopyMovementTester.h"
#include "toolkit/diagnostics/MobileAppEnvSetup.h"
#include "toolkit/diagnostics/PerformanceCounter.h"
#include "toolkit/diagnostics/SimpleProfiler.h"
#include "toolkit/input/CardinalSwipeDetector.h"
#include "toolkit/input/FullScreenTapDetector.h"

namespace tessel::scenes {
namespace {

constexpr const char* kFlyerTemplate = "ToolkitTest/Flyer";
// Starting and stopping must name the same section, hence the constant.
constexpr const char* kUpdateSection = "ToolkitTest.Update";

// Formats with a fixed number of decimals: 59.94 with one decimal gives 59.9. Text beyond 31
// characters is cut off, as snprintf never writes past the buffer.
std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// Shows what the tools announce in the log and stands in for a touch screen in the editor: a
// mouse click is a tap on the full-screen detectors at the mouse position.
class ToolkitTestLog : public platform::Behaviour {
protected:
    void Start() override {
        Kettleforge::PerformanceCounter::OnTimer().Add(
            [](float current, float average, float slowest) {
                // The slowest frame is multiplied by 1000 to give milliseconds, so 0.025 is logged
                // as 25.0 ms.
                platform::Log::Info("FPS " + Fixed(current, 1) + ", average " + Fixed(average, 1) +
                                    ", slowest frame " + Fixed(slowest * 1000.0f, 1) + " ms");
            },
            this);
        // SwipeEvent is reached through a pointer and must be set by now; the scene builder adds
        // the detector before it adds this component.
        Kettleforge::CardinalSwipeDetector::SwipeEvent->Add(
            [](glm::vec2 swipe) {
                platform::Log::Info("Swipe (" + Fixed(swipe.x, 0) + ", " + Fixed(swipe.y, 0) + ")");
            },
            this);
    }

    // Each way out of this method has to stop the section that its first line starts, so a new
    // early return needs its own stop.
    void Update() override {
        Kettleforge::SimpleProfiler::StartProfile(kUpdateSection);
        platform::Device* device = GetDevice();
        const platform::HeadsetRuntime& input = platform::HeadsetRuntime::Of(*device);
        // Outside the editor this branch does nothing, whatever the mouse reports.
        if (device->Application().isEditor && input.GetMouseButtonDown(0)) {
            platform::events::PointerEventData tap;
            tap.position = input.MousePosition();
            platform::Log::Info("Tap at (" + Fixed(tap.position.x, 0) + ", " + Fixed(tap.position.y, 0) +
                                ")");
            // Goes straight to the detector's handler with only the position filled in. The
            // detector must exist, which the builder sees to.
            Kettleforge::FullScreenTapDetector::Instance()->OnPointerClick(tap);
        }
        if (input.GetKeyDown(platform::KeyCode::P)) {
            // The section is closed before the report, so that the table includes this update. The
            // return then avoids a second stop of a section that is no longer running.
            Kettleforge::SimpleProfiler::StopProfile(kUpdateSection);
            Kettleforge::SimpleProfiler::Report();
            return;
        }
        Kettleforge::SimpleProfiler::StopProfile(kUpdateSection);
    }
};

platform::Entity* BuildFlyer() {
    platform::Entity* flyer = platform::Entity::Create("Flyer");
    auto* animator = flyer->AddComponent<Kettleforge::Animation::LoopyHeadingBased2DAnimator>();
    // Units are world units of a view 10 high: quick, tight loops that read well on screen.
    animator->MinSpeed = 1.5f;
    animator->MaxSpeed = 3;
    animator->Acceleration = 3;
    animator->Deceleration = 4;
    animator->Loopiness = 0.5f;
    animator->MinDistanceToCoverBeforeLoop = 1;
    // Larger than GoalRadius, so that braking starts before arrival: 1.5 against 0.3 leaves 1.2
    // units to slow down in.
    animator->DistToGoalToStartBreaking = 1.5f;
    animator->MinTurnSpeed = 1.5f;
    animator->MaxTurnSpeed = 5;
    animator->GoalRadius = 0.3f;
    animator->MaxLoopsPerTrip = 2;
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = "Flyer";
    sprite->pixelSize = {30, 30};
    flyer->AddComponent<platform::SpriteRenderer>()->SetSprite(sprite);
    return flyer;
}

}  // namespace

void BuildToolkitTestScene() {
    // The scene can be built more than once, and the check keeps the name from being registered
    // again.
    if (!platform::TemplateRegistry::Has(kFlyerTemplate)) {
        platform::TemplateRegistry::Register(kFlyerTemplate, BuildFlyer);
    }
    platform::Entity* eye = platform::Entity::Create("Main Camera");
    eye->SetTag("MainCamera");
    // In an orthographic view this distance does not change how large things look; it only has to
    // keep the sprites at z 0 in front of the camera.
    eye->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->orthographic = true;
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    camera->backgroundColor = platform::Color(0.08f, 0.1f, 0.16f, 1);

    platform::Entity* screen = platform::Entity::Create("Touch Screen");
    screen->AddComponent<Kettleforge::CardinalSwipeDetector>();
    screen->AddComponent<Kettleforge::FullScreenTapDetector>();

    platform::Entity* tools = platform::Entity::Create("Tools");
    tools->AddComponent<Kettleforge::MobileAppEnvSetup>();
    tools->AddComponent<Kettleforge::PerformanceCounter>();
    tools->AddComponent<ToolkitTestLog>();

    platform::Entity* goal = platform::Entity::Create("Goal");
    // With a view 10 high, x 4 is inside the picture only while the view is wider than 8, an
    // aspect ratio above 0.8.
    goal->SetPosition({4, 2, 0});
    auto goalSprite = std::make_shared<platform::Sprite>();
    goalSprite->name = "Goal";
    goalSprite->pixelSize = {50, 50};
    auto* goalRenderer = goal->AddComponent<platform::SpriteRenderer>();
    goalRenderer->SetSprite(goalSprite);
    goalRenderer->SetColor(platform::Color(0.3f, 0.8f, 1.0f, 1));

    platform::Entity* flock = platform::Entity::Create("Flyers");
    // Created after the goal and the flock because it takes pointers to both; the flyers it knows
    // only by template name.
    auto* tester =
        platform::Entity::Create("Loopy Tester")->AddComponent<Kettleforge::Animation::LoopyMovementTester>();
    tester->LoopyPrefab = kFlyerTemplate;
    tester->Goal = goal;
    tester->LoopyParent = flock;
    tester->RandomSpeedMax = 1.5f;
}

}  // namespace tessel::scenes
