#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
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

// A measuring tool for the phone's camera view: a pointer where the centre of the view meets the
// world, its distance in metres and feet, lines from the view's corners to it, and a touch that
// leaves an object there.
class DrawOnWorld : public platform::Behaviour {
public:
    static constexpr float kMaxDistance = 100.0f;

    platform::Ref<platform::Entity> LaserPointerObject;
    platform::Ref<platform::ui::Text> distanceText;
    // The template copied where the view is touched.
    std::string ObjectToCreate;
    std::shared_ptr<platform::Material> LineMaterial;

    // "1.00m | 3' 3.37\"" for one metre.
    static std::string DistanceLabel(float metres);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Placement {
        glm::vec3 position;
        glm::quat rotation;
    };
    Placement OnSurface(const glm::vec3& point, const glm::vec3& normal) const;
    void DrawCornerLines(const glm::vec3& to);
    void Hide();

    std::array<platform::Ref<platform::LineRenderer>, 4> m_Corners;
};

}  // namespace tessel
