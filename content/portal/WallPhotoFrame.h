#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/portal/FamilyPhotoData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class Texture;
}  // namespace platform

namespace tessel {

class FamilyPhotosController;

// One picture frame of the family photo wall, as the wall drives it. When it wakes the frame joins
// the wall of the object tagged "ScriptsContainer" (so the wall's frame list is in wake order) and
// leaves it when destroyed. A frame shows either the picture it has in the scene or a portal photo,
// turned in quarter turns, and owns a free-standing 3D copy of its picture for the wall's viewer.
class WallPhotoFrame : public platform::Behaviour {
public:
    using ClickHandler = std::function<void(WallPhotoFrame&)>;

    static inline const std::string kScriptsContainerTag = "ScriptsContainer";

    // The key of the wall's assignment and rotation tables; set in the scene.
    std::string m_FrameId;
    // The position in the wall's frame list (set by the wall).
    int32_t m_Index = 0;
    ClickHandler m_OnClick;
    // The portal photo shown; none while the frame shows its scene picture.
    std::optional<FamilyPhotoData> m_AssociatedPhoto;
    // Degrees.
    float m_Rotation = 0.0f;
    // The free-standing 3D copy of the picture.
    platform::Ref<platform::Entity> m_PhotoDynamic;

    // Shows `photo` turned by `rotation`, clicks going to `onClick`. Nothing for no photo or the photo
    // already shown (then the rotation and the handler stay too).
    virtual void SetupForPhoto(const FamilyPhotoData* photo, ClickHandler onClick, float rotation) = 0;
    // Back to the scene picture, unturned.
    virtual void SetOriginalTexture() = 0;
    virtual void ChangeRotation(float rotation) = 0;
    // The picture the frame shows now.
    virtual std::shared_ptr<platform::Texture> CurrentTexture() const = 0;

    // The 3D copy gets back the local scale it had when the frame woke (measured under the frame).
    void NormalizeDynamicPhotoScale();
    // Width and height of the 3D copy's mesh in its own units; (1, 1) without a mesh.
    glm::vec2 PhotoDynamicMeshSize() const;

    // Remainder with the sign, plus 360 when negative: within 0.01 of 90 or 270.
    static bool IsRotationSideways(float degrees);
    // Degrees in [0, 360).
    static float NormalizedDegrees(float degrees);

protected:
    void Awake() override;
    void OnDestroy() override;

    glm::vec3 _PhotoDynamicScale{1.0f};

private:
    platform::Ref<FamilyPhotosController> _PhotosController;
};

}  // namespace tessel
