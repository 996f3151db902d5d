#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class LineRenderer;
class Material;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

// A tape measure for the phone: a tap on a surface under the middle of the view starts a line, the
// line follows the view, and the next tap ends it; its label gives the length in metres and in feet
// and inches.
class Measure : public platform::Behaviour {
public:
    static constexpr float FOOT_TO_METERS = 0.3048f;
    static constexpr float kRayLength = 100.0f;
    static constexpr float kLineLift = 0.00635f;
    static constexpr float kLabelLift = 0.02f;
    static constexpr float kReticleLift = 0.005f;
    static constexpr float kLineWidth = 0.004f;

    platform::Ref<platform::Entity> Reticle;
    std::string LengthDisplayPrefab;
    platform::Ref<platform::ui::Text> DistanceLabel;
    std::shared_ptr<platform::Material> LineMaterial;
    bool lineInProgress = false;
    platform::Ref<platform::LineRenderer> inProgressLine;
    platform::Ref<platform::ui::Text> inProgressLength;

    // "1.0m | 3' 3.4\"" for a metre.
    static std::string LengthText(float metres);

protected:
    void Update() override;

private:
    bool Pressed() const;
    void StartLine(const glm::vec3& point, const glm::vec3& normal);
    void FollowLine(const glm::vec3& point, const glm::vec3& normal);
    void PlaceReticle(bool hit, const glm::vec3& point, const glm::vec3& normal);
};

}  // namespace tessel
