/*
 * Checks the gaze test with a real camera and a small sphere placed at chosen points of the view.
 * Each case builds its own target and detector, runs three frames, then removes both.
 */
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "training/minigames/hideandseek/GazeDetector.h"
#include "training/platform/testing/RigFixture.h"

namespace Mindloft::MiniGames::HideAndSeek {
namespace {

class GazeDetectorTest : public tessel::testing::RigFixture {};

TEST_F(GazeDetectorTest, FindsTheTargetOnlyInTheMiddleOfTheViewAndWhileItIsShown) {
    struct Case {
        const char* name;
        glm::vec2 viewport;
        bool shown;
        bool found;
    };
    // The middle half runs from 0.25 to 0.75. Height 0.8 falls outside, 0.3 and 0.7 fall inside,
    // and 0.25 lies on the excluded edge; the last case fails only because its renderer is off.
    const Case cases[] = {
        {"high in the view", {0.5f, 0.8f}, true, false},
        {"inside the middle half", {0.3f, 0.7f}, true, true},
        {"on the threshold", {0.25f, 0.5f}, true, false},
        {"in the middle but hidden", {0.5f, 0.5f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int found = 0;
        platform::Entity* target = nullptr;
        GazeDetector* detector = nullptr;
        device.Run([&] {
            platform::Camera* camera = player->Camera()->MainCamera();
            target = platform::Entity::Create("Robot");
            // Turns the view position into a world point 3 units deep, so the detector's
            // projection should give the same position back.
            target->SetPosition(camera->ViewportToWorldPoint({c.viewport.x, c.viewport.y, 3.0f}));
            target->SetLocalScale(glm::vec3(0.2f));
            target->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
            auto* renderer = target->AddComponent<platform::MeshRenderer>();
            renderer->SetSharedMaterial(std::make_shared<platform::Material>());
            renderer->SetEnabled(c.shown);
            detector = platform::Entity::Create("Gaze", camera->entity())->AddComponent<GazeDetector>();
            detector->SetTarget(renderer);
            detector->TargetFound = [&](GazeDetector*) { ++found; };
        });
        device.StepFrames(3);
        // The event has no memory of earlier frames: three frames in view give three calls.
        EXPECT_EQ(found, c.found ? 3 : 0) << "raised on every such frame";
        // The position is stored before the target is judged, so it is right even in the cases
        // that find nothing.
        EXPECT_NEAR(detector->TargetScreenPosition().x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(detector->TargetScreenPosition().y, c.viewport.y, 1e-3f);
        device.Run([&] {
            // The handler refers to this round's local counter, so the detector must be gone
            // before the round ends.
            platform::DestroyImmediate(detector->entity());
            platform::DestroyImmediate(target);
        });
    }
}

}  // namespace
}  // namespace Mindloft::MiniGames::HideAndSeek
